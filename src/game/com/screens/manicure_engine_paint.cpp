// Painting the nail close up: a paint item makes a disc of its pattern the brush, and while a finger is
// down anywhere on the stage, each frame stamps the disc once into the nail's canvas under the finger.
// The paint and ring strips' items pulse while chosen.

#include "game/com/data/repository.hpp"
#include "game/com/screens/manicure_engine.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/symbol_picture.hpp"
#include "runtime/stage.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr double pulsePeak = 1.1;
constexpr double pulseHalfSeconds = 0.2;

}  // namespace

void manicureEngine::choosePaint(rt::DisplayObject& item, int number) {
  FxSound::PlaySound("subcategorySound", 1);
  stopPulses();
  stopPainting();
  pulse(item);
  auto pattern = symbolPicture(category_ + std::to_string(number));
  if (!pattern) return;
  // The pattern's origin lies on the disc's centre, so every stamp shows it from its own middle.
  brush_ = rt::make<rt::Clip>();
  brush_->graphics().beginBitmapFill(pattern, {}, true, false);
  brush_->graphics().drawCircle(0, 0, brushRadius);
  brush_->graphics().endFill();
  followStage(true);
}

void manicureEngine::stopPainting() {
  followStage(false);
  brush_.reset();
  drawing_ = false;
}

void manicureEngine::followStage(bool on) {
  auto follow = [on](rt::EventDispatcher& target, std::string_view type, const rt::Listener& listener) {
    if (on) {
      target.addEventListener(type, listener);
    } else {
      target.removeEventListener(type, listener);
    }
  };
  if (rt::Stage* stage = Repository::STAGE_REF) {
    follow(*stage, rt::events::press, rt::Listener(this, &manicureEngine::onStagePress));
    follow(*stage, rt::events::release, rt::Listener(this, &manicureEngine::onStageRelease));
  }
  follow(*this, rt::events::enterFrame, rt::Listener(this, &manicureEngine::render));
}

void manicureEngine::onStagePress(rt::Event& /*event*/) {
  drawing_ = true;
}

void manicureEngine::onStageRelease(rt::Event& /*event*/) {
  drawing_ = false;
}

// One stamp a frame where the finger is, in the nail's own units: the turn and scale of the close-up are
// undone, so the paint lands under the finger on either hand. A canvas that tips or a hand-wide form took
// away takes nothing, and no other nail is painted instead.
void manicureEngine::render(rt::Event& /*event*/) {
  if (!drawing_ || !brush_ || !currentNail_ || !Repository::STAGE_REF) return;
  rt::Clip& one = nail(*currentNail_);
  auto canvas = currentCanvas_.lock();
  if (!canvas || canvas->parent() != &one) return;
  rt::Point at = one.globalToLocal(Repository::STAGE_REF->pointer());
  canvas->bitmapData()->draw(
      *brush_, rt::Matrix::translation(at.x + canvasWidth / 2.0, at.y + canvasHeight / 2.0), false);
}

// Every item of a paint or ring strip is shown and keeps its size at rest, about which it pulses.
void manicureEngine::startAnim() {
  for (const auto& item : strip_->children()) {
    item->setVisible(true);
    restScale_[item.get()] = item->scaleX();
  }
}

void manicureEngine::pulse(rt::DisplayObject& item) {
  auto rest = restScale_.find(&item);
  if (rest == restScale_.end()) return;
  bool running = rt::tween::isTweening(item);
  pulsing_[&item] = true;
  if (!running) pulseHalf(item.self(), true);
}

// A stopped pulse finishes the half it is in and ends at rest.
void manicureEngine::stopPulses() {
  for (auto& [item, on] : pulsing_) on = false;
}

void manicureEngine::pulseHalf(const std::weak_ptr<rt::DisplayObject>& weak, bool growing) {
  auto item = weak.lock();
  if (!item) return;
  auto rest = restScale_.find(item.get());
  if (rest == restScale_.end()) return;
  if (growing && !pulsing_[item.get()]) return;
  double to = growing ? rest->second * pulsePeak : rest->second;
  rt::tween::to(
      *item, pulseHalfSeconds,
      {.scale = to, .onComplete = rt::Action(*this, [this, weak, growing] { pulseHalf(weak, !growing); })});
}

}  // namespace brisella
