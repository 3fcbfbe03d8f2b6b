/*
 * Spawns sparkles near a point below a followed clip on each frame and leaves their later life to
 * the base layer. init() hooks the frame event, while stop() only clears a flag, so the sparkles
 * already born go on being updated.
 */
#include "game/com/utils/trailer.hpp"

#include <cmath>

#include "runtime/runtime.hpp"

namespace brisella {
namespace {

// Birth places spread behind and around the followed clip's feet.
constexpr double rightOfFeet = 10;
constexpr int widthSpread = 70;  // whole units, 0 to 69
constexpr double aboveFeet = 10;
constexpr int heightSpread = 100;  // whole units, 1 to 100

int wholeBelow(int n) {
  return static_cast<int>(std::floor(rt::Runtime::current().random() * n));
}

}  // namespace

Trailer::Trailer(const std::shared_ptr<rt::DisplayObject>& myObject)
    : SparkleLayer("myParticle", particleRange, particleFadeSpeed), myObject_(myObject) {}

void Trailer::init() {
  creating_ = true;
  addEventListener(rt::events::enterFrame, rt::Listener(this, &Trailer::onFrame));
}

void Trailer::stop() {
  creating_ = false;
}

void Trailer::onFrame() {
  if (creating_) createParticles();
  updateParticles();
}

void Trailer::createParticles() {
  auto followed = myObject_.lock();
  // The clip is held weakly: once it is gone no sparkle is born, yet onFrame() still updates the
  // old ones.
  if (!followed) return;
  rt::Point feet{followed->x(), followed->y() + feetBelow};
  for (int i = 0; i < sparklesPerFrame; ++i) {
    // Relative to the feet, x runs from 10 - 69 = -59 to 10, and y from -11 to -110.
    rt::Point birth{feet.x + rightOfFeet - wholeBelow(widthSpread),
                    feet.y - aboveFeet - (1 + wholeBelow(heightSpread))};
    createParticle(birth, feet);
  }
}

}  // namespace brisella
