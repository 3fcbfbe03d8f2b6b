/*
 * Runs a particle burst from frame events: reaching the stage creates the emitter, StartEmit sets
 * the point and begins stepping, and StopEmit begins the countdown that ends it.
 */
#include "game/com/particle_effect/star_burst.hpp"

#include "game/com/particle_effect/star_emitter.hpp"

namespace brisella {

StarBurst::StarBurst() {
  // The emitter has to wait, since the pure virtual makeEmitter cannot be dispatched to a subclass
  // from this constructor.
  addEventListener(rt::events::addedToStage, rt::Listener(this, &StarBurst::onAddedToStage));
}

void StarBurst::onAddedToStage() {
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &StarBurst::onAddedToStage));
  emitter = makeEmitter();
  emitter->setContainer(selfAs<rt::Container>());
}

void StarBurst::StartEmit(int Xpos, int Ypos) {
  myX = Xpos;
  myY = Ypos;
  if (emitter) emitter->setPoint({static_cast<double>(myX), static_cast<double>(myY)});
  rendering_ = true;
  _emitting_time = 0;
  addEventListener(rt::events::enterFrame, rt::Listener(this, &StarBurst::onFrame));
}

void StarBurst::StopEmit() {
  stopping_ = true;
  addEventListener(rt::events::enterFrame, rt::Listener(this, &StarBurst::onFrame));
}

void StarBurst::onFrame() {
  // Rendering goes first because it puts the point back to the burst's place; stopStep must then
  // be able to override it.
  if (rendering_) renderStep();
  if (stopping_) stopStep();
}

void StarBurst::renderStep() {
  if (!emitter) return;
  emitter->update(timePerFrame);
  emitter->setPoint({static_cast<double>(myX), static_cast<double>(myY)});
}

void StarBurst::stopStep() {
  ++_emitting_time;
  // A particle lives at most 35 units, about 18 frames at 2 a frame, so those born by frame 10 are
  // gone before frame 30.
  if (_emitting_time >= hiddenFrom && _emitting_time < lastFrame && emitter) emitter->setPoint(offStage);
  if (_emitting_time >= lastFrame) {
    rendering_ = stopping_ = false;
    removeEventListener(rt::events::enterFrame, rt::Listener(this, &StarBurst::onFrame));
  }
}

std::shared_ptr<rt::ParticleEmitter> StarOn::makeEmitter() const {
  return rt::make<StarEmitterOn>();
}

std::shared_ptr<rt::ParticleEmitter> StarAnim::makeEmitter() const {
  return rt::make<StarEmitterAnim>();
}

}  // namespace brisella
