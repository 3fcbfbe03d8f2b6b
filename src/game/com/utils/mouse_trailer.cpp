/*
 * Each press on the stage makes five sparkles at one point, every one turned by its own random
 * angle; init hooks up presses only if Repository::STAGE_REF is already set.
 */
#include "game/com/utils/mouse_trailer.hpp"

#include "game/com/data/repository.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"

namespace brisella {
namespace {

constexpr double fullTurn = 360;

}  // namespace

MouseTrailer::MouseTrailer() : SparkleLayer("bat1", particleRange, particleFadeSpeed) {}

void MouseTrailer::init() {
  addEventListener(rt::events::enterFrame, rt::Listener(*this, [this](rt::Event&) { updateParticles(); }));
  if (Repository::STAGE_REF) {
    Repository::STAGE_REF->addEventListener(rt::events::press, rt::Listener(this, &MouseTrailer::onPress));
  }
}

void MouseTrailer::onPress(rt::Event& event) {
  auto* press = event.as<rt::PointerEvent>();
  if (!press) return;
  // The offset is added in stage units, before the conversion to this layer's own coordinates: a
  // press at (100, 200) converts (110, 210).
  rt::Point at = globalToLocal({press->stageX() + offset.x, press->stageY() + offset.y});
  for (int i = 0; i < sparklesPerPress; ++i) {
    createParticle(at, at).image->setRotation(fullTurn * rt::Runtime::current().random());
  }
}

}  // namespace brisella
