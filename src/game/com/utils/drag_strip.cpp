/*
 * Runs one drag from press to release and hands the result to the concrete strip. A press stops
 * running tweens and starts the sampler and the frame handler; the release stops both, then flings
 * from the gap between the last sample and the present place. Presses do nothing until armDragging
 * has made the sampler, and leaving the stage disarms the strip until it is called again.
 */
#include "game/com/utils/drag_strip.hpp"

#include <cmath>

#include "runtime/event.hpp"
#include "runtime/tween.hpp"

namespace brisella {

DragStrip::DragStrip(Axis axis, double sampleMs) : axis_(axis), sampleMs_(sampleMs) {
  addEventListener(rt::events::removedFromStage, rt::Listener(this, &DragStrip::onLeaveStage));
}

void DragStrip::armDragging() {
  sampler_ = rt::make<rt::Timer>(sampleMs_);
  sampler_->addEventListener(rt::events::timer, rt::Listener(this, &DragStrip::onSample));
  addEventListener(rt::events::press, rt::Listener(this, &DragStrip::onPress));
}

double DragStrip::along() const {
  return axis_ == Axis::X ? x() : y();
}

void DragStrip::setAlong(double value) {
  if (axis_ == Axis::X) {
    setX(value);
  } else {
    setY(value);
  }
}

void DragStrip::slideTo(double target, double seconds, bool thenCheck) {
  rt::TweenVars vars;
  if (axis_ == Axis::X) {
    vars.x = target;
  } else {
    vars.y = target;
  }
  if (thenCheck) vars.onComplete = rt::Action(*this, [this] { checkLimits(); });
  rt::tween::to(*this, seconds, std::move(vars));
}

bool DragStrip::tapCounts(const rt::PointerEvent& tap) const {
  // Compares just the two end points: a move of exactly 10 still counts, as does a drag that
  // returns to within 10 of its start. Movement across the axis is ignored.
  return std::abs(pointerAlong(tap.stagePoint) - pressedAt_) <= tapTolerance;
}

double DragStrip::pointerAlong(rt::Point stagePoint) const {
  return axis_ == Axis::X ? stagePoint.x : stagePoint.y;
}

void DragStrip::onPress(rt::Event& event) {
  auto* pointer = event.as<rt::PointerEvent>();
  rt::Stage* stage = this->stage();
  if (!pointer || !stage || !sampler_) return;
  pressedAt_ = pointerAlong(pointer->stagePoint);
  // The finger takes over from a fling or spring-back under way.
  rt::tween::killTweensOf(*this);
  beforeDrag();
  sampler_->start();
  dragStage_ = stage->selfAs<rt::Stage>();
  // The stage is listened to, not the strip, so a release beside the strip also ends the drag.
  stage->addEventListener(rt::events::release, rt::Listener(this, &DragStrip::onRelease));
  addEventListener(rt::events::enterFrame, rt::Listener(this, &DragStrip::onFrame));
  // Keeps the grabbed point under the finger: a strip at 300 pressed at 500 gets -200, so a finger
  // at 520 puts it at 320.
  pressOffset_ = along() - pointerAlong(pointer->stagePoint);
  // A release before the sampler's first tick then flings by the whole distance dragged.
  sampled_ = along();
}

void DragStrip::onFrame(rt::Event& /*event*/) {
  if (auto stage = dragStage_.lock()) setAlong(pointerAlong(stage->pointer()) + pressOffset_);
}

void DragStrip::onSample(rt::Event& /*event*/) {
  sampled_ = along();
}

void DragStrip::onRelease(rt::Event& /*event*/) {
  endDrag();
  double released = along();
  slideTo(flingTarget(released, sampled_), swipeSpeed, true);
  // Springs back at once if the strip was let go beyond a limit. A fling that starts inside and
  // ends outside is caught by the check at its end.
  checkLimits();
}

// Also runs when no drag is under way, as on leaving the stage; the stage is then empty and the
// rest has nothing to undo.
void DragStrip::endDrag() {
  if (auto stage = dragStage_.lock()) {
    stage->removeEventListener(rt::events::release, rt::Listener(this, &DragStrip::onRelease));
  }
  dragStage_.reset();
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &DragStrip::onFrame));
  if (sampler_) sampler_->stop();
}

void DragStrip::onLeaveStage(rt::Event& /*event*/) {
  endDrag();
  removeEventListener(rt::events::press, rt::Listener(this, &DragStrip::onPress));
  sampler_.reset();
}

}  // namespace brisella
