#pragma once
// Hearts: an overlay of hearts that fall and fade over a scene for as long as it is on the display, one
// every sixth frame, each at a random place, size and angle. Each heart goes when its own fall ends. The
// screen that shows it owns it.

#include <memory>

#include "runtime/clip.hpp"

namespace brisella {

class Hearts : public rt::Clip {
 public:
  static constexpr const char* heartSymbol = "Inima";
  static constexpr int minX = 10, maxX = 757;
  static constexpr double startY = -50, endY = 1300;
  static constexpr int minScale = 20, maxScale = 97;  // hundredths
  static constexpr int minTurn = 1, maxTurn = 100;    // degrees
  static constexpr double fallSeconds = 7;
  static constexpr int framesBetween = 5;  // a countdown of 5: a heart every sixth tick

  // Every heart shows that frame of the heart symbol.
  explicit Hearts(int frame);
  ~Hearts() override;

  int frame() const { return frame_; }

 private:
  void onAdded();
  void onRemoved();
  void onFrame();
  void addHeart();

  int frame_;
  int countdown_ = 0;
  int counter_ = 2;  // heart names go on from "inima_2"
  bool running_ = false;
};

}  // namespace brisella
