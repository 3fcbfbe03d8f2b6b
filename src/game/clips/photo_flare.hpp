#pragma once
// The photo flares: a short camera-style blink that a screen plays from its frame 2 before it takes a
// picture. Each run reports "blitzDone" on the flare once, after which the screen takes its snapshot;
// the flare then plays on to its end and rests on frame 1 for the next picture. Two lengths of one
// design: Symbol34_1561 (long) and Symbol34_1717 (short). The screen's art owns them as `blitzEfect`.

#include <string_view>

#include "runtime/clip.hpp"

namespace brisella {

class PhotoFlare : public rt::Clip {
 public:
  static constexpr int restFrame = 1;
  static constexpr int blinkStart = 2;
  static constexpr std::string_view blitzDone = "blitzDone";

  // The flash lies over the whole screen for a moment; taps go on to what lies under it, so a second
  // picture can be asked for while the first flash runs.
  rt::DisplayObject* hitTarget(rt::Point /*local*/) override { return nullptr; }

 protected:
  explicit PhotoFlare(int doneFrame);
};

class Symbol34_1561 : public PhotoFlare {
 public:
  static constexpr int doneFrame = 23;
  Symbol34_1561() : PhotoFlare(doneFrame) {}
};

class Symbol34_1717 : public PhotoFlare {
 public:
  static constexpr int doneFrame = 10;
  Symbol34_1717() : PhotoFlare(doneFrame) {}
};

}  // namespace brisella
