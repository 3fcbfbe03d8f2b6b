/*
 * Sets up the vertical strip's two resting limits and supplies the rules that DragStrip asks for
 * during a drag. On joining the stage the strip settles the banner lift, moves its background and
 * mask, works out its limits, and only then arms dragging and slides in. Later presses refresh
 * just the lower limit.
 */
#include "game/com/utils/custom_slider_vertical.hpp"

#include <cmath>

#include "game/com/data/repository.hpp"
#include "game/document_statics.hpp"
#include "runtime/library.hpp"
#include "runtime/stage.hpp"

namespace brisella {

CustomSliderVertical::CustomSliderVertical() : DragStrip(Axis::Y, swipeDetectInterval) {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &CustomSliderVertical::onJoinStage));
}

void CustomSliderVertical::onJoinStage(rt::Event& /*event*/) {
  // The background moves relative to its own place, so a second run would lift and shift it again.
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &CustomSliderVertical::onJoinStage));
  if (!Repository::ads) Repository::changeDist = noBannerLift;
  // With the lift of 50 the strip rests at 406 - 50 = 356. computeBotLimit reads this value, so it
  // must be set first.
  topLimit = topLimitTemp - Repository::changeDist;
  rt::Container& screen = *parent();
  auto& background = screen.require<rt::DisplayObject>("bgSlider");
  auto& mask = screen.require<rt::DisplayObject>("mymask");
  background.setY(background.y() - Repository::changeDist);
  mask.setY(background.y());
  placeBesideScreenEdge();
  // The mask copies the background's x, so this has to follow the sideways shift.
  mask.setX(background.x());
  botLimit = computeBotLimit(height());
  armDragging();
  setY(botLimit);
  slideTo(topLimit, appearSeconds);
}

// Keeps the strip's distance to the nearer side edge on screens wider than the stage.
void CustomSliderVertical::placeBesideScreenEdge() {
  auto& background = parent()->require<rt::DisplayObject>("bgSlider");
  double shift = std::abs(rt::Stage::baseWidth - DocumentStatics::wr) / 2;
  if (x() < rt::Stage::baseWidth / 2) shift = -shift;
  setX(x() + shift);
  background.setX(background.x() + shift);
}

double CustomSliderVertical::computeBotLimit(double stripHeight) {
  // With a lift of 50, topLimit is 356, which leaves the stage height less the strip's height less
  // 306. A taller strip gets a smaller limit and so scrolls further.
  return rt::Stage::baseHeight - stripHeight - topLimit + centralDifference + Repository::changeDist;
}

void CustomSliderVertical::beforeDrag() {
  // The screen refills the strip, so its height changes between drags.
  botLimit = computeBotLimit(height());
}

double CustomSliderVertical::flingTarget(double released, double sampled) const {
  // Released at 300 with the last sample at 320, the strip flings to 300 + 1.5 * (300 - 320) =
  // 270, on in the direction of the drag.
  return released + speedModifier * (released - sampled);
}

void CustomSliderVertical::checkLimits() {
  if (y() > topLimit) {
    slideTo(topLimit, swipeReturnSpeed);
  } else if (y() < botLimit) {
    slideTo(botLimit, swipeReturnSpeed);
  }
}

}  // namespace brisella
