#pragma once
// What the renderer remembers of one display object between frames: the size at which its drawing
// showed and since when, so a size that keeps changing is scaled from the cache and rasterised afresh
// only once it rests. Known only to the renderer and the display objects.

#include <cstdint>

namespace rt {

struct RenderState {
  double shownScaleX = 0;  // pixels per unit at which the object showed last
  double shownScaleY = 0;
  double restingSince = 0;  // device ms at which that size was first seen
};

}  // namespace rt
