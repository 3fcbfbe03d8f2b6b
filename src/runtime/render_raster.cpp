#include "runtime/render_raster.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "runtime/render_bands.hpp"
#include "runtime/render_pixels.hpp"
#include "runtime/render_tiles.hpp"
#include "runtime/renderer_state.hpp"
#include "runtime/svg.hpp"

namespace rt {
namespace {

// A size unchanged for this long rests, and is rasterised exactly.
constexpr double kRestMs = 150;
// Partial rasters reach this many pixels beyond what is seen, so small moves need no new raster.
constexpr int kSeenMargin = 256;
// Paintings grow; their rasters get room for half their size again on every side (and some pixels).
constexpr double kGrowthShare = 0.5;
constexpr int kGrowthPixels = 64;
// Matrix entries this close to whole numbers count as whole.
constexpr double kWhole = 1e-6;
// Scales below this show nothing.
constexpr double kSmallestScale = 1.0 / RasterCache::scaleSteps;

int clampInt(double v) {
  return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

bool withinRatio(double ratio) {
  return ratio <= kStandInRatio && ratio >= 1 / kStandInRatio;
}

}  // namespace

Pixels pixelsOf(const Rect& local, double sx, double sy, int pad) {
  return {clampInt(std::floor(local.x * sx)) - pad, clampInt(std::floor(local.y * sy)) - pad,
          clampInt(std::ceil(local.right() * sx)) + pad, clampInt(std::ceil(local.bottom() * sy)) + pad};
}

bool nearScale(double sx, double sy, double otherX, double otherY) {
  return withinRatio(sx / otherX) && withinRatio(sy / otherY);
}

void paintPixels(Raster& r, const std::function<void(cairo_t*)>& paint, bool clearFirst, Rows rows) {
  cairo_t* cr = cairo_create(r.surface);
  if (rows) {
    cairo_rectangle(cr, 0, rows->first, r.width, rows->second - rows->first);
    cairo_clip(cr);
  }
  if (clearFirst) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_translate(cr, -r.x0, -r.y0);
  cairo_scale(cr, r.sx, r.sy);
  paint(cr);
  cairo_destroy(cr);
}

namespace {

bool covers(const Raster& r, const Pixels& p) {
  return r.covers(p.x0, p.y0, p.x1, p.y1);
}

// Whether the size has rested long enough; notes a new size.
bool resting(DisplayObject& owner, double sx, double sy, double now) {
  RenderState& st = owner.renderState(true);
  bool first = st.shownScaleX == 0;
  if (st.shownScaleX != sx || st.shownScaleY != sy) {
    st.shownScaleX = sx, st.shownScaleY = sy;
    st.restingSince = now;
    return first;  // a drawing shown for the first time is drawn exactly
  }
  return now - st.restingSince >= kRestMs;
}

// Whether the drawing is turning on the target: its angle changed within the last moments. A turning
// picture is shown unfiltered, which costs a fraction as much as a filtered turn and, in motion, looks
// the same; once it rests it is filtered again.
bool turning(DisplayObject& owner, const Matrix& m, double now) {
  RenderState& st = owner.renderState(true);
  double angle = std::atan2(m.b, m.a);
  if (angle != st.shownAngle) {
    st.shownAngle = angle;
    st.turnedAt = now;
  }
  return now - st.turnedAt < kRestMs;
}

// Whether a turned drawing moved on the target within the last moments (a sparkle in flight); notes a
// new place.
bool movingTurned(FrameContext& f, DisplayObject& owner, const Matrix& m) {
  if (f.exact || f.turnsRest || m.axisAligned()) return false;
  RenderState& st = owner.renderState(true);
  Point at{m.tx, m.ty};
  if (st.shownPlace && *st.shownPlace != at) st.placedAt = f.nowMs;
  st.shownPlace = at;
  return f.nowMs - st.placedAt < kRestMs;
}

// Whether a turned drawing is to be shown unfiltered: while it turns or moves, where filtering costs
// many times as much and shows no better. Once it rests it is drawn again, filtered.
bool unfilteredInMotion(FrameContext& f, DisplayObject& owner, const Matrix& m) {
  if (m.axisAligned()) return false;
  bool turning = turns(f, owner, m), moving = movingTurned(f, owner, m);
  if (!turning && !moving) return false;
  f.settling = true;
  return true;
}

// Paints the drawing into the raster (a painting further from where it stopped), or only into the rows.
void paintInto(Raster& r, const Drawable& d, bool clearFirst, Rows rows = {}) {
  if (d.graphics) {
    paintPixels(
        r, [&](cairo_t* cr) { d.graphics->paint(cr, r.cursor); }, clearFirst, rows);
  } else {
    paintPixels(r, d.paint, clearFirst, rows);
  }
  r.version = d.version;
  r.stamp = Raster::nextStamp();
}

// Whether the drawing may be painted on a worker: a piece of art, text or not. Its paint touches only the
// piece, which serialises its own calls; librsvg sets text through Pango's default font map, which Pango
// keeps one of per thread, over the process's one font configuration, so a worker finds the same fonts
// and sets the same glyphs as the game's thread. Text fields stay on the game's thread: their layouts
// belong to the fonts' one context there.
bool paintsAnywhere(const Drawable& d, const DisplayObject& owner) {
  return d.source.kind == RasterKind::Svg && dynamic_cast<const SvgShape*>(&owner) != nullptr;
}

// A whole raster of a drawing of the art at least this large is painted in bands of rows side by side,
// each about this large, replaying recordings of the drawing as tiles do.
constexpr double kBandedRasterPixels = 1 << 20;
constexpr double kRasterBandPixels = 512 * 512;

// Hands the rows [from, to) of the raster to the band workers, in bands replaying recordings of the
// drawing; `completes` when they are its last.
void paintLaterInBands(FrameContext& f, const Drawable& d, const RasterPtr& r, int from, int to,
                       bool completes) {
  auto recording = f.recordings->of(d.source, d.version, r->sx, r->sy, f.nowMs, d.paint);
  int rows = std::max(1, static_cast<int>(kRasterBandPixels / r->width));
  for (int band = from; band < to; band += rows)
    f.paintLater->push_back(
        {r, d.paint, d.source.id, recording, std::pair{band, std::min(to, band + rows)}, completes});
}

// Hands the raster to the band workers, as one job or as bands of rows.
void paintLater(FrameContext& f, const Drawable& d, const RasterPtr& r) {
  double area = double(r->width) * r->height;
  if (d.recording || !f.recordings || area < kBandedRasterPixels) {
    f.paintLater->push_back({r, d.paint, d.source.id, d.recording});
    return;
  }
  paintLaterInBands(f, d, r, 0, r->height, true);
}

// The least rows a raster in progress gets a frame, so that it always moves on.
constexpr int kLeastRows = 16;

// Paints the next rows of a large drawing that came to rest, as many as the frame's budget allows (on the
// band workers, once the walk is done, for a drawing of the art); the finished raster, once its last
// rows are in.
RasterPtr paintInBands(FrameContext& f, const Drawable& d, const DisplayObject& owner, double sx, double sy,
                       const Pixels& at) {
  PendingRaster* it =
      pendingRaster(*f.pending, d.source, d.version, at.x0, at.y0, at.x1 - at.x0, at.y1 - at.y0, sx, sy);
  if (!it) return nullptr;
  Raster& r = *it->raster;
  int rows = std::max(kLeastRows, static_cast<int>(f.rasterBudget / r.width));
  int from = it->rowsPainted, to = std::min(r.height, from + rows);
  bool completes = to == r.height;
  if (f.paintLater && f.recordings && paintsAnywhere(d, owner)) {
    r.version = d.version;
    r.stamp = Raster::nextStamp();
    paintLaterInBands(f, d, it->raster, from, to, completes);
  } else {
    paintInto(r, d, false, std::pair{from, to});
    if (completes) r.findOpaqueArea();
  }
  f.rasterBudget -= double(to - from) * r.width;
  it->rowsPainted = to;
  if (!completes) return nullptr;
  RasterPtr done = std::move(it->raster);
  std::erase_if(*f.pending, [](const PendingRaster& p) { return !p.raster; });
  ++f.stats.rasterised;
  return done;
}

// Which pixels a new raster holds: all of the drawing when that is not too large, else what is seen
// and a margin. Paintings get room to grow.
Pixels allocation(const FrameContext& f, const Drawable& d, const Pixels& whole, const Pixels& seen) {
  Pixels want = whole;
  if (d.graphics) {
    want = whole.grown(static_cast<int>((whole.x1 - whole.x0) * kGrowthShare) + kGrowthPixels,
                       static_cast<int>((whole.y1 - whole.y0) * kGrowthShare) + kGrowthPixels);
  }
  if (want.area() <= f.maxWholePixels) return want;
  return want.meet(seen.grown(kSeenMargin, kSeenMargin));
}

}  // namespace

RasterPtr rasterise(FrameContext& f, const Drawable& d, const DisplayObject& owner, double sx, double sy,
                    const Pixels& at) {
  auto r = std::make_shared<Raster>(at.x0, at.y0, at.x1 - at.x0, at.y1 - at.y0, sx, sy);
  if (cairo_surface_status(r->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
  if (f.paintLater && paintsAnywhere(d, owner)) {
    r->version = d.version;
    r->stamp = Raster::nextStamp();
    paintLater(f, d, r);
    ++f.stats.rasterised;
    return r;
  }
  paintInto(*r, d, false);
  if (!d.graphics) r->findOpaqueArea();
  ++f.stats.rasterised;
  return r;
}

namespace {

// The cached raster at this scale, brought up to date where a painting only grew; null when there is
// none that serves.
RasterPtr current(FrameContext& f, const Drawable& d, double sx, double sy, const Pixels& seen) {
  RasterPtr r = f.cache.find(d.source, sx, sy);
  if (!r || !covers(*r, seen)) return nullptr;
  if (r->version == d.version) return r;
  if (!d.graphics) return nullptr;
  bool resumes = r->cursor.resumable && r->cursor.epoch == d.graphics->epoch();
  paintInto(*r, d, !resumes);
  return r;
}

// A raster of another size that can stand in while the size changes, holding what is seen (when given).
RasterPtr standIn(FrameContext& f, SourceKey source, std::uint64_t version, double sx, double sy,
                  std::optional<Rect> seenLocal) {
  RasterPtr r = f.cache.nearest(source, sx, sy);
  if (!r || r->version != version || !nearScale(sx, sy, r->sx, r->sy)) return nullptr;
  if (seenLocal && !covers(*r, pixelsOf(*seenLocal, r->sx, r->sy, 0))) return nullptr;
  return r;
}

Rect roundedOut(const Rect& r) {
  double x0 = std::floor(r.x), y0 = std::floor(r.y);
  return {x0, y0, std::ceil(r.right()) - x0, std::ceil(r.bottom()) - y0};
}

// Records a step that paints pixels placed by `toDevice` (pixel space to device). Where they land pixel
// for pixel the translation snaps to whole pixels, no filtering is needed, and opaque pixels are copied.
// The step, or null where nothing of it can be seen.
DrawStep* emit(FrameContext& f, cairo_surface_t* pixels, std::shared_ptr<const void> keep,
               std::uint64_t stamp, Matrix toDevice, double alpha, bool smooth,
               std::optional<Rect> opaqueArea = std::nullopt,
               const std::vector<RowSpan>* opaqueRows = nullptr) {
  bool aligned = std::abs(toDevice.b) < kWhole && std::abs(toDevice.c) < kWhole &&
                 std::abs(std::abs(toDevice.a) - 1) < kWhole && std::abs(std::abs(toDevice.d) - 1) < kWhole;
  if (aligned) {
    toDevice = {std::round(toDevice.a), 0, 0, std::round(toDevice.d), std::round(toDevice.tx),
                std::round(toDevice.ty)};
  }
  Rect placed{0, 0, double(cairo_image_surface_get_width(pixels)),
              double(cairo_image_surface_get_height(pixels))};
  DrawStep step;
  step.pixels = pixels;
  step.keep = std::move(keep);
  step.stamp = stamp;
  step.toDevice = toDevice;
  step.alpha = alpha;
  step.smooth = smooth && !aligned;
  step.clip = f.clip;
  step.shapes = f.shapes;
  step.bounds = roundedOut(toDevice.apply(placed)).intersected(f.clip);
  if (step.bounds.empty()) return nullptr;
  if (opaqueRows && !opaqueRows->empty()) step.opaqueRows = opaqueRows;
  if (aligned && opaqueArea && toDevice.a == 1 && toDevice.d == 1) {
    step.opaque =
        Rect{opaqueArea->x + toDevice.tx, opaqueArea->y + toDevice.ty, opaqueArea->width, opaqueArea->height};
  }
  return &f.steps->emplace_back(std::move(step));
}

}  // namespace

void emitRaster(FrameContext& f, const RasterPtr& r, const Matrix& m, double alpha, bool exact, bool smooth) {
  Matrix toDevice = m * Matrix::scaling(1 / r->sx, 1 / r->sy) * Matrix::translation(r->x0, r->y0);
  std::optional<Rect> opaqueArea;
  if (exact && m.axisAligned()) {
    // The drawing's origin snaps to a whole pixel, and its rasters (the tiles of a large one) lie whole
    // pixels from it, so that tiles side by side meet without a gap or overlap.
    double a = m.a < 0 ? -1 : 1, d = m.d < 0 ? -1 : 1;
    toDevice = {a, 0, 0, d, std::round(m.tx) + a * r->x0, std::round(m.ty) + d * r->y0};
    if (r->hasOpaqueArea()) {
      opaqueArea = Rect{double(r->ox0), double(r->oy0), double(r->ox1 - r->ox0), double(r->oy1 - r->oy0)};
    }
  }
  // A raster of another size stands in only while the size changes, for a few frames: it is scaled
  // without filtering, which costs a fraction as much, as the stage's low quality allows.
  DrawStep* step =
      emit(f, r->surface, r, r->stamp, toDevice, alpha, exact && smooth, opaqueArea, &r->opaqueRows);
  if (step) step->stampTells = true;  // a raster's stamp is new whenever it is painted
}

bool drawStandIn(FrameContext& f, const Drawable& d, DisplayObject& owner, const Matrix& m, double alpha,
                 const Rect& seenLocal, double sx, double sy) {
  if (RasterPtr near = standIn(f, d.source, d.version, sx, sy, seenLocal)) {
    f.settling = true;
    ++f.stats.scaled;
    emitRaster(f, near, m, alpha, false);
    return true;
  }
  return d.source.kind == RasterKind::Svg && drawTileStandIn(f, d, owner, m, alpha, seenLocal, sx, sy);
}

PendingRaster* pendingRaster(std::vector<PendingRaster>& pending, SourceKey source, std::uint64_t version,
                             int x0, int y0, int width, int height, double sx, double sy) {
  auto it = std::find_if(pending.begin(), pending.end(),
                         [&](const PendingRaster& p) { return p.source == source; });
  if (it != pending.end()) {
    const Raster& r = *it->raster;
    if (it->version == version && r.x0 == x0 && r.y0 == y0 && r.width == width && r.height == height &&
        r.sx == sx && r.sy == sy) {
      it->touched = true;
      return &*it;
    }
    pending.erase(it);  // the drawing changed, or its size did, before it was done
  }
  auto r = std::make_shared<Raster>(x0, y0, width, height, sx, sy);
  if (cairo_surface_status(r->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
  pending.push_back({source, version, std::move(r), 0});
  return &pending.back();
}

void drawCached(FrameContext& f, const Drawable& d, DisplayObject& owner, const Matrix& m, double alpha) {
  if (d.bounds.empty()) return;
  Rect device = m.apply(d.bounds);
  if (!device.intersects(f.clip)) return;
  double sx = RasterCache::quantised(m.scaleX()), sy = RasterCache::quantised(m.scaleY());
  if (sx < kSmallestScale || sy < kSmallestScale) return;
  Rect seenLocal = m.inverted().apply(f.clip).intersected(d.bounds);
  if (showsInTiles(f, d, m, sx, sy)) {
    drawTiled(f, d, owner, m, alpha, seenLocal, sx, sy);
    return;
  }
  Pixels wholeRect = pixelsOf(d.bounds, sx, sy, kEdgePixels);
  Pixels seen = wholeRect.meet(pixelsOf(seenLocal, sx, sy, kEdgePixels));
  if (seen.empty()) return;
  bool rests = sizeRests(f, owner, sx, sy);
  RasterPtr r = current(f, d, sx, sy, seen);
  Pixels at = allocation(f, d, wholeRect, seen);
  // A large drawing coming to rest is painted over several frames while a raster of a near size stands in,
  // so that no one frame stalls on it.
  if (!r && rests && f.pending && !d.graphics && f.rasterBudget > 0 && at.area() > f.rasterBudget) {
    if (RasterPtr near = standIn(f, d.source, d.version, sx, sy, seenLocal)) {
      r = paintInBands(f, d, owner, sx, sy, at);
      if (!r) {
        f.settling = true;
        ++f.stats.scaled;
        emitRaster(f, near, m, alpha, false);
        return;
      }
      f.cache.dropOtherVersions(d.source, d.version);
      f.cache.put(d.source, r);
    }
  }
  // A size that changes shows a raster of a near size; so does one that came to rest once this frame
  // has rasterised its share, and it is rasterised in a later frame.
  if (!r && (!rests || f.rasterBudget <= 0) && drawStandIn(f, d, owner, m, alpha, seenLocal, sx, sy)) return;
  if (!r && f.deferNew && f.rasterBudget <= 0) {
    f.settling = true;
    return;
  }
  if (!r) {
    r = rasterise(f, d, owner, sx, sy, at);
    if (!r) return;
    f.rasterBudget -= at.area();
    f.cache.dropOtherVersions(d.source, d.version);  // rasters of an older drawing are of no more use
    f.cache.put(d.source, r);
  }
  if (f.uses) f.uses->push_back({d.source, sx, sy});
  emitRaster(f, r, m, alpha, true, !unfilteredInMotion(f, owner, m));
}

void drawPicture(FrameContext& f, const std::shared_ptr<BitmapData>& picture, bool smooth, const Matrix& m,
                 double alpha) {
  Rect box{0, 0, double(picture->width()), double(picture->height())};
  if (!m.apply(box).intersects(f.clip)) return;
  std::optional<Rect> opaqueArea;
  if (!picture->transparent()) opaqueArea = box;
  emit(f, static_cast<cairo_surface_t*>(picture->surface()), picture, picture->version(), m, alpha,
       smooth && f.smoothing, opaqueArea);
}

void drawLayer(FrameContext& f, const RasterPtr& layer, DisplayObject& owner, const Matrix& m, double alpha) {
  emitRaster(f, layer, m, alpha, true, m.axisAligned() || !turns(f, owner, m));
}

void drawTurnedLayer(FrameContext& f, const RasterPtr& layer, const Matrix& m, double alpha) {
  std::optional<Rect> opaqueArea;
  if (layer->hasOpaqueArea()) {
    opaqueArea = Rect{double(layer->ox0), double(layer->oy0), double(layer->ox1 - layer->ox0),
                      double(layer->oy1 - layer->oy0)};
  }
  DrawStep* step =
      emit(f, layer->surface, layer, layer->stamp, Matrix::translation(m.tx + layer->x0, m.ty + layer->y0),
           alpha, false, opaqueArea, &layer->opaqueRows);
  if (step) step->stampTells = true;
}

bool turns(FrameContext& f, DisplayObject& owner, const Matrix& m) {
  return !f.exact && !f.turnsRest && turning(owner, m, f.nowMs);
}

bool drawLayerStandIn(FrameContext& f, SourceKey layer, std::uint64_t version, const Matrix& m,
                      double alpha) {
  RasterPtr near = standIn(f, layer, version, RasterCache::quantised(m.scaleX()),
                           RasterCache::quantised(m.scaleY()), std::nullopt);
  if (!near) return false;
  f.settling = true;
  ++f.stats.scaled;
  emitRaster(f, near, m, alpha, false);
  return true;
}

bool sizeRests(FrameContext& f, DisplayObject& owner, double sx, double sy) {
  return f.exact || resting(owner, sx, sy, f.nowMs);
}

}  // namespace rt
