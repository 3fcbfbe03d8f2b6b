#pragma once
// Reading the values of the art's attributes: numbers, SVG transforms and colours, style properties, and
// the small lists of our own data- attributes (labels, stops, spans, keyframes, text field settings).
// A value that cannot be read throws ArtValueError with a sentence for the art checker.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/symbol.hpp"

namespace rt::art {

class ArtValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string_view trim(std::string_view text);
// The pieces between separators, trimmed; empty pieces are kept.
std::vector<std::string_view> split(std::string_view text, char separator);

// A plain number, optionally in px (the only unit that the art's coordinates may have).
double number(std::string_view text, std::string_view what);
// A whole number from 1.
int frameNumber(std::string_view text, std::string_view what);

// An SVG transform list: matrix, translate, scale, rotate, skewX, skewY.
Matrix transform(std::string_view text);
// #rgb or #rrggbb.
std::uint32_t colour(std::string_view text);
// left, center or right (also start, middle and end, as SVG's text-anchor says).
TextAlign alignment(std::string_view text);

// A property of a style attribute ("fill: red; opacity: .5"), or nothing.
std::optional<std::string> styleProperty(std::string_view style, std::string_view name);
// The style without the named properties.
std::string withoutProperties(std::string_view style, const std::vector<std::string_view>& names);

struct Span {
  int first = 1;
  int last = INT_MAX;
};
// "3-7", "3" (one frame) or "3-" (to the end).
Span span(std::string_view text);
// "fadeIn: 2, fadeOut: 26", in frame order.
std::vector<FrameLabel> labels(std::string_view text);
// "1, 25", in order.
std::vector<int> frames(std::string_view text);
// "1: 0,0; 10: 100,0, 1,1, 90, 0.5, out": frame, then x, y and optionally scale x, scale y, rotation,
// alpha and easing (a number from -1 to 1, or in, out, linear).
std::vector<Keyframe> keys(std::string_view text);
// Text field settings over what the element's own attributes said: "width: 300; height: 60; wrap; html;
// size: 40; font: Leckerli One; colour: #fff; align: center; bold: no; leading: 4".
void fieldSettings(std::string_view text, TextDef& field);
// A flag attribute: empty, or true.
bool flag(std::string_view text, std::string_view what);

}  // namespace rt::art
