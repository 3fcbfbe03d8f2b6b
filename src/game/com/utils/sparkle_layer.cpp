/*
 * Makes sparkles with random opacity, size, drift and fade, and ages them step by step.
 * createParticle pairs a child image with a record in particleArray_; updateParticles moves both
 * on and removes both once alpha reaches 0.
 */
#include "game/com/utils/sparkle_layer.hpp"

#include <algorithm>

#include "runtime/runtime.hpp"

namespace brisella {
namespace {

constexpr double leastAlpha = 0.7, alphaSpread = 0.7;
constexpr double leastScale = 0.5, scaleSpread = 0.5;

double random() {
  return rt::Runtime::current().random();
}

// Most often near 0: the difference of two draws.
double drift() {
  // With draws from 0 to 1 this stays within 2.25 units a frame either way (1.5 x 1.5).
  return SparkleLayer::particleMaxSpeed *
         (SparkleLayer::particleMaxSpeed * random() - SparkleLayer::particleMaxSpeed * random());
}

bool outside(const SparkleLayer::Sparkle& s) {
  const rt::DisplayObject& o = *s.image;
  return o.x() < s.boundyLeft || o.x() > s.boundyRight || o.y() < s.boundyTop || o.y() > s.boundyBottom;
}

}  // namespace

SparkleLayer::SparkleLayer(std::string symbol, double range, double maxFade)
    : symbol_(std::move(symbol)), range_(range), maxFade_(maxFade) {}

SparkleLayer::Sparkle& SparkleLayer::createParticle(rt::Point birth, rt::Point boxCentre) {
  Sparkle s;
  s.image = rt::Runtime::current().library().create(symbol_);
  s.image->setMouseEnabled(false);
  s.image->setPosition(birth.x, birth.y);
  s.alpha = leastAlpha + alphaSpread * random();
  s.image->setAlpha(std::min(1.0, s.alpha));
  s.image->setScale(leastScale + scaleSpread * random());
  s.boundyLeft = boxCentre.x - range_;
  s.boundyRight = boxCentre.x + range_;
  s.boundyTop = boxCentre.y - range_;
  s.boundyBottom = boxCentre.y + range_;
  s.speedX = drift();
  s.speedY = drift();
  s.fadeSpeed = maxFade_ * (leastFadeShare + (1 - leastFadeShare) * random());
  addChild(s.image);
  // The reference points into the vector, so it holds only until the next sparkle is made or
  // dropped.
  return particleArray_.emplace_back(std::move(s));
}

void SparkleLayer::updateParticles() {
  for (Sparkle& s : particleArray_) {
    s.alpha -= s.fadeSpeed;
    s.image->setAlpha(std::clamp(s.alpha, 0.0, 1.0));
    s.image->setPosition(s.image->x() + s.speedX, s.image->y() + s.speedY);
    if (s.alpha <= 0) {
      if (s.image->parent() == this) removeChild(*s.image);
    } else if (outside(s)) {
      // Added again for each frame outside, so the fade itself speeds up: 0.05 extra, then 0.10,
      // then 0.15.
      s.fadeSpeed += fasterFadeOutside;
    }
  }
  // Records go after the loop, since erasing inside it would upset the iteration.
  std::erase_if(particleArray_, [](const Sparkle& s) { return s.alpha <= 0; });
}

}  // namespace brisella
