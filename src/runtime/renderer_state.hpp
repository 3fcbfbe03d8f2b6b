#pragma once
// What the renderer remembers of one display object between frames: the scale at which its drawing was
// last rasterised and when its shown size last changed, so a size that keeps changing is scaled from the
// cache and rasterised afresh only once it rests. Known only to the renderer and the display objects.

#include <cstdint>

namespace rt {

struct RenderState {
  double shownScale = 0;    // pixels per unit at which the object showed last frame
  double restingSince = 0;  // device ms at which that scale was first seen
  double rasterScale = 0;   // scale of the cached raster in use
  std::uint64_t frame = 0;  // renderer frame in which it last showed
};

}  // namespace rt
