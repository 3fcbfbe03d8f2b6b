#pragma once
// The base of the two hand-made sparkle layers: each sparkle is a library picture that drifts slowly at
// a random speed and fades out, and fades faster once it has drifted out of a box around where it was
// born. A layer keeps its live sparkles as its children and in `particleArray`, updates each once a
// frame and drops it once it has faded. It never takes a tap: presses go to what lies beneath.

#include <string>
#include <vector>

#include "runtime/display.hpp"

namespace brisella {

class SparkleLayer : public rt::Container {
 public:
  static constexpr double particleMaxSpeed = 1.5;
  static constexpr double fasterFadeOutside = 0.05;  // added to the fade each frame outside the box
  // The slowest fade, as a share of the largest: without it a sparkle that barely drifts and barely
  // fades stood for many seconds where a finger had pressed, long after the button there was gone.
  static constexpr double leastFadeShare = 0.6;

  struct Sparkle {
    rt::DisplayPtr image;
    double speedX = 0, speedY = 0;  // units a frame
    double fadeSpeed = 0;           // alpha lost a frame
    double alpha = 1;               // may start above 1: it then shows opaque for longer
    double boundyLeft = 0, boundyTop = 0, boundyRight = 0, boundyBottom = 0;
  };

  const std::vector<Sparkle>& particleArray() const { return particleArray_; }
  DisplayObject* hitTarget(rt::Point) override { return nullptr; }

 protected:
  // `symbol`: the library picture; `range`: half the box; `maxFade`: the largest fade a frame.
  SparkleLayer(std::string symbol, double range, double maxFade);

  // Makes one sparkle at `birth` with its box around `boxCentre`, as the topmost child; returns it.
  Sparkle& createParticle(rt::Point birth, rt::Point boxCentre);
  // Fades, moves and, once faded, drops every sparkle once.
  void updateParticles();

 private:
  std::string symbol_;
  double range_;
  double maxFade_;
  std::vector<Sparkle> particleArray_;
};

}  // namespace brisella
