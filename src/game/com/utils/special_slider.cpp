#include "game/com/utils/special_slider.hpp"

#include <cmath>
#include <string>

#include "game/com/data/repository.hpp"
#include "game/document_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr double previousPageX = specialSlider::poz1X - specialSlider::pozOut;  // -404
constexpr double nextPageX = specialSlider::poz1X + specialSlider::pozOut;      // 1196
constexpr int dotCurrentFrame = 1;
constexpr int dotOtherFrame = 2;

}  // namespace

specialSlider::specialSlider() {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &specialSlider::onJoinStage));
  addEventListener(rt::events::removedFromStage, rt::Listener(*this, [this](rt::Event&) { withdrawDrag(); }));
}

void specialSlider::onJoinStage(rt::Event& /*event*/) {
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &specialSlider::onJoinStage));
  init();
}

// On screens taller than the stage the pages and dots keep their distance to the bottom edge.
double specialSlider::bottomMargin() const {
  return std::abs(Repository::GAME_HEIGHT - DocumentStatics::hr) / 2;
}

void specialSlider::init() {
  stepNumber = 1;
  double margin = bottomMargin();
  auto dots = rt::Runtime::current().library().create("pointPanel" + std::to_string(maxSteps));
  dots->setName("pointPanel" + std::to_string(maxSteps));
  dots->setPosition(pointPanelX, pointPanelY + margin);
  addChild(dots);
  dots_ = dots;
  for (int n = 1; n <= maxSteps; ++n) {
    auto& group = require<rt::Clip>("grup" + std::to_string(n));
    for (const auto& child : group.children()) {
      // Each tool is one tap target: what it is drawn of takes no taps of its own.
      if (auto* tool = dynamic_cast<rt::Clip*>(child.get())) tool->setMouseChildren(false);
    }
    group.setX(group.x() + pozOut);
    group.setAlpha(pageAlphaAway);
    group.setY(group.y() + margin);
    showDot(n, false);
  }
  page(1)->setX(poz1X);
  page(1)->setAlpha(1);
  showDot(1, true);
  arm();
}

rt::Clip* specialSlider::page(int n) const {
  if (n < 1 || n > maxSteps) return nullptr;
  return child<rt::Clip>("grup" + std::to_string(n));
}

rt::Clip* specialSlider::dot(int n) const {
  auto dots = dots_.lock();
  return dots ? dots->child<rt::Clip>("point" + std::to_string(n)) : nullptr;
}

void specialSlider::showDot(int n, bool current) const {
  if (rt::Clip* point = dot(n)) point->gotoAndStop(current ? dotCurrentFrame : dotOtherFrame);
}

void specialSlider::arm() {
  addEventListener(rt::events::press, rt::Listener(this, &specialSlider::onPress));
}

void specialSlider::onPress(rt::Event& event) {
  auto* pointer = event.as<rt::PointerEvent>();
  rt::Stage* stage = this->stage();
  if (!pointer || !stage) return;
  // Further presses wait until the slider re-arms.
  removeEventListener(rt::events::press, rt::Listener(this, &specialSlider::onPress));
  dragStage_ = stage->selfAs<rt::Stage>();
  stage->addEventListener(rt::events::release, rt::Listener(this, &specialSlider::onRelease));
  for (int i = 0; i < 3; ++i) {
    rt::Clip* group = page(stepNumber - 1 + i);
    offsets_[i] = group ? std::optional(x() + group->x() - pointer->stageX()) : std::nullopt;
  }
  addEventListener(rt::events::enterFrame, rt::Listener(this, &specialSlider::onFrame));
}

void specialSlider::onFrame(rt::Event& /*event*/) {
  auto stage = dragStage_.lock();
  if (!stage) return;
  for (int i = 0; i < 3; ++i) {
    rt::Clip* group = page(stepNumber - 1 + i);
    if (group && offsets_[i]) group->setX(stage->pointer().x + *offsets_[i]);
  }
}

void specialSlider::withdrawDrag() {
  if (auto stage = dragStage_.lock()) {
    stage->removeEventListener(rt::events::release, rt::Listener(this, &specialSlider::onRelease));
  }
  dragStage_.reset();
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &specialSlider::onFrame));
}

void specialSlider::onRelease(rt::Event& /*event*/) {
  withdrawDrag();
  rt::Clip* current = page(stepNumber);
  double c = current ? current->x() : poz1X;
  if (c > poz1X + slideDistance && page(stepNumber - 1)) {
    turn(stepNumber - 1);
  } else if (c < poz1X - slideDistance && page(stepNumber + 1)) {
    turn(stepNumber + 1);
  } else {
    settle();
  }
}

void specialSlider::movePage(int n, double toX, double alpha, rt::Action done) {
  if (rt::Clip* group = page(n)) {
    rt::tween::to(*group, turnSeconds, {.x = toX, .alpha = alpha, .onComplete = std::move(done)});
  }
}

// Back to rest: the current page in the middle, its neighbours waiting to either side. A turn broken
// off on its way (the slider stopped meanwhile) leaves the dots to agree with the page that stays.
void specialSlider::settle() {
  arm();
  for (int n = 1; n <= maxSteps; ++n) showDot(n, n == stepNumber);
  movePage(stepNumber, poz1X, 1);
  movePage(stepNumber + 1, nextPageX, pageAlphaAway);
  movePage(stepNumber - 1, previousPageX, pageAlphaAway);
}

// Turns to the neighbouring page `to`; the slider answers presses again when the turn ends.
void specialSlider::turn(int to) {
  int from = stepNumber;
  movePage(to, poz1X, 1);
  movePage(from, to < from ? nextPageX : previousPageX, pageAlphaAway, rt::Action(*this, [this, to] {
             stepNumber = to;
             showDot(stepNumber, true);
             arm();
           }));
  dispatch(CHANGED_STEP);
  showDot(to, true);
  showDot(from, false);
}

void specialSlider::stopSlider() {
  withdrawDrag();
  settle();
}

}  // namespace brisella
