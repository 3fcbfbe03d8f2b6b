/*
 * Sets up the particles of a burst: initialisers choose each newborn's picture, speed and
 * lifetime, and rules then change it at every step. The subclasses supply nothing but pictures and
 * weights.
 */
#include "game/com/particle_effect/star_emitter.hpp"

#include "runtime/runtime.hpp"

namespace brisella {
namespace {

rt::ImageMaker librarySymbol(const std::string& name) {
  // The name is captured by value because the maker outlives the constructor's list; the library
  // is asked only when a picture is needed.
  return [name] {
    return std::static_pointer_cast<rt::DisplayObject>(rt::Runtime::current().library().create(name));
  };
}

}  // namespace

StarEmitter::StarEmitter(const std::vector<std::pair<std::string, double>>& images)
    : rt::ParticleEmitter(rate) {
  std::vector<std::pair<rt::ImageMaker, double>> makers;
  makers.reserve(images.size());
  for (const auto& [symbol, weight] : images) makers.emplace_back(librarySymbol(symbol), weight);
  addInit(rt::particles::images(std::move(makers)));
  addInit(rt::particles::velocityInRing(slowest, fastest));
  addInit(rt::particles::lifeBetween(shortestLife, longestLife));
  addRule(rt::particles::ageing());
  addRule(rt::particles::deathAtEnd());
  addRule(rt::particles::scaleCurve(scaleIn, scaleOut));
  addRule(rt::particles::alphaCurve(alphaIn, alphaOut));
  addRule(rt::particles::gravity(gravity));
  addRule(rt::particles::motion());
  addRule(rt::particles::faceFlight(turnOffsetDeg));
}

// Equal weights favour neither picture.
StarEmitterOn::StarEmitterOn() : StarEmitter({{"bat1", 3}, {"bat2", 3}}) {}

StarEmitterAnim::StarEmitterAnim()
    : StarEmitter({{"bubbleParticle1", 1}, {"bubbleParticle2", 1}, {"bubbleParticle3", 1}}) {}

}  // namespace brisella
