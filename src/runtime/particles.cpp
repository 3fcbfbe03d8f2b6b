/*
 * Turns elapsed time into particle births, passes the particles through the rules in the order
 * added, then copies the state of the living to their pictures and erases the dead. Starting only
 * ties that same step to the frame event. Initialisers and rules are closures that affect one
 * another through the particle's fields alone, so their order shapes the result.
 */
#include "runtime/particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/runtime.hpp"

namespace rt {
namespace {

double uniform() {
  return Runtime::current().random();
}

double between(double low, double high) {
  return low + (high - low) * uniform();
}

// 0 at birth rising to 1 over `in`, 1 in the middle, falling to 0 over the last `out` of its life.
double curve(const Particle& p, double in, double out) {
  // Age is tested first, so the rise wins where both spans overlap. With in 2 and out 4, age 1
  // gives 0.5; later, with 1 left to live, the result is 0.25.
  if (p.age() < in) return p.age() / in;
  if (p.life < out) return p.life / out;
  return 1;
}

}  // namespace

ParticleEmitter::ParticleEmitter(double rate) : rate_(rate) {}

ParticleEmitter::~ParticleEmitter() {
  for (Particle& p : particles_) hide(p);
}

void ParticleEmitter::start(double timePerFrame) {
  // Set before the check, so a second call changes the speed without adding a second listener.
  timePerFrame_ = timePerFrame;
  if (running_) return;
  running_ = true;
  addEventListener(events::enterFrame, Listener(this, &ParticleEmitter::onFrame));
}

void ParticleEmitter::stop() {
  if (!running_) return;
  running_ = false;
  removeEventListener(events::enterFrame, Listener(this, &ParticleEmitter::onFrame));
}

void ParticleEmitter::onFrame() {
  update(timePerFrame_);
}

void ParticleEmitter::update(double dt) {
  owed_ += rate_ * dt;
  // At rate 0.4 and dt 1 the debt runs 0.4, 0.8, 1.2: the third step bears one particle and keeps
  // 0.2.
  int born = static_cast<int>(std::floor(owed_));
  owed_ -= born;
  bear(born);
  for (Particle& p : particles_) {
    for (const ParticleRule& rule : rules_) {
      rule(p, dt);
      if (p.dead) break;
    }
  }
  for (Particle& p : particles_) {
    if (p.dead)
      hide(p);
    else
      show(p);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.dead; });
}

void ParticleEmitter::bear(int count) {
  auto box = container_.lock();
  for (int i = 0; i < count; ++i) {
    Particle& p = particles_.emplace_back();
    p.position = point_;
    for (const ParticleInit& init : inits_) init(p);
    if (box && p.image) {
      int depth = static_cast<int>(std::floor(uniform() * (box->numChildren() + 1)));
      // The min keeps the depth valid even for a draw of exactly 1.
      box->addChildAt(p.image, std::min(depth, box->numChildren()));
    }
  }
}

void ParticleEmitter::show(Particle& p) const {
  if (!p.image) return;
  p.image->setPosition(p.position.x, p.position.y);
  p.image->setRotation(p.rotation);
  p.image->setScale(p.scale);
  p.image->setAlpha(p.alpha);
}

void ParticleEmitter::hide(Particle& p) const {
  if (!p.image) return;
  // A picture that has since moved to another parent is left there.
  if (auto box = container_.lock(); box && p.image->parent() == box.get()) box->removeChild(*p.image);
  p.image.reset();
}

namespace particles {

ParticleInit images(std::vector<std::pair<ImageMaker, double>> weighted) {
  double total = 0;
  for (auto& [maker, weight] : weighted) total += weight;
  return [weighted = std::move(weighted), total](Particle& p) {
    double pick = uniform() * total;
    for (auto& [maker, weight] : weighted) {
      // Weights 1 and 3 total 4; a draw of 0.5 picks 2, which passes the first maker, becomes 1
      // and lands in the second. The last maker takes whatever remains, so rounding cannot leave a
      // particle without a choice.
      if (pick < weight || &maker == &weighted.back().first) {
        p.image = maker();
        return;
      }
      pick -= weight;
    }
  };
}

ParticleInit velocityInRing(double inner, double outer, double fromDeg, double toDeg) {
  return [=](Particle& p) {
    // The root favours the outer speeds: between 2 and 6, a draw of 0.25 gives 4, not 3.
    double speed = inner + (outer - inner) * std::sqrt(uniform());
    double angle = between(fromDeg, toDeg) * std::numbers::pi / 180;
    p.velocity = {speed * std::cos(angle), speed * std::sin(angle)};
  };
}

ParticleInit lifeBetween(double shortest, double longest) {
  // One draw sets both fields, so age starts at 0.
  return [=](Particle& p) { p.life = p.lifetime = between(shortest, longest); };
}

ParticleRule ageing() {
  return [](Particle& p, double dt) { p.life = std::max(0.0, p.life - dt); };
}

ParticleRule deathAtEnd() {
  return [](Particle& p, double) { p.dead = p.dead || p.life <= 0; };
}

ParticleRule gravity(Point acceleration) {
  // Added before motion, it changes the velocity that the same step then moves by.
  return [=](Particle& p, double dt) {
    p.velocity.x += acceleration.x * dt;
    p.velocity.y += acceleration.y * dt;
  };
}

ParticleRule motion() {
  return [](Particle& p, double dt) {
    p.position.x += p.velocity.x * dt;
    p.position.y += p.velocity.y * dt;
  };
}

ParticleRule faceFlight(double offsetDeg) {
  return [=](Particle& p, double) {
    p.rotation = std::atan2(p.velocity.y, p.velocity.x) * 180 / std::numbers::pi + offsetDeg;
  };
}

ParticleRule scaleCurve(double in, double out) {
  return [=](Particle& p, double) { p.scale = curve(p, in, out); };
}

ParticleRule alphaCurve(double in, double out) {
  return [=](Particle& p, double) { p.alpha = curve(p, in, out); };
}

}  // namespace particles

}  // namespace rt
