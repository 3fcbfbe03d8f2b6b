#pragma once
// Drawing the leaves of the display tree: plain drawings through the raster cache (rasterised at the
// size at which they show, or a raster of a near size scaled while the size keeps changing), and
// pictures straight from their pixels. Translations are snapped to whole pixels wherever the raster
// lands pixel for pixel. Used by the renderer's walk only.

#include <cairo.h>

#include <functional>

#include "runtime/bitmap.hpp"
#include "runtime/display.hpp"
#include "runtime/render_cache.hpp"
#include "runtime/renderer.hpp"

namespace rt {

// What one frame (or capture) draws with and learns.
struct FrameContext {
  cairo_t* cr;  // kept at the identity matrix between leaves
  RasterCache& cache;
  RenderStats& stats;
  Rect clip;                 // device pixels that can still be seen
  double maxWholePixels;     // larger rasters hold only what can be seen
  bool exact = false;        // every drawing at its exact size (captures, or no clock)
  bool smoothing = true;     // pictures may be smoothed
  double nowMs = 0;
  bool settling = false;     // something showed from a raster of another size
};

// A drawing that is rasterised and cached: what it is and how it paints (in its own units).
struct Drawable {
  SourceKey source;
  std::uint64_t version = 0;
  Rect bounds;
  std::function<void(cairo_t*)> paint;
  const Graphics* graphics = nullptr;  // painted further in place when records were only appended
};

void drawCached(FrameContext& f, const Drawable& d, DisplayObject& owner, const Matrix& m, double alpha);
void drawPicture(FrameContext& f, const BitmapData& picture, bool smooth, const Matrix& m, double alpha);

}  // namespace rt
