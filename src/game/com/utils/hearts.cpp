/*
 * Drops a heart as soon as the overlay joins the stage, then counts frames between further ones.
 * Each heart is a child with its own tween, which moves and fades it and finally removes it.
 * Leaving the stage stops new hearts; returning starts with a fresh one.
 */
#include "game/com/utils/hearts.hpp"

#include <cmath>
#include <string>

#include "runtime/runtime.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

// A whole number from `low` to `high`, both included, each as likely.
int between(int low, int high) {
  // The + 1 lets the upper end come up: for 1 to 100, a draw of 0.5 gives 1 + floor(50) = 51.
  return low + static_cast<int>(std::floor(rt::Runtime::current().random() * (high - low + 1)));
}

}  // namespace

Hearts::Hearts(int frame) : frame_(frame) {
  setName("hearts");
  addEventListener(rt::events::addedToStage, rt::Listener(this, &Hearts::onAdded));
  addEventListener(rt::events::removedFromStage, rt::Listener(this, &Hearts::onRemoved));
}

Hearts::~Hearts() = default;

void Hearts::onAdded() {
  // A repeated added event would otherwise drop an extra heart.
  if (running_) return;
  running_ = true;
  addEventListener(rt::events::enterFrame, rt::Listener(this, &Hearts::onFrame));
  addHeart();
}

void Hearts::onRemoved() {
  running_ = false;
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &Hearts::onFrame));
}

void Hearts::onFrame() {
  // After a heart the countdown is 5: five frames bring it to 0 and the sixth adds the next.
  if (countdown_ > 0) {
    --countdown_;
    return;
  }
  addHeart();
}

void Hearts::addHeart() {
  auto heart = rt::Runtime::current().library().create(heartSymbol);
  heart->gotoAndStop(frame_);
  // Hearts must not catch taps meant for the scene they fall over.
  heart->setMouseEnabled(false);
  heart->setMouseChildren(false);
  heart->setName("inima_" + std::to_string(counter_++));
  heart->setPosition(between(minX, maxX), startY);
  heart->setScale(between(minScale, maxScale) / 100.0);
  heart->setRotation(between(minTurn, maxTurn));
  addChild(heart);
  // Held weakly so that the tween's closure does not keep the heart alive; at the end it is
  // removed only if it still exists and is still a child here.
  std::weak_ptr<rt::Clip> weak = heart;
  rt::tween::to(*heart, fallSeconds, {.y = endY, .alpha = 0, .onComplete = rt::Action(*this, [this, weak] {
                                                               if (auto gone = weak.lock();
                                                                   gone && gone->parent() == this)
                                                                 removeChild(*gone);
                                                             })});
  countdown_ = framesBetween;
}

}  // namespace brisella
