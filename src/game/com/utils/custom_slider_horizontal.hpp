#pragma once
// CustomSliderHorizontal: the category bars and item strips that the player drags sideways. A strip waits,
// when it joins the stage, for as long as its screen's transition clip `transitionAnim` takes to play,
// then slides in from its right limit to its left one and answers drags. The strip only moves: its screen
// fills it or reads its children and tells a tap on a child from a drag. Owned by its screen.

#include "game/com/utils/drag_strip.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class CustomSliderHorizontal : public DragStrip {
 public:
  static constexpr double swipeDetectInterval = 150;  // sampler period, ms
  static constexpr double appearSeconds = 1;
  // The transition clip's frames are counted at this rate to time the start, whatever the frame rate.
  static constexpr double transitionFramesPerSecond = 30;

  CustomSliderHorizontal();

  // The largest x at which the strip rests (its first child in view); the photo studio and the tiara game
  // rest theirs further right.
  double leftLimit = 0;
  // Extra term of the right limit; the tiara game sets its own before the start.
  double centralDifference = 0;
  // The smallest x at which the strip rests (scrolled to its end).
  double rightLimit() const { return rightLimit_; }

 protected:
  void beforeDrag() override;
  double flingTarget(double released, double sampled) const override;
  void checkLimits() override;

 private:
  void onJoinStage(rt::Event& event);
  void onLeaveStage(rt::Event& event);
  void start();
  void computeRightLimit();

  double rightLimit_ = 0;
  rt::TimeoutId startTimeout_ = 0;
};

}  // namespace brisella
