#include "runtime/render_raster.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/render_bands.hpp"
#include "runtime/renderer_state.hpp"
#include "runtime/svg.hpp"

namespace rt {
namespace {

// A size unchanged for this long rests, and is rasterised exactly.
constexpr double kRestMs = 150;
// A raster of another size stands in for a changing size only within this ratio either way.
constexpr double kStandInRatio = 1.5;
// Partial rasters reach this many pixels beyond what is seen, so small moves need no new raster.
constexpr int kSeenMargin = 256;
// Paintings grow; their rasters get room for half their size again on every side (and some pixels).
constexpr double kGrowthShare = 0.5;
constexpr int kGrowthPixels = 64;
// Anti-aliased edges reach a pixel beyond the geometric bounds.
constexpr int kEdgePixels = 1;
// Matrix entries this close to whole numbers count as whole.
constexpr double kWhole = 1e-6;
// Scales below this show nothing.
constexpr double kSmallestScale = 1.0 / RasterCache::scaleSteps;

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

int clampInt(double v) {
  return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

Pixels pixelsOf(const Rect& local, double sx, double sy, int pad) {
  return {clampInt(std::floor(local.x * sx)) - pad, clampInt(std::floor(local.y * sy)) - pad,
          clampInt(std::ceil(local.right() * sx)) + pad, clampInt(std::ceil(local.bottom() * sy)) + pad};
}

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

// Paints into the raster in the drawing's own units.
void paintPixels(Raster& r, const std::function<void(cairo_t*)>& paint) {
  cairo_t* cr = cairo_create(r.surface);
  cairo_translate(cr, -r.x0, -r.y0);
  cairo_scale(cr, r.sx, r.sy);
  paint(cr);
  cairo_destroy(cr);
}

// Paints the drawing into the raster, or only into its rows [fromRow, toRow) when given.
void paintInto(Raster& r, const Drawable& d, bool clearFirst, std::optional<std::pair<int, int>> rows = {}) {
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
  if (d.graphics) {
    d.graphics->paint(cr, r.cursor);
  } else {
    d.paint(cr);
  }
  cairo_destroy(cr);
  r.version = d.version;
  r.stamp = Raster::nextStamp();
}

// The least rows a raster in progress gets a frame, so that it always moves on.
constexpr int kLeastRows = 16;

// Paints the next rows of a large drawing that came to rest, as many as the frame's budget allows; the
// finished raster, once its last rows are in.
RasterPtr paintInBands(FrameContext& f, const Drawable& d, double sx, double sy, const Pixels& at) {
  PendingRaster* it =
      pendingRaster(*f.pending, d.source, d.version, at.x0, at.y0, at.x1 - at.x0, at.y1 - at.y0, sx, sy);
  if (!it) return nullptr;
  Raster& r = *it->raster;
  int rows = std::max(kLeastRows, static_cast<int>(f.rasterBudget / r.width));
  int to = std::min(r.height, it->rowsPainted + rows);
  paintInto(r, d, false, std::pair{it->rowsPainted, to});
  f.rasterBudget -= double(to - it->rowsPainted) * r.width;
  it->rowsPainted = to;
  if (to < r.height) return nullptr;
  RasterPtr done = std::move(it->raster);
  std::erase_if(*f.pending, [](const PendingRaster& p) { return !p.raster; });
  done->findOpaqueArea();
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

// Whether the drawing may be painted on a worker: a piece of art, text or not. Its paint touches only the
// piece, which serialises its own calls; librsvg sets text through Pango's default font map, which Pango
// keeps one of per thread, over the process's one font configuration, so a worker finds the same fonts
// and sets the same glyphs as the game's thread. Text fields stay on the game's thread: their layouts
// belong to the fonts' one context there.
bool paintsAnywhere(const Drawable& d, const DisplayObject& owner) {
  return d.source.kind == RasterKind::Svg && dynamic_cast<const SvgShape*>(&owner) != nullptr;
}

RasterPtr rasterise(FrameContext& f, const Drawable& d, const DisplayObject& owner, double sx, double sy,
                    const Pixels& at) {
  auto r = std::make_shared<Raster>(at.x0, at.y0, at.x1 - at.x0, at.y1 - at.y0, sx, sy);
  if (cairo_surface_status(r->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
  if (f.paintLater && paintsAnywhere(d, owner)) {
    r->version = d.version;
    r->stamp = Raster::nextStamp();
    f.paintLater->push_back({r, d.paint});
    ++f.stats.rasterised;
    return r;
  }
  paintInto(*r, d, false);
  if (!d.graphics) r->findOpaqueArea();
  ++f.stats.rasterised;
  return r;
}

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
  if (!r || r->version != version) return nullptr;
  double rx = sx / r->sx, ry = sy / r->sy;
  auto within = [](double ratio) { return ratio <= kStandInRatio && ratio >= 1 / kStandInRatio; };
  if (!within(rx) || !within(ry)) return nullptr;
  if (seenLocal && !covers(*r, pixelsOf(*seenLocal, r->sx, r->sy, 0))) return nullptr;
  return r;
}

Rect roundedOut(const Rect& r) {
  double x0 = std::floor(r.x), y0 = std::floor(r.y);
  return {x0, y0, std::ceil(r.right()) - x0, std::ceil(r.bottom()) - y0};
}

// Records a step that paints pixels placed by `toDevice` (pixel space to device). Where they land pixel
// for pixel the translation snaps to whole pixels, no filtering is needed, and opaque pixels are copied.
void emit(FrameContext& f, cairo_surface_t* pixels, std::shared_ptr<const void> keep, std::uint64_t stamp,
          Matrix toDevice, double alpha, bool smooth, std::optional<Rect> opaqueArea = std::nullopt,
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
  if (step.bounds.empty()) return;
  if (opaqueRows && !opaqueRows->empty()) step.opaqueRows = opaqueRows;
  if (aligned && opaqueArea && toDevice.a == 1 && toDevice.d == 1) {
    step.opaque =
        Rect{opaqueArea->x + toDevice.tx, opaqueArea->y + toDevice.ty, opaqueArea->width, opaqueArea->height};
  }
  f.steps->push_back(std::move(step));
}

// Records a raster under the drawing's matrix. A raster made for this very size (`exact`) lands pixel
// for pixel where the matrix keeps axes, though its scale was rounded to a step.
void emitRaster(FrameContext& f, const RasterPtr& r, const Matrix& m, double alpha, bool exact,
                bool smooth = true) {
  Matrix toDevice = m * Matrix::scaling(1 / r->sx, 1 / r->sy) * Matrix::translation(r->x0, r->y0);
  std::optional<Rect> opaqueArea;
  if (exact && m.axisAligned()) {
    double a = m.a < 0 ? -1 : 1, d = m.d < 0 ? -1 : 1;
    toDevice = {a, 0, 0, d, m.tx + a * r->x0, m.ty + d * r->y0};
    if (r->hasOpaqueArea()) {
      opaqueArea = Rect{double(r->ox0), double(r->oy0), double(r->ox1 - r->ox0), double(r->oy1 - r->oy0)};
    }
  }
  // A raster of another size stands in only while the size changes, for a few frames: it is scaled
  // without filtering, which costs a fraction as much, as the stage's low quality allows.
  emit(f, r->surface, r, r->stamp, toDevice, alpha, exact && smooth, opaqueArea, &r->opaqueRows);
}

}  // namespace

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
      r = paintInBands(f, d, sx, sy, at);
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
  if (!r && (!rests || f.rasterBudget <= 0)) {
    if (RasterPtr near = standIn(f, d.source, d.version, sx, sy, seenLocal)) {
      f.settling = true;
      ++f.stats.scaled;
      emitRaster(f, near, m, alpha, false);
      return;
    }
  }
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
  emit(f, layer->surface, layer, layer->stamp, Matrix::translation(m.tx + layer->x0, m.ty + layer->y0), alpha,
       false, opaqueArea, &layer->opaqueRows);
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

void paintSideBySide(BandWorkers& workers, std::vector<LatePaint>& late) {
  std::vector<LatePaint*> waiting;
  for (LatePaint& p : late)
    if (!p.painted) waiting.push_back(&p);
  std::sort(waiting.begin(), waiting.end(), [](const LatePaint* a, const LatePaint* b) {
    return a->raster->width * a->raster->height > b->raster->width * b->raster->height;
  });
  workers.run(static_cast<int>(waiting.size()), [&](int i) {
    LatePaint& p = *waiting[static_cast<std::size_t>(i)];
    paintPixels(*p.raster, p.paint);
    p.raster->findOpaqueArea();
    p.painted = true;
  });
}

void noteOpaqueAreas(Steps& steps, const std::vector<LatePaint>& late) {
  if (late.empty()) return;
  for (DrawStep& step : steps) {
    if (step.group) {
      noteOpaqueAreas(step.group->content, late);
      if (step.group->mask) noteOpaqueAreas(*step.group->mask, late);
      continue;
    }
    // As emit() has it: a raster landing pixel for pixel, unflipped, copies its opaque pixels.
    const Matrix& m = step.toDevice;
    if (m.a != 1 || m.d != 1 || m.b != 0 || m.c != 0) continue;
    for (const LatePaint& p : late) {
      const Raster& r = *p.raster;
      if (step.keep.get() != &r || !r.hasOpaqueArea()) continue;
      step.opaque = Rect{r.ox0 + m.tx, r.oy0 + m.ty, double(r.ox1 - r.ox0), double(r.oy1 - r.oy0)};
    }
  }
}

}  // namespace rt
