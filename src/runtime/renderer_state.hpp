#pragma once
// What the renderer remembers of one display object between frames: the size at which its drawing
// showed and since when, so a size that keeps changing is scaled from the cache and rasterised afresh
// only once it rests; for a large drawing, the size and place at which its tiles showed; and for
// containers, a signature of what their children draw, so a subtree that only moves as a whole is
// composed once into a layer. Known only to the renderer and the display objects.

#include <atomic>
#include <cstdint>
#include <optional>

#include "runtime/geometry.hpp"

namespace rt {

struct RenderState {
  static std::uint64_t nextId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
  }

  std::uint64_t id = nextId();  // tells layers apart in the raster cache
  double shownScaleX = 0;       // pixels per unit at which the object showed last
  double shownScaleY = 0;
  double restingSince = 0;              // device ms at which that size was first seen
  double shownAngle = 0;                // of the drawing on the target, in radians, when last drawn
  double turnedAt = -1e18;              // when that angle last changed
  std::uint64_t signature = 0;          // of what the children draw, this frame
  std::uint64_t previousSignature = 0;  // the same, the frame before
  int leaves = 0;                       // drawings shown below the object
  std::optional<Point> shownPlace;      // of a turned drawing on the target, when last drawn
  double placedAt = -1e18;              // when that place last changed
  double tiledScaleX = 0;               // at which its drawing last showed from tiles (0: never)
  double tiledScaleY = 0;
  std::optional<Point> tiledPlace;    // of the drawing's origin on the target then, to see it move
  std::optional<Matrix> shownMatrix;  // to the target, when last looked at for a layer
  double movedAtMs = -1e18;           // when that matrix last changed
};

}  // namespace rt
