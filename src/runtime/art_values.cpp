/*
 * Turns the text of attribute values into numbers, matrices, colours, labels, spans, keyframes and
 * text field settings. The list readers cut the text with split and hand the pieces to number or
 * frameNumber, which insist on using up the whole piece. A value that does not read ends in fail,
 * which throws, so a list with one bad entry returns nothing at all. fieldSettings differs in
 * writing into the caller's TextDef as it goes. No state is kept between calls.
 */
#include "runtime/art_values.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace rt::art {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Being noreturn, this may stand as the last statement of a function that returns a value, as in
// transformStep and alignment.
[[noreturn]] void fail(const std::string& message) {
  throw ArtValueError(message);
}

std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Reads a number at the front of `text` and moves past it; nothing when there is none.
std::optional<double> takeNumber(std::string_view& text) {
  // from_chars takes a minus sign but no plus, so a leading plus is stepped over by hand.
  std::size_t skip = !text.empty() && text.front() == '+' ? 1 : 0;
  double value = 0;
  auto [end, error] = std::from_chars(text.data() + skip, text.data() + text.size(), value);
  // from_chars also accepts inf and nan, which would pass range checks or spoil a matrix later. On
  // failure the view has not moved.
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  // The length is measured from the start of the view, so a skipped plus sign is removed too.
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

void skipSeparators(std::string_view& text) {
  while (!text.empty() && (isSpace(text.front()) || text.front() == ',')) text.remove_prefix(1);
}

// A name counts only together with the right number of values; rotate with two numbers falls
// through to the failure at the end.
Matrix transformStep(std::string_view name, const std::vector<double>& v) {
  auto count = [&](std::size_t n) { return v.size() == n; };
  if (name == "matrix" && count(6)) return {v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate" && (count(1) || count(2))) return Matrix::translation(v[0], count(2) ? v[1] : 0);
  // A single scale factor serves both axes, whereas a missing second number of translate means 0.
  if (name == "scale" && (count(1) || count(2))) return Matrix::scaling(v[0], count(2) ? v[1] : v[0]);
  if (name == "rotate" && count(1)) return Matrix::rotationDeg(v[0]);
  if (name == "rotate" && count(3)) {
    // Turning about a point: the rightmost matrix moves the centre to the origin, the middle one
    // rotates, the left one moves it back.
    return Matrix::translation(v[1], v[2]) * Matrix::rotationDeg(v[0]) * Matrix::translation(-v[1], -v[2]);
  }
  double toRadians = std::numbers::pi / 180;
  if (name == "skewX" && count(1)) return {1, 0, std::tan(v[0] * toRadians), 1, 0, 0};
  if (name == "skewY" && count(1)) return {1, std::tan(v[0] * toRadians), 0, 1, 0, 0};
  fail("cannot read the transform " + std::string(name) + " with " + std::to_string(v.size()) + " numbers");
}

double easing(std::string_view text) {
  if (text == "in") return -1;
  if (text == "out") return 1;
  if (text == "linear") return 0;
  double value = number(text, "an easing");
  if (value < -1 || value > 1) fail("an easing goes from -1 to 1, not " + std::string(text));
  return value;
}

// Reads one entry such as "10: 100,0, 1,1, 90, 0.5, out": frame 10, then x 100, y 0, both scales
// 1, rotation 90, alpha 0.5 and easing 1. Values left off the end keep the defaults of Keyframe,
// but none can be skipped in the middle, since an empty piece is not a number.
Keyframe keyframe(std::string_view entry) {
  auto colon = entry.find(':');
  if (colon == std::string_view::npos) fail("a keyframe is frame: x, y, ... and not " + quoted(entry));
  Keyframe key;
  key.frame = frameNumber(entry.substr(0, colon), "a keyframe's frame");
  auto values = split(entry.substr(colon + 1), ',');
  if (values.size() < 2 || values.size() > 7) {
    fail("a keyframe holds x, y and at most scale x, scale y, rotation, alpha and easing: " + quoted(entry));
  }
  // The order of these pointers is the order of the values in the text. Easing is left out because
  // it also accepts words and is read on its own below.
  double* fields[] = {&key.x, &key.y, &key.scaleX, &key.scaleY, &key.rotation, &key.alpha};
  for (std::size_t i = 0; i < values.size() && i < std::size(fields); ++i) {
    *fields[i] = number(values[i], "a keyframe value");
  }
  if (values.size() == 7) key.easing = easing(values[6]);
  return key;
}

}  // namespace

TextAlign alignment(std::string_view text) {
  if (text == "left" || text == "start") return TextAlign::Left;
  if (text == "center" || text == "centre" || text == "middle") return TextAlign::Center;
  if (text == "right" || text == "end") return TextAlign::Right;
  fail("a text field aligns left, center or right, not " + quoted(text));
}

namespace {

// A setting named without a value counts as yes, so "wrap" alone turns wrapping on.
bool yesNo(std::string_view text, std::string_view what) {
  if (text.empty() || text == "yes" || text == "true") return true;
  if (text == "no" || text == "false") return false;
  fail(std::string(what) + " is yes or no, not " + quoted(text));
}

}  // namespace

std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The pieces are views into the given text and must not outlive it. There is at least one piece,
// even for empty text, so callers that allow a closing separator have to pass over empty pieces
// themselves.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    auto at = text.find(separator);
    parts.push_back(trim(text.substr(0, at)));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return parts;
}

double number(std::string_view text, std::string_view what) {
  std::string_view rest = trim(text);
  // Only a unit directly behind the digits is accepted: "12px" gives 12, while "12 px" leaves a
  // space unread and fails.
  if (rest.size() > 2 && rest.substr(rest.size() - 2) == "px") rest.remove_suffix(2);
  auto value = takeNumber(rest);
  if (!value || !rest.empty()) fail(std::string(what) + " must be a number, not " + quoted(text));
  return *value;
}

int frameNumber(std::string_view text, std::string_view what) {
  std::string_view rest = trim(text);
  int value = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  // The whole piece must be used up, so "2.5" fails because reading stops at the point.
  if (error != std::errc() || end != rest.data() + rest.size() || value < 1) {
    fail(std::string(what) + " must be a frame number from 1, not " + quoted(text));
  }
  return value;
}

// Steps are multiplied in written order, so the last one acts on a point first: "translate(10,0)
// scale(2)" takes x = 1 to 2 and then to 12. Empty text gives a default Matrix.
Matrix transform(std::string_view text) {
  Matrix result;
  std::string_view rest = trim(text);
  while (true) {
    skipSeparators(rest);
    if (rest.empty()) return result;
    auto open = rest.find('(');
    auto close = rest.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
      fail("cannot read the transform " + quoted(text));
    }
    std::string_view name = trim(rest.substr(0, open));
    std::string_view args = rest.substr(open + 1, close - open - 1);
    std::vector<double> values;
    for (skipSeparators(args); !args.empty(); skipSeparators(args)) {
      auto value = takeNumber(args);
      if (!value) fail("cannot read the numbers of the transform " + quoted(text));
      values.push_back(*value);
    }
    result = result * transformStep(name, values);
    rest.remove_prefix(close + 1);
  }
}

std::uint32_t colour(std::string_view text) {
  std::string_view hex = trim(text);
  // The lengths include the # sign, giving 3 or 6 digits.
  bool shape = hex.size() > 1 && hex.front() == '#' && (hex.size() == 4 || hex.size() == 7);
  if (shape) hex.remove_prefix(1);
  std::uint32_t value = 0;
  auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (!shape || error != std::errc() || end != hex.data() + hex.size()) {
    fail("a text colour is #rgb or #rrggbb, not " + quoted(text));
  }
  if (hex.size() == 3) {
    // Each short digit is doubled by multiplying with 0x11: #f80 splits into f, 8 and 0 and
    // becomes 0xff8800.
    std::uint32_t r = (value >> 8) & 0xf, g = (value >> 4) & 0xf, b = value & 0xf;
    value = (r * 0x11) << 16 | (g * 0x11) << 8 | b * 0x11;
  }
  return value;
}

// The first declaration with the name wins. Names are compared exactly, including case.
std::optional<std::string> styleProperty(std::string_view style, std::string_view name) {
  for (auto declaration : split(style, ';')) {
    auto colon = declaration.find(':');
    if (colon != std::string_view::npos && trim(declaration.substr(0, colon)) == name) {
      return std::string(trim(declaration.substr(colon + 1)));
    }
  }
  return std::nullopt;
}

// The remaining declarations are joined again with single semicolons, and empty ones are dropped,
// so the result has no closing semicolon.
std::string withoutProperties(std::string_view style, const std::vector<std::string_view>& names) {
  std::string kept;
  for (auto declaration : split(style, ';')) {
    auto property = trim(declaration.substr(0, declaration.find(':')));
    if (declaration.empty() || std::find(names.begin(), names.end(), property) != names.end()) continue;
    if (!kept.empty()) kept += ";";
    kept += declaration;
  }
  return kept;
}

// "3-7" gives 3 to 7, "3" gives 3 to 3, and "3-" leaves last at its default of INT_MAX. A missing
// first frame, as in "-7", fails in frameNumber.
Span span(std::string_view text) {
  std::string_view value = trim(text);
  auto dash = value.find('-');
  Span result;
  if (dash == std::string_view::npos) {
    result.first = result.last = frameNumber(value, "a span");
    return result;
  }
  result.first = frameNumber(value.substr(0, dash), "a span's first frame");
  std::string_view end = trim(value.substr(dash + 1));
  if (!end.empty()) result.last = frameNumber(end, "a span's last frame");
  if (result.last < result.first) fail("a span ends before it begins: " + quoted(text));
  return result;
}

std::vector<FrameLabel> labels(std::string_view text) {
  std::vector<FrameLabel> result;
  for (auto entry : split(text, ',')) {
    auto colon = entry.find(':');
    std::string_view name = trim(entry.substr(0, colon));
    if (colon == std::string_view::npos || name.empty()) fail("a label is name: frame, not " + quoted(entry));
    result.push_back({std::string(name), frameNumber(entry.substr(colon + 1), "a label's frame")});
  }
  // The stable sort keeps labels on the same frame in the order in which they were written.
  std::stable_sort(result.begin(), result.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return result;
}

// Duplicates are kept. Empty text fails, because split still returns one empty piece.
std::vector<int> frames(std::string_view text) {
  std::vector<int> result;
  for (auto entry : split(text, ',')) result.push_back(frameNumber(entry, "a stop"));
  std::sort(result.begin(), result.end());
  return result;
}

std::vector<Keyframe> keys(std::string_view text) {
  std::vector<Keyframe> result;
  for (auto entry : split(text, ';')) {
    if (entry.empty()) continue;  // a closing semicolon
    result.push_back(keyframe(entry));
    // Frames must rise strictly, so a repeated frame fails as well. Unlike labels and stops,
    // keyframes are not sorted here.
    if (result.size() > 1 && result.back().frame <= result[result.size() - 2].frame) {
      fail("keyframes must go in frame order: " + quoted(entry));
    }
  }
  if (result.empty()) fail("data-keys holds no keyframe");
  return result;
}

// Only the settings named in the text are changed; a later duplicate overrides an earlier one.
// When an entry fails, those before it have already been written to the field.
void fieldSettings(std::string_view text, TextDef& field) {
  for (auto entry : split(text, ';')) {
    if (entry.empty()) continue;
    auto colon = entry.find(':');
    std::string_view key = trim(entry.substr(0, colon));
    std::string_view value =
        colon == std::string_view::npos ? std::string_view() : trim(entry.substr(colon + 1));
    if (key == "width") {
      field.width = number(value, "a field's width");
    } else if (key == "height") {
      field.height = number(value, "a field's height");
    } else if (key == "wrap") {
      field.wrap = yesNo(value, "wrap");
    } else if (key == "html") {
      field.html = yesNo(value, "html");
    } else if (key == "bold") {
      field.format.bold = yesNo(value, "bold");
    } else if (key == "size") {
      field.format.size = number(value, "a font size");
    } else if (key == "leading") {
      field.format.leading = number(value, "leading");
    } else if (key == "font") {
      field.format.font = std::string(value);
    } else if (key == "colour" || key == "color") {
      field.format.color = colour(value);
    } else if (key == "align") {
      field.format.align = alignment(value);
    } else {
      fail("a text field has no setting " + quoted(key));
    }
  }
  // This tests the finished field, so a size set before the call counts too, even when the text
  // names neither width nor height.
  if (field.width <= 0 || field.height <= 0) fail("a text field needs a width and height above 0");
}

// Stricter than yesNo: "yes", "no" and "false" all fail here, so a flag is turned off by leaving
// the attribute out.
bool flag(std::string_view text, std::string_view what) {
  std::string_view value = trim(text);
  if (value.empty() || value == "true") return true;
  fail(std::string(what) + " is a flag: leave it empty, not " + quoted(text));
}

}  // namespace rt::art
