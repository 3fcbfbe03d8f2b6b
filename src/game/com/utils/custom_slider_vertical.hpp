#pragma once
// CustomSliderVertical: the dress-up screen's item strip, dragged up and down. Beside it its screen holds
// the strip's background `bgSlider` and its mask `mymask`, which the strip places once when it joins the
// stage; it then slides in from its lower to its upper resting limit and answers drags. The strip only
// moves: the screen fills it and tells a tap on an item from a drag. One strip exists at a time, so its
// limits are shared values that the screen reads; they outlive the strip.

#include "game/com/utils/drag_strip.hpp"

namespace brisella {

class CustomSliderVertical : public DragStrip {
 public:
  static constexpr double topLimitTemp = 406;         // base resting y of the strip
  static constexpr double noBannerLift = 50;          // how much higher the strip rests without a banner
  static constexpr double swipeDetectInterval = 130;  // sampler period, ms
  static constexpr double appearSeconds = 1;

  // The largest y at which the strip rests (its first items in view).
  static inline double topLimit = topLimitTemp;
  // The smallest y at which the strip rests (scrolled to the end).
  static inline double botLimit = 0;
  // Extra term of the lower limit; never changed.
  static inline double centralDifference = 0;

  CustomSliderVertical();

 protected:
  void beforeDrag() override;
  double flingTarget(double released, double sampled) const override;
  void checkLimits() override;

 private:
  void onJoinStage(rt::Event& event);
  void placeBesideScreenEdge();
  static double computeBotLimit(double stripHeight);
};

}  // namespace brisella
