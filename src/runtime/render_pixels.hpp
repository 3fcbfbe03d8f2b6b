#pragma once
// What drawing a leaf from one raster and drawing it from tiles share: rectangles of raster pixels,
// painting and rasterising a part of a drawing, and recording a raster as a drawing step. Used by
// render_raster.cpp, render_tiles.cpp and render_late.cpp only.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "runtime/render_raster.hpp"

namespace rt {

// A raster of another size stands in for a changing size only within this ratio either way.
inline constexpr double kStandInRatio = 1.5;
// Anti-aliased edges reach a pixel beyond the geometric bounds.
inline constexpr int kEdgePixels = 1;

// A rectangle of raster pixels [x0, x1) x [y0, y1) in a drawing's scaled units.
struct Pixels {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  double area() const { return empty() ? 0 : double(x1 - x0) * double(y1 - y0); }
  Pixels meet(const Pixels& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  Pixels grown(int dx, int dy) const { return {x0 - dx, y0 - dy, x1 + dx, y1 + dy}; }
};

// Rows [from, to) of a raster.
using Rows = std::optional<std::pair<int, int>>;
// Paints into the raster in the drawing's own units (clearing it first, when asked), or only into the
// rows when given.
void paintPixels(Raster& r, const std::function<void(cairo_t*)>& paint, bool clearFirst = false,
                 Rows rows = {});
// The raster pixels that a rectangle of the drawing's units touches at scale (sx, sy), and `pad` more.
Pixels pixelsOf(const Rect& local, double sx, double sy, int pad);
// Whether the scale lies within the ratio at which a raster of the other stands in.
bool nearScale(double sx, double sy, double otherX, double otherY);
// A new raster of the drawing over those pixels, painted now or, for a piece of the art, on the band
// workers once the walk is done; counted as rasterised. Null when no surface can be made.
RasterPtr rasterise(FrameContext& f, const Drawable& d, const DisplayObject& owner, double sx, double sy,
                    const Pixels& at);
// Shows a raster of a near size while the size changes: one of all of the drawing, or its tiles; false
// when there is none.
bool drawStandIn(FrameContext& f, const Drawable& d, DisplayObject& owner, const Matrix& m, double alpha,
                 const Rect& seenLocal, double sx, double sy);
// Records a raster under the drawing's matrix. A raster made for this very size (`exact`) lands pixel
// for pixel where the matrix keeps axes, though its scale was rounded to a step.
void emitRaster(FrameContext& f, const RasterPtr& r, const Matrix& m, double alpha, bool exact,
                bool smooth = true);

}  // namespace rt
