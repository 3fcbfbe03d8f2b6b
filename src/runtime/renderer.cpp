#include "runtime/renderer.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/clip.hpp"
#include "runtime/render_bands.hpp"
#include "runtime/render_glow.hpp"
#include "runtime/render_late.hpp"
#include "runtime/render_layer.hpp"
#include "runtime/render_raster.hpp"
#include "runtime/render_steps.hpp"
#include "runtime/render_tiles.hpp"
#include "runtime/renderer_state.hpp"
#include "runtime/runtime.hpp"
#include "runtime/svg.hpp"
#include "runtime/text.hpp"

namespace rt {
namespace {

// Drawings larger than this many times the target's pixels are rasterised only where they can be seen.
constexpr double kWholeRasterTargets = 6;
// Drawings of the art larger than this many times the target's pixels show from tiles of what is seen,
// and subtrees larger than that are drawn child by child rather than made into one layer of them all. A
// backdrop just the screen's size is all seen, and stays one raster.
constexpr double kTiledTargets = 1.25;
// Containers with at least this many drawings below them are shown from a layer while they only move.
constexpr int kLayerLeaves = 4;
// A container that moved within this long is still shown from a layer once it rests.
constexpr double kLayerAfterMoveMs = 1000;
// Frames that change at least this many device pixels are composed in bands, side by side.
constexpr double kBandedPixels = 256 * 1024;
// A layer is composed at most this many times the target's pixels a frame (and some rows at least).
constexpr double kLayerTargetsPerFrame = 1;
constexpr int kLeastLayerRows = 32;
// Drawings coming to rest are rasterised afresh up to this many times the target's pixels a frame.
constexpr double kRasterTargetsPerFrame = 0.25;

Rect roundedOut(const Rect& r) {
  double x0 = std::floor(r.x), y0 = std::floor(r.y);
  return {x0, y0, std::ceil(r.right()) - x0, std::ceil(r.bottom()) - y0};
}

Rect grown(const Rect& r, double by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

void paintColour(cairo_t* cr, const Rect& area, std::uint32_t argb) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                        (argb & 0xff) / 255.0, (argb >> 24) / 255.0);
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Plays the steps within a band of rows, through a surface of its own over those rows of the target.
void playBand(cairo_surface_t* target, const Steps& steps, const Rect& band,
              std::optional<std::uint32_t> clear) {
  if (band.empty()) return;
  int y0 = static_cast<int>(band.y);
  drawOnRows(target, y0, y0 + static_cast<int>(band.height), [&](cairo_t* cr, cairo_surface_t* rows) {
    if (clear && !coversOpaquely(steps, band)) paintColour(cr, band, *clear);
    rt::play(cr, rows, steps, band);
  });
}

// The rows at which the area is cut into that many bands, top and bottom included: bands that cost
// alike, so that a band of filtered sparkles does not keep the others waiting.
std::vector<int> bandCuts(const Steps& steps, const Rect& area, int bands) {
  const int top = static_cast<int>(area.y), rows = static_cast<int>(area.height);
  std::vector<int> cuts{top};
  if (bands > 1) {
    std::vector<double> costs = rowCosts(steps, area);
    double total = 0;
    for (double c : costs) total += c;
    double sum = 0;
    for (int row = 0; row < rows && static_cast<int>(cuts.size()) < bands; ++row) {
      sum += costs[static_cast<std::size_t>(row)];
      while (static_cast<int>(cuts.size()) < bands && sum >= total * static_cast<int>(cuts.size()) / bands)
        cuts.push_back(top + row + 1);
    }
  }
  cuts.resize(static_cast<std::size_t>(bands), top + rows);
  cuts.push_back(top + rows);
  return cuts;
}

// Plays the steps within the area of the target, in bands side by side when the area is large.
void playBanded(BandWorkers& workers, cairo_surface_t* target, const Steps& steps, const Rect& area,
                std::optional<std::uint32_t> clear) {
  flushSources(steps);
  composeGroupsWhole(steps, area);
  cairo_surface_flush(target);
  int bands = area.width * area.height >= kBandedPixels ? workers.bands() : 1;
  std::vector<int> cuts = bandCuts(steps, area, bands);
  workers.run(bands, [&](int i) {
    playBand(target, steps,
             area.intersected({area.x, double(cuts[i]), area.width, double(cuts[i + 1] - cuts[i])}), clear);
  });
  cairo_surface_mark_dirty(target);
}

// Walks the display tree and records the drawing steps of what shows: leaves through the raster cache,
// groups where opacity, masks or glows need the children composed first.
class Walk {
 public:
  Walk(FrameContext& f, DisplayObject& root, const Matrix& base)
      : f_(f), base_(base), fromStage_(root.stageMatrix().inverted()) {}

  void object(DisplayObject& o, const Matrix& parent, double alpha, bool isRoot) {
    Matrix m = parent;
    DisplayObject* mask = nullptr;
    if (!isRoot) {
      if (!o.visible() || o.maskedObject()) return;  // masks are drawn nowhere of their own
      m = parent * o.localMatrix();
      alpha *= o.alpha();
      mask = o.mask();
    }
    if (alpha <= 0) return;
    Rect savedClip = f_.clip;
    std::size_t savedShapes = f_.shapes.size();
    if (o.scrollRect()) clipToWindow(m, *o.scrollRect());
    if (mask) f_.clip = f_.clip.intersected(roundedOut(maskMatrix(*mask).apply(mask->contentBounds())));
    if (!f_.clip.empty()) {
      if (mask || o.glow() || (alpha < 1 && overlapping(o))) {
        group(o, m, alpha, mask);
      } else {
        content(o, m, alpha, !isRoot);
      }
    }
    f_.clip = savedClip;
    f_.shapes.resize(savedShapes);
  }

  // Records what the object holds (its own drawing and its children), without its place or look.
  void contentOf(DisplayObject& o, const Matrix& m) { content(o, m, 1, false); }

 private:
  // Where the matrix keeps axes, the window's edges snap to whole pixels; else it clips along its sides.
  void clipToWindow(const Matrix& m, const Rect& window) {
    Rect r = m.apply(window);
    if (m.axisAligned()) {
      r = Rect{std::round(r.x), std::round(r.y), std::round(r.right()) - std::round(r.x),
               std::round(r.bottom()) - std::round(r.y)};
      f_.clip = f_.clip.intersected(r);
      return;
    }
    f_.shapes.push_back(
        {{m.apply(Point{window.x, window.y}), m.apply(Point{window.right(), window.y}),
          m.apply(Point{window.right(), window.bottom()}), m.apply(Point{window.x, window.bottom()})}});
    f_.clip = f_.clip.intersected(roundedOut(r));
  }

  // From a mask's own coordinates to the target, wherever the mask sits in the tree.
  Matrix maskMatrix(const DisplayObject& mask) const { return base_ * fromStage_ * mask.stageMatrix(); }

  // Whether more than one drawn part lies in the object, so that fading each alone would differ from
  // fading them together.
  static bool overlapping(DisplayObject& o) {
    auto* box = dynamic_cast<Container*>(&o);
    if (!box) return false;
    int parts = 0;
    if (auto* clip = dynamic_cast<Clip*>(box); clip && !clip->graphics().empty()) ++parts;
    for (const DisplayPtr& child : box->children()) {
      if (child->visible() && !child->maskedObject() && ++parts > 1) return true;
    }
    return false;
  }

  // Records the object composed alone, to be painted with its glow, through its mask, at its opacity.
  void group(DisplayObject& o, const Matrix& m, double alpha, DisplayObject* mask) {
    double reach = o.glow() ? glowReach(*o.glow(), m.scaleX(), m.scaleY()) : 0;
    Rect area = roundedOut(grown(m.apply(drawnBounds(o)), reach)).intersected(f_.clip);
    if (area.empty()) return;
    auto g = std::make_unique<StepGroup>();
    g->glow = o.glow();
    g->scaleX = m.scaleX();
    g->scaleY = m.scaleY();
    g->alpha = alpha;
    Steps* outer = f_.steps;
    Rect outerClip = f_.clip;
    f_.clip = area;
    f_.steps = &g->content;
    content(o, m, 1, true);
    if (mask) {
      f_.steps = &g->mask.emplace();
      content(*mask, maskMatrix(*mask), 1, true);
    }
    f_.steps = outer;
    f_.clip = outerClip;
    DrawStep step;
    step.clip = step.bounds = area;
    step.shapes = f_.shapes;
    step.group = std::move(g);
    f_.steps->push_back(std::move(step));
  }

  void content(DisplayObject& o, const Matrix& m, double alpha, bool mayLayer) {
    if (auto* shape = dynamic_cast<SvgShape*>(&o)) {
      const SvgPiece* piece = &shape->piece();
      piece->noteShown();
      drawCached(
          f_, {{RasterKind::Svg, piece->id()}, 0, piece->bounds(), [piece](cairo_t* cr) { piece->draw(cr); }},
          o, m, alpha);
    } else if (auto* text = dynamic_cast<TextField*>(&o)) {
      drawCached(f_,
                 {{RasterKind::Text, text->id()},
                  text->version(),
                  text->contentBounds(),
                  [text](cairo_t* cr) { text->draw(cr); }},
                 o, m, alpha);
    } else if (auto* bitmap = dynamic_cast<Bitmap*>(&o)) {
      if (bitmap->bitmapData()) drawPicture(f_, bitmap->bitmapData(), bitmap->smoothing(), m, alpha);
    }
    auto* box = dynamic_cast<Container*>(&o);
    if (box && mayLayer && layer(*box, m, alpha)) return;
    if (auto* clip = dynamic_cast<Clip*>(&o); clip && !clip->graphics().empty()) {
      const Graphics& g = clip->graphics();
      Drawable d{{RasterKind::Graphics, g.id()}, g.version(), g.bounds(), nullptr, &g};
      drawCached(f_, d, o, m, alpha);
    }
    if (box) {
      for (const DisplayPtr& child : box->children()) object(*child, m, alpha, false);
    }
  }

  // Shows a container whose children have not changed since the last frame, but which itself moved, from
  // one raster of them all, made when it is first needed; false when it is drawn child by child instead.
  // (A container that neither changed nor moved is not composed again at all.)
  bool layer(Container& box, const Matrix& m, double alpha) {
    RenderState* st = box.renderState();
    if (!f_.layers || !st || st->leaves < kLayerLeaves || st->signature != st->previousSignature)
      return false;
    bool moved = st->shownMatrix && *st->shownMatrix != m;
    st->shownMatrix = m;
    if (moved) st->movedAtMs = f_.nowMs;
    // What moved a moment ago is likely to move again (a zoom that goes back): its layer is made once it
    // rests, so that the next move can scale it.
    bool movedLately = moved || f_.nowMs - st->movedAtMs < kLayerAfterMoveMs;
    double sx = RasterCache::quantised(m.scaleX()), sy = RasterCache::quantised(m.scaleY());
    // A turned container whose angle rests shows from a layer made in the target's orientation, which
    // lands pixel for pixel while it only moves; one still turning shows its layer turned, unfiltered.
    bool turned = !m.axisAligned() && !turns(f_, box, m);
    SourceKey key{RasterKind::Layer, st->id};
    SourceKey madeKey{turned ? RasterKind::TurnedLayer : RasterKind::Layer, st->id};
    Matrix orientation = turned ? linearPart(m) : Matrix{};
    RasterPtr made = f_.cache.find(madeKey, sx, sy);
    if (made && made->orientation != orientation) made = nullptr;
    if (!movedLately && !(made && made->version == st->signature)) return false;
    if (!sizeRests(f_, box, sx, sy)) {
      // While the size changes, a layer of a near size is scaled; none is made.
      if (!drawLayerStandIn(f_, key, st->signature, m, alpha)) return false;
      ++f_.stats.layered;
      return true;
    }
    RasterPtr r = made;
    if (!r || r->version != st->signature) {
      if (turned) f_.cache.drop(madeKey);  // a layer turned otherwise is of no more use
      r = makeLayer(box, turned ? orientation : Matrix::scaling(sx, sy), madeKey, sx, sy, st->signature);
      if (!r) return false;
    }
    keepLeavesInUse(st->id, r);
    if (turned) {
      drawTurnedLayer(f_, r, m, alpha);
    } else {
      drawLayer(f_, r, box, m, alpha);
    }
    ++f_.stats.layered;
    return true;
  }

  static Matrix linearPart(const Matrix& m) { return {m.a, m.b, m.c, m.d, 0, 0}; }

  void keepLeavesInUse(std::uint64_t layerId, const RasterPtr& layer) {
    if (!f_.layerLeaves) return;
    auto it = f_.layerLeaves->find(layerId);
    if (it == f_.layerLeaves->end() || it->second.layer.lock() != layer) return;
    for (const CachedUse& use : it->second.uses) f_.cache.find(use.source, use.sx, use.sy);
  }

  static void noteLeaves(LayerLeavesMap* leaves, std::uint64_t layerId, const RasterPtr& layer,
                         std::vector<CachedUse> uses) {
    if (!leaves) return;
    std::erase_if(*leaves, [](const auto& entry) { return entry.second.layer.expired(); });
    (*leaves)[layerId] = {layer, std::move(uses)};
  }

  // Composes the subtree under `shape` (its scale, and its turn for a turned layer) into a raster
  // holding all of it.
  RasterPtr makeLayer(Container& box, const Matrix& shape, SourceKey key, double sx, double sy,
                      std::uint64_t signature) {
    Rect b = drawnBounds(box);
    if (b.empty()) return nullptr;
    Rect shaped = shape.apply(b);
    int x0 = static_cast<int>(std::floor(shaped.x)) - 1, y0 = static_cast<int>(std::floor(shaped.y)) - 1;
    int x1 = static_cast<int>(std::ceil(shaped.right())) + 1,
        y1 = static_cast<int>(std::ceil(shaped.bottom())) + 1;
    if (double(x1 - x0) * double(y1 - y0) > std::min(f_.tiledPixels, f_.maxWholePixels)) return nullptr;
    PendingRaster* partial = pendingRaster(*f_.pending, key, signature, x0, y0, x1 - x0, y1 - y0, sx, sy);
    if (!partial) return nullptr;
    RasterPtr r = partial->raster;
    Steps steps;
    Rect all{0, 0, double(r->width), double(r->height)};
    FrameContext inner(f_.cache, f_.stats, &steps, all, f_.maxWholePixels);
    inner.tiledPixels = f_.tiledPixels;
    inner.exact = f_.exact;
    inner.smoothing = f_.smoothing;
    inner.nowMs = f_.nowMs;
    inner.rasterBudget = f_.rasterBudget;
    inner.pending = f_.pending;
    inner.workers = f_.workers;
    inner.recordings = f_.recordings;
    std::vector<CachedUse> uses;
    inner.uses = &uses;
    inner.layers = false;  // layers within layers would only hold the same pixels twice
    inner.deferNew = !f_.exact;
    inner.turnsRest = true;  // made once the container's angle rested
    Matrix base = Matrix::translation(-x0, -y0) * shape;
    Walk(inner, box, base).contentOf(box, base);
    f_.rasterBudget = inner.rasterBudget;
    if (inner.settling) return nullptr;  // a part showed at another size: not worth keeping
    // A large layer is composed a band of rows a frame, its subtree drawn child by child meanwhile.
    int rows = std::max(kLeastLayerRows, static_cast<int>(kLayerTargetsPerFrame * f_.clip.width *
                                                          f_.clip.height / std::max(1, r->width)));
    int to = std::min(r->height, partial->rowsPainted + rows);
    Rect band{0, double(partial->rowsPainted), double(r->width), double(to - partial->rowsPainted)};
    // The layer may show drawings that this frame met before it, still waiting to be painted.
    if (f_.paintLater) paintSideBySide(*f_.workers, *f_.paintLater);
    playBanded(*f_.workers, r->surface, steps, band, std::nullopt);
    r->findOpaqueRows(partial->rowsPainted, to);  // a band at a time, like the painting
    partial->rowsPainted = to;
    if (to < r->height) return nullptr;
    std::erase_if(*f_.pending, [&](const PendingRaster& p) { return p.raster == r; });
    r->findOpaqueArea();  // a layer that is a whole backdrop is copied, not blended
    r->version = signature;
    r->stamp = Raster::nextStamp();
    if (key.kind == RasterKind::TurnedLayer) r->orientation = shape;
    f_.cache.put(key, r);
    noteLeaves(f_.layerLeaves, key.id, r, std::move(uses));
    return r;
  }

  FrameContext& f_;
  Matrix base_;
  Matrix fromStage_;
};

}  // namespace

struct Renderer::Impl {
  RasterCache cache;
  RenderStats stats;
  bool settling = false;
  // The last frame drawn onto a target, to compose only what changed in the next one.
  struct Shown {
    std::uint64_t target = 0, version = 0;
    std::optional<std::uint32_t> clear;
    Steps steps;
  };
  std::optional<Shown> shown;
  std::vector<PendingRaster> pending;  // large drawings being rasterised over several frames
  LayerLeavesMap layerLeaves;
  TileRecordings recordings;
  std::unique_ptr<BandWorkers> workers = std::make_unique<BandWorkers>(BandWorkers::helpersForThisMachine());

  bool fixedBudget = false;
  // Until a frame tells the target's size, the cache is sized for a phone's screen.
  static constexpr int kFirstWidth = 720, kFirstHeight = 1280;

  Impl() { cache.setBudget(budgetFor(kFirstWidth, kFirstHeight)); }

  // Records the steps of a frame or capture; returns whether something showed from a raster of another
  // size.
  bool record(DisplayObject& root, const BitmapData& target, const Matrix& matrix, bool exact, bool smoothing,
              Steps& steps) {
    Rect all{0, 0, double(target.width()), double(target.height())};
    FrameContext f(cache, stats, &steps, all, kWholeRasterTargets * all.width * all.height);
    f.tiledPixels = kTiledTargets * all.width * all.height;
    f.exact = exact || !Runtime::exists();
    f.smoothing = smoothing;
    f.nowMs = Runtime::exists() ? Runtime::current().now() : 0;
    f.workers = workers.get();
    f.recordings = &recordings;
    f.layerLeaves = &layerLeaves;
    f.layers = !exact;  // layers pay off over frames; a picture taken once draws child by child
    if (!exact) {
      f.rasterBudget = kRasterTargetsPerFrame * all.width * all.height;
      f.pending = &pending;
    }
    if (f.layers) noteSignatures(root);
    std::vector<LatePaint> late;
    f.paintLater = &late;
    Walk(f, root, matrix).object(root, matrix, 1, true);
    paintSideBySide(*workers, late);
    noteOpaqueAreas(steps, late);
    return f.settling;
  }

  void play(BitmapData& target, const Steps& steps, const Rect& area, std::optional<std::uint32_t> clear) {
    auto* surface = static_cast<cairo_surface_t*>(target.surface());
    playBanded(*workers, surface, steps, area, clear);
    ++stats.frames;
    stats.lastArea = area;
    stats.cacheBytes = cache.bytes();
    stats.cacheEntries = cache.entries();
  }

  void frame(DisplayObject& root, BitmapData& target, const Matrix& matrix,
             std::optional<std::uint32_t> clear) {
    std::size_t fitting = budgetFor(target.width(), target.height());
    if (!fixedBudget && fitting != cache.budget()) cache.setBudget(fitting);
    Steps steps;
    for (PendingRaster& p : pending) p.touched = false;
    SvgPiece::frameDrawn();
    settling = record(root, target, matrix, false, true, steps);
    cache.frameDone();
    recordings.frameDone(Runtime::exists() ? Runtime::current().now() : 0);
    std::erase_if(pending, [](const PendingRaster& p) { return !p.touched; });
    Rect all{0, 0, double(target.width()), double(target.height())};
    bool same =
        shown && shown->target == target.id() && shown->version == target.version() && shown->clear == clear;
    Rect area = same ? roundedOut(damageBetween(shown->steps, steps)).intersected(all) : all;
    if (same) carryComposedGroups(shown->steps, steps);
    play(target, steps, area, clear);
    letGoOfRasters(steps);
    shown = Shown{target.id(), target.version(), clear, std::move(steps)};
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

void Renderer::draw(DisplayObject& root, BitmapData& target, const Matrix& matrix, bool clearFirst,
                    std::uint32_t clearArgb) {
  std::optional<std::uint32_t> clear;
  if (clearFirst) clear = clearArgb;
  impl_->frame(root, target, matrix, clear);
}

void Renderer::capture(DisplayObject& root, BitmapData& target, const Matrix& matrix, bool smoothing) {
  Steps steps;
  impl_->record(root, target, matrix, true, smoothing, steps);
  impl_->play(target, steps, {0, 0, double(target.width()), double(target.height())}, std::nullopt);
  // Drawn over by the capture, the target shows something else than a frame the renderer remembers.
  if (impl_->shown && impl_->shown->target == target.id()) impl_->shown.reset();
}

bool Renderer::settling() const {
  return impl_->settling;
}

void Renderer::trim(bool all) {
  // What the screen shows stays: it would only be rasterised again, all at once, in the next frame.
  impl_->cache.shrinkTo(all ? 0 : impl_->cache.budget() / 2, !all);
  if (all) {
    impl_->shown.reset();  // it keeps the pictures and composed groups of the last frame alive
    impl_->pending.clear();
    impl_->layerLeaves.clear();
    impl_->recordings.clear();
  }
  impl_->stats.cacheBytes = impl_->cache.bytes();
  impl_->stats.cacheEntries = impl_->cache.entries();
}

std::size_t Renderer::budgetFor(int widthPx, int heightPx) {
  constexpr double bytesPerPixel = 4;
  return static_cast<std::size_t>(budgetScreens * bytesPerPixel * std::max(widthPx, 1) *
                                  std::max(heightPx, 1));
}

void Renderer::setBudget(std::size_t bytes) {
  impl_->fixedBudget = true;
  impl_->cache.setBudget(bytes);
  impl_->stats.cacheBytes = impl_->cache.bytes();
  impl_->stats.cacheEntries = impl_->cache.entries();
}

void Renderer::setHelpers(int helpers) {
  impl_->workers = std::make_unique<BandWorkers>(helpers);
}

const RenderStats& Renderer::stats() const {
  return impl_->stats;
}

}  // namespace rt
