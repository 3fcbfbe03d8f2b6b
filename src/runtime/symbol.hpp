#pragma once
// What the art library knows of a symbol: its frames and labels, and the children that its timeline
// places, each over a span of frames, optionally moving between keyframes. Definitions are read once from
// the art and shared, never changed, by every clip made from them.

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/svg.hpp"
#include "runtime/text.hpp"

namespace rt {

struct SymbolDef;

struct FrameLabel {
  std::string name;
  int frame;  // from 1
};

// Place and look of a moving child at one frame; values between keyframes are interpolated.
struct Keyframe {
  int frame = 1;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  double easing = 0;  // -1 ease in, 0 linear, 1 ease out (towards the next keyframe)
};

struct TextDef {
  TextFormat format;
  std::string text;  // plain text, or markup when `html`
  double width = 200, height = 40;
  bool wrap = false;
  bool html = false;
};

struct ChildDef {
  enum class Kind { Instance, Shape, Text };
  Kind kind = Kind::Instance;
  std::string name;    // instance name; empty for unnamed children
  std::string symbol;  // Instance: the library symbol it is made from (empty when `inner` is set)
  std::shared_ptr<const SymbolDef> inner;  // Instance drawn in place: its own timeline, not a library name
  std::shared_ptr<const SvgPiece> piece;   // Shape
  TextDef text;                            // Text
  int firstFrame = 1;
  int lastFrame = INT_MAX;
  // Placement when it has no keyframes; with keyframes, the transform applied inside the motion.
  Matrix matrix;
  std::vector<Keyframe> keys;  // motion over its span, in frame order
  double alpha = 1;
  bool visible = true;
  bool takesPressesWhole = false;  // Instance: its children are no separate pointer targets
  std::string masks;               // instance name of the sibling that this child masks
  std::string where;               // file and line, for messages
  bool spans(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

struct SymbolDef {
  std::string name;       // library name; a clip drawn in place is named after its symbol and itself
  std::string className;  // the class the symbol is bound to; empty: a plain clip
  std::string where;
  int totalFrames = 1;
  std::vector<FrameLabel> labels;  // in frame order
  std::vector<int> stops;          // frames on which the playhead stops by itself
  std::vector<ChildDef> children;  // bottom-most first
  std::optional<Rect> extent;      // counts for bounds, takes no taps
  bool takesPressesWhole = false;  // children are no separate pointer targets
};

}  // namespace rt
