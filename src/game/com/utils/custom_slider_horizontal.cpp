#include "game/com/utils/custom_slider_horizontal.hpp"

#include <cmath>
#include <string_view>

#include "game/com/data/repository.hpp"
#include "runtime/library.hpp"
#include "runtime/stage.hpp"

namespace brisella {
namespace {

// Screens whose strips rest further right than x 0, by GAME_STATE.
struct LeftLimitRow {
  std::string_view gameState;
  double leftLimit;
};
constexpr LeftLimitRow leftLimits[] = {
    {"photoScreen", 168},
    {"decorationGame", 60},
};

}  // namespace

CustomSliderHorizontal::CustomSliderHorizontal() : DragStrip(Axis::X, swipeDetectInterval) {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &CustomSliderHorizontal::onJoinStage));
  addEventListener(rt::events::removedFromStage, rt::Listener(this, &CustomSliderHorizontal::onLeaveStage));
}

void CustomSliderHorizontal::onJoinStage(rt::Event& /*event*/) {
  auto& transition = parent()->require<rt::Clip>("transitionAnim");
  double delayMs = transition.totalFrames() * 1000 / transitionFramesPerSecond;
  rt::clearTimeout(startTimeout_);
  startTimeout_ = rt::setTimeout(*this, delayMs, [this] { start(); });
}

void CustomSliderHorizontal::onLeaveStage(rt::Event& /*event*/) {
  rt::clearTimeout(startTimeout_);
  startTimeout_ = 0;
}

void CustomSliderHorizontal::start() {
  startTimeout_ = 0;
  for (const auto& row : leftLimits) {
    if (Repository::GAME_STATE == row.gameState) leftLimit = row.leftLimit;
  }
  computeRightLimit();
  armDragging();
  setX(rightLimit_);
  slideTo(leftLimit, appearSeconds);
}

void CustomSliderHorizontal::computeRightLimit() {
  rightLimit_ = rt::Stage::baseWidth - width() - leftLimit + centralDifference;
}

void CustomSliderHorizontal::beforeDrag() {
  // Screens rebuild their strips, so the width changes between drags.
  computeRightLimit();
}

// The fling compares the magnitudes of the two places, not their signed values: where the strip lies at
// or left of 0 it flings on in the direction of the drag, where it lies right of 0 against it.
double CustomSliderHorizontal::flingTarget(double released, double sampled) const {
  if (std::abs(sampled) > std::abs(released)) return released + speedModifier * std::abs(sampled - released);
  return released - speedModifier * std::abs(released - sampled);
}

// Two separate tests: when both hold, the later tween (to the right limit) wins.
void CustomSliderHorizontal::checkLimits() {
  if (x() > leftLimit) slideTo(leftLimit, swipeReturnSpeed);
  if (x() < rightLimit_) slideTo(rightLimit_, swipeReturnSpeed);
}

}  // namespace brisella
