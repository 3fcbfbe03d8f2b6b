#pragma once
// Finds display objects by paths of names and aims the finger at them, for the driver that plays the
// game in tests. A path is names joined by "/": each step matches an instance name or a library symbol
// name among all descendants of the step before; a shown object wins over a hidden one, then the nearest
// level, then the topmost.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/display.hpp"
#include "runtime/runtime.hpp"

namespace sim {

class Finder {
 public:
  explicit Finder(rt::Runtime& runtime) : runtime_(runtime) {}

  // The object at the end of the path, or null; `why` says which step failed.
  rt::DisplayObject* find(std::string_view path, std::string* why = nullptr) const;

  // A stage point where a press would really reach the object (or something inside it), or nothing with
  // the reason: hidden, off screen, or covered by what is in the way.
  struct Aim {
    std::optional<rt::Point> point;
    std::string problem;
  };
  Aim aim(rt::DisplayObject& object) const;

  // The part of the stage the screen shows, in stage units.
  rt::Rect visibleArea() const;
  // Stage units to screen pixels and back.
  rt::Point toScreen(rt::Point stagePoint) const;

  // "X,Y" in stage units, when the text is one.
  static std::optional<rt::Point> parsePoint(std::string_view text);
  // The name a path would use for the object: its instance name, or its symbol's name.
  static std::string describe(const rt::DisplayObject& object);
  // Whether an ancestor's mask or scroll window cuts the point away from the object.
  static bool cutOff(const rt::DisplayObject& object, rt::Point stagePoint);
  // Whether a press whose hit test found `target` counts for the object: it is the object, lies inside
  // it, or is an ancestor (not the stage) that takes the press for it.
  bool pressCountsFor(rt::DisplayObject& object, rt::DisplayObject& target) const;

 private:
  bool reaches(rt::DisplayObject& object, rt::Point stagePoint) const;
  rt::Runtime& runtime_;
};

}  // namespace sim
