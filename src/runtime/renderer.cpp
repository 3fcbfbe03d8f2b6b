#include "runtime/renderer.hpp"

#include <cairo.h>

#include <cmath>
#include <optional>

#include "runtime/clip.hpp"
#include "runtime/render_glow.hpp"
#include "runtime/render_raster.hpp"
#include "runtime/runtime.hpp"
#include "runtime/svg.hpp"
#include "runtime/text.hpp"

namespace rt {
namespace {

// Drawings larger than this many times the target's pixels are rasterised only where they can be seen.
constexpr double kWholeRasterTargets = 4;

Rect roundedOut(const Rect& r) {
  double x0 = std::floor(r.x), y0 = std::floor(r.y);
  return {x0, y0, std::ceil(r.right()) - x0, std::ceil(r.bottom()) - y0};
}

Rect grown(const Rect& r, double by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

void clipTo(cairo_t* cr, const Rect& r) {
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_clip(cr);
}

// Walks the display tree, drawing what shows: leaves through the raster cache, groups where opacity,
// masks or glows need the children composed first.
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
    cairo_save(f_.cr);
    if (o.scrollRect()) clipToWindow(m, *o.scrollRect());
    if (mask) f_.clip = f_.clip.intersected(roundedOut(maskMatrix(*mask).apply(mask->contentBounds())));
    if (!f_.clip.empty()) {
      if (mask || o.glow() || (alpha < 1 && overlapping(o))) {
        group(o, m, alpha, mask);
      } else {
        content(o, m, alpha);
      }
    }
    cairo_restore(f_.cr);
    f_.clip = savedClip;
  }

 private:
  // Where the matrix keeps axes, the window's edges snap to whole pixels; else it clips along its sides.
  void clipToWindow(const Matrix& m, const Rect& window) {
    if (m.axisAligned()) {
      Rect r = m.apply(window);
      r = Rect{std::round(r.x), std::round(r.y), std::round(r.right()) - std::round(r.x),
               std::round(r.bottom()) - std::round(r.y)};
      clipTo(f_.cr, r);
      f_.clip = f_.clip.intersected(r);
      return;
    }
    Point corners[4] = {{window.x, window.y},
                        {window.right(), window.y},
                        {window.right(), window.bottom()},
                        {window.x, window.bottom()}};
    for (int i = 0; i < 4; ++i) {
      Point p = m.apply(corners[i]);
      i == 0 ? cairo_move_to(f_.cr, p.x, p.y) : cairo_line_to(f_.cr, p.x, p.y);
    }
    cairo_close_path(f_.cr);
    cairo_clip(f_.cr);
    f_.clip = f_.clip.intersected(roundedOut(m.apply(window)));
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

  // Composes the object alone, then paints it with its glow, through its mask, at its opacity.
  void group(DisplayObject& o, const Matrix& m, double alpha, DisplayObject* mask) {
    double reach = o.glow() ? glowReach(*o.glow(), m.scaleX(), m.scaleY()) : 0;
    Rect area = roundedOut(grown(m.apply(o.contentBounds()), reach)).intersected(f_.clip);
    if (area.empty()) return;
    cairo_t* cr = f_.cr;
    clipTo(cr, area);
    Rect outer = f_.clip;
    f_.clip = area;
    cairo_push_group(cr);
    content(o, m, 1);
    cairo_pattern_t* pixels = cairo_pop_group(cr);
    cairo_pattern_t* coverage = nullptr;
    if (mask) {
      cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
      content(*mask, maskMatrix(*mask), 1);
      coverage = cairo_pop_group(cr);
    }
    f_.clip = outer;
    if (o.glow() && !o.glow()->inner) glow(pixels, *o.glow(), m, alpha);
    cairo_set_source(cr, pixels);
    if (coverage && alpha < 1) {
      cairo_push_group(cr);
      cairo_set_source(cr, pixels);
      cairo_mask(cr, coverage);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, alpha);
    } else if (coverage) {
      cairo_mask(cr, coverage);
    } else {
      cairo_paint_with_alpha(cr, alpha);
    }
    if (o.glow() && o.glow()->inner) glow(pixels, *o.glow(), m, alpha);
    if (coverage) cairo_pattern_destroy(coverage);
    cairo_pattern_destroy(pixels);
  }

  void glow(cairo_pattern_t* pixels, const Glow& g, const Matrix& m, double alpha) {
    cairo_surface_t* surface = nullptr;
    if (cairo_pattern_get_surface(pixels, &surface) != CAIRO_STATUS_SUCCESS) return;
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(surface, &ox, &oy);
    paintGlow(f_.cr, surface, static_cast<int>(-ox), static_cast<int>(-oy), g, m.scaleX(), m.scaleY(), alpha);
  }

  void content(DisplayObject& o, const Matrix& m, double alpha) {
    if (auto* shape = dynamic_cast<SvgShape*>(&o)) {
      const SvgPiece* piece = &shape->piece();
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
      if (bitmap->bitmapData()) drawPicture(f_, *bitmap->bitmapData(), bitmap->smoothing(), m, alpha);
    }
    if (auto* clip = dynamic_cast<Clip*>(&o); clip && !clip->graphics().empty()) {
      const Graphics& g = clip->graphics();
      Drawable d{{RasterKind::Graphics, g.id()}, g.version(), g.bounds(), nullptr, &g};
      drawCached(f_, d, o, m, alpha);
    }
    if (auto* box = dynamic_cast<Container*>(&o)) {
      for (const DisplayPtr& child : box->children()) object(*child, m, alpha, false);
    }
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

  Impl() { cache.setBudget(defaultBudget); }

  // Draws one frame or capture; returns whether something showed from a raster of another size.
  bool render(DisplayObject& root, BitmapData& target, const Matrix& matrix,
              std::optional<std::uint32_t> clear, bool exact, bool smoothing) {
    auto* surface = static_cast<cairo_surface_t*>(target.surface());
    cairo_t* cr = cairo_create(surface);
    if (clear) {
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      std::uint32_t c = *clear;
      cairo_set_source_rgba(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0,
                            (c >> 24) / 255.0);
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    Rect all{0, 0, double(target.width()), double(target.height())};
    FrameContext f{cr, cache, stats, all, kWholeRasterTargets * all.width * all.height};
    f.exact = exact || !Runtime::exists();
    f.smoothing = smoothing;
    f.nowMs = Runtime::exists() ? Runtime::current().now() : 0;
    Walk(f, root, matrix).object(root, matrix, 1, true);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(surface);
    ++stats.frames;
    stats.cacheBytes = cache.bytes();
    stats.cacheEntries = cache.entries();
    return f.settling;
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

void Renderer::draw(DisplayObject& root, BitmapData& target, const Matrix& matrix, bool clearFirst,
                    std::uint32_t clearArgb) {
  std::optional<std::uint32_t> clear;
  if (clearFirst) clear = clearArgb;
  impl_->settling = impl_->render(root, target, matrix, clear, false, true);
}

void Renderer::capture(DisplayObject& root, BitmapData& target, const Matrix& matrix, bool smoothing) {
  impl_->render(root, target, matrix, std::nullopt, true, smoothing);
}

bool Renderer::settling() const {
  return impl_->settling;
}

void Renderer::trim(bool all) {
  impl_->cache.shrinkTo(all ? 0 : impl_->cache.budget() / 2);
  impl_->stats.cacheBytes = impl_->cache.bytes();
  impl_->stats.cacheEntries = impl_->cache.entries();
}

void Renderer::setBudget(std::size_t bytes) {
  impl_->cache.setBudget(bytes);
  impl_->stats.cacheBytes = impl_->cache.bytes();
  impl_->stats.cacheEntries = impl_->cache.entries();
}

const RenderStats& Renderer::stats() const {
  return impl_->stats;
}

}  // namespace rt
