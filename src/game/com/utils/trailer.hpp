#pragma once
// Trailer: a trail of sparkles behind a moving clip; the village runs one behind the walking character.
// Its owner places it so that the followed clip's position, read in that clip's own parent, matches the
// layer's units, and removes it when the walk is over; stopped, it makes no more sparkles and those
// already made fade out.

#include <memory>

#include "game/com/utils/sparkle_layer.hpp"

namespace brisella {

class Trailer : public SparkleLayer {
 public:
  static constexpr int sparklesPerFrame = 2;
  static constexpr double feetBelow = 80;  // the trail starts this far below the followed clip's origin
  static constexpr double particleRange = 100;
  static constexpr double particleFadeSpeed = 0.03;

  explicit Trailer(const std::shared_ptr<rt::DisplayObject>& myObject);
  // Starts making sparkles every frame, then updating them.
  void init();
  // Ends the making; the update goes on.
  void stop();

 private:
  void onFrame();
  void createParticles();
  std::weak_ptr<rt::DisplayObject> myObject_;
  bool creating_ = false;
};

}  // namespace brisella
