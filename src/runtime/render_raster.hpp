#pragma once
// Drawing the leaves of the display tree: plain drawings through the raster cache (rasterised at the
// size at which they show, or a raster of a near size scaled while the size keeps changing), and
// pictures straight from their pixels, each recorded as a drawing step. Translations are snapped to
// whole pixels wherever the raster lands pixel for pixel. Used by the renderer's walk only.

#include <cairo.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/bitmap.hpp"
#include "runtime/display.hpp"
#include "runtime/render_cache.hpp"
#include "runtime/render_steps.hpp"
#include "runtime/renderer.hpp"

namespace rt {

class BandWorkers;
class TileRecording;
class TileRecordings;

// A raster being painted a band of rows a frame, for a large drawing whose size came to rest while a
// raster of another size stands in; the renderer keeps it from frame to frame.
struct PendingRaster {
  SourceKey source;
  std::uint64_t version = 0;
  RasterPtr raster;
  int rowsPainted = 0;
  bool touched = true;  // wanted by the frame being recorded; what no frame wants any more is dropped
};

// The raster in progress for this source, begun afresh (and empty) when none is, or when the one there
// was begun for another version, scale or place; null when no surface can be made. Marks it wanted.
PendingRaster* pendingRaster(std::vector<PendingRaster>& pending, SourceKey source, std::uint64_t version,
                             int x0, int y0, int width, int height, double sx, double sy);

// A cached raster that a frame showed, as the cache finds it.
struct CachedUse {
  SourceKey source;
  double sx = 1, sy = 1;
};

// The cached rasters each layer was made of, by the id of its container's render state. While a layer
// shows, its drawings are not looked up, and the cache would let them go first; but a layer is made
// again from them whenever anything in it changes, so they are kept in use with it.
struct LayerLeaves {
  std::weak_ptr<const Raster> layer;
  std::vector<CachedUse> uses;
};
using LayerLeavesMap = std::unordered_map<std::uint64_t, LayerLeaves>;

// A drawing of the art seen for the first time: its raster is made during the walk, and its pixels are
// painted once the walk is done, beside the others of the frame on the band workers.
struct LatePaint {
  RasterPtr raster;
  std::function<void(cairo_t*)> paint;
  std::uint64_t drawing = 0;                 // the id of what it paints
  std::shared_ptr<TileRecording> recording;  // what a tile replays, rather than `paint`
  // A band of the raster's rows, painted beside its other bands (none: all of it).
  std::optional<std::pair<int, int>> rows = std::nullopt;
  bool completes = true;  // the raster is whole once this and the other jobs of its frame are done
  bool painted = false;
};

// What the walk of one frame (or capture) draws with and learns.
struct FrameContext {
  FrameContext(RasterCache& cache, RenderStats& stats, Steps* steps, Rect clip, double maxWholePixels)
      : cache(cache), stats(stats), steps(steps), clip(clip), maxWholePixels(maxWholePixels) {}
  RasterCache& cache;
  RenderStats& stats;
  Steps* steps;           // where the drawing steps go
  Rect clip;              // device pixels that can still be seen
  double maxWholePixels;  // larger rasters hold only what can be seen
  // Larger drawings of the art show from tiles, and larger subtrees are not made into layers.
  double tiledPixels = std::numeric_limits<double>::infinity();
  std::vector<ClipShape> shapes;  // turned windows that what is drawn lies in
  bool exact = false;             // every drawing at its exact size (captures, or no clock)
  bool smoothing = true;          // pictures may be smoothed
  bool layers = true;             // subtrees that only move may show from layer rasters
  double nowMs = 0;
  // Pixels that may still be rasterised this frame for sizes that came to rest; the rest wait for later
  // frames, so that a zoom coming to rest does not stall one frame.
  double rasterBudget = std::numeric_limits<double>::infinity();
  bool settling = false;  // something showed from a raster of another size
  // While a layer is made: drawings never rasterised before wait once the budget is spent, and the
  // layer is made in a later frame, so that a large subtree seen for the first time is rasterised over
  // several frames rather than in one long one.
  bool deferNew = false;
  // Turned drawings are filtered whatever their own angle did: a turned layer is made once its angle
  // rested.
  bool turnsRest = false;
  // The renderer's rasters in progress (none: every raster is painted whole at once).
  std::vector<PendingRaster>* pending = nullptr;
  BandWorkers* workers = nullptr;          // who composes layers
  TileRecordings* recordings = nullptr;    // of large drawings, for their tiles (none: painted each alone)
  std::vector<CachedUse>* uses = nullptr;  // notes the cached rasters shown, when given
  LayerLeavesMap* layerLeaves = nullptr;   // the renderer's, kept from frame to frame
  // Where drawings of the art wait to be painted (none: each is painted as it is met); what the walk
  // records may be played only once they are.
  std::vector<LatePaint>* paintLater = nullptr;
};

// A drawing that is rasterised and cached: what it is and how it paints (in its own units).
struct Drawable {
  SourceKey source;
  std::uint64_t version = 0;
  Rect bounds;
  std::function<void(cairo_t*)> paint;
  const Graphics* graphics = nullptr;  // painted further in place when records were only appended
  std::shared_ptr<TileRecording> recording = nullptr;  // of the whole drawing, which a tile replays
};

void drawCached(FrameContext& f, const Drawable& d, DisplayObject& owner, const Matrix& m, double alpha);
void drawPicture(FrameContext& f, const std::shared_ptr<BitmapData>& picture, bool smooth, const Matrix& m,
                 double alpha);
// Shows a layer raster made at the size that the matrix shows it at.
void drawLayer(FrameContext& f, const RasterPtr& layer, DisplayObject& owner, const Matrix& m, double alpha);
// Shows a layer made in the target's orientation (the matrix's own), moved to where the matrix puts it.
void drawTurnedLayer(FrameContext& f, const RasterPtr& layer, const Matrix& m, double alpha);
// Whether the object's angle on the target changed within the last moments; notes a new angle.
bool turns(FrameContext& f, DisplayObject& owner, const Matrix& m);
// Shows a layer of the subtree made at a near size, while its size changes; false when there is none.
bool drawLayerStandIn(FrameContext& f, SourceKey layer, std::uint64_t version, const Matrix& m, double alpha);
// Whether the object's shown size has rested long enough to be rasterised afresh; notes a new size.
bool sizeRests(FrameContext& f, DisplayObject& owner, double sx, double sy);

}  // namespace rt
