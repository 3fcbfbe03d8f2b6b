#pragma once
// The emitters of the game's bursts: small pictures thrown out of one point in every direction, which
// fall slightly, turn along their flight, grow in and shrink and fade out. StarEmitterOn throws stars,
// StarEmitterAnim bubbles; a burst clip owns one and steps it (see StarBurst).

#include <string>
#include <utility>
#include <vector>

#include "runtime/particles.hpp"

namespace brisella {

class StarEmitter : public rt::ParticleEmitter {
 public:
  static constexpr double rate = 1;  // particles per time unit
  static constexpr double slowest = 5, fastest = 15;
  static constexpr double shortestLife = 15, longestLife = 35;
  static constexpr rt::Point gravity{0, 0.1};
  static constexpr double turnOffsetDeg = 90;  // the pictures are drawn pointing up
  static constexpr double scaleIn = 15, scaleOut = 30;
  static constexpr double alphaIn = 10, alphaOut = 10;

 protected:
  // Library symbols of the pictures, each with its weight.
  explicit StarEmitter(const std::vector<std::pair<std::string, double>>& images);
};

class StarEmitterOn : public StarEmitter {
 public:
  StarEmitterOn();
};

class StarEmitterAnim : public StarEmitter {
 public:
  StarEmitterAnim();
};

}  // namespace brisella
