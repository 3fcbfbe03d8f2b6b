#include "runtime/render_steps.hpp"

#include <cstring>
#include <functional>

#include "runtime/render_glow.hpp"

namespace rt {
namespace {

bool sameSteps(const Steps& a, const Steps& b);

bool sameGroup(const StepGroup* a, const StepGroup* b) {
  if (!a || !b) return a == b;
  if (a->glow != b->glow || a->scaleX != b->scaleX || a->scaleY != b->scaleY || a->alpha != b->alpha)
    return false;
  if (a->mask.has_value() != b->mask.has_value()) return false;
  if (a->mask && !sameSteps(*a->mask, *b->mask)) return false;
  return sameSteps(a->content, b->content);
}

bool sameStep(const DrawStep& a, const DrawStep& b) {
  return a.pixels == b.pixels && a.stamp == b.stamp && a.toDevice == b.toDevice && a.alpha == b.alpha &&
         a.smooth == b.smooth && a.opaque == b.opaque && a.clip == b.clip && a.shapes == b.shapes &&
         sameGroup(a.group.get(), b.group.get());
}

bool sameSteps(const Steps& a, const Steps& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!sameStep(a[i], b[i])) return false;
  }
  return true;
}

void clipTo(cairo_t* cr, const Rect& r) {
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_clip(cr);
}

void clipToShapes(cairo_t* cr, const std::vector<ClipShape>& shapes) {
  for (const ClipShape& s : shapes) {
    cairo_move_to(cr, s.corners[0].x, s.corners[0].y);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr, s.corners[i].x, s.corners[i].y);
    cairo_close_path(cr);
    cairo_clip(cr);
  }
}

// Leaves only what lies outside the rectangle to be painted.
void clipOutside(cairo_t* cr, const Rect& r) {
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_rectangle(cr, -1e6, -1e6, 2e6, 2e6);  // the even-odd rule keeps the outer less the inner
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The part of a step's opaque pixels that is copied straight in, within the area.
Rect copiedPart(const DrawStep& s, const Rect& area) {
  if (!s.opaque || s.alpha < 1 || !s.shapes.empty() || s.group) return {};
  const Matrix& m = s.toDevice;
  if (m.a != 1 || m.d != 1 || m.b != 0 || m.c != 0) return {};
  return s.opaque->intersected(s.clip).intersected(area);
}

// Copies device pixels of the rectangle from the step's pixels into the target (whose device offset
// says where its memory starts, for a band of a larger target).
void copyPixels(cairo_surface_t* target, const DrawStep& s, const Rect& r) {
  cairo_surface_flush(target);
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  const int ox = static_cast<int>(offsetX), oy = static_cast<int>(offsetY);
  const int fromStride = cairo_image_surface_get_stride(s.pixels);
  const int toStride = cairo_image_surface_get_stride(target);
  const unsigned char* from = cairo_image_surface_get_data(s.pixels);
  unsigned char* to = cairo_image_surface_get_data(target);
  const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y), w = static_cast<int>(r.width);
  const int dx = static_cast<int>(s.toDevice.tx), dy = static_cast<int>(s.toDevice.ty);
  for (int row = y0; row < static_cast<int>(r.bottom()); ++row) {
    std::memcpy(to + static_cast<std::ptrdiff_t>(row + oy) * toStride + (x0 + ox) * 4,
                from + static_cast<std::ptrdiff_t>(row - dy) * fromStride + (x0 - dx) * 4,
                static_cast<std::size_t>(w) * 4);
  }
  cairo_surface_mark_dirty_rectangle(target, x0 + ox, y0 + oy, w, static_cast<int>(r.height));
}

}  // namespace

void flushSources(const Steps& steps) {
  for (const DrawStep& s : steps) {
    if (s.pixels) cairo_surface_flush(s.pixels);
    if (!s.group) continue;
    flushSources(s.group->content);
    if (s.group->mask) flushSources(*s.group->mask);
  }
}

namespace {

void paintPixels(cairo_t* cr, const DrawStep& s) {
  cairo_matrix_t m{s.toDevice.a, s.toDevice.b, s.toDevice.c, s.toDevice.d, s.toDevice.tx, s.toDevice.ty};
  cairo_transform(cr, &m);
  cairo_set_source_surface(cr, s.pixels, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), s.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  if (s.alpha >= 1) {
    cairo_paint(cr);
  } else {
    cairo_paint_with_alpha(cr, s.alpha);
  }
}

void glowOf(cairo_t* cr, cairo_pattern_t* pixels, const StepGroup& g) {
  cairo_surface_t* surface = nullptr;
  if (cairo_pattern_get_surface(pixels, &surface) != CAIRO_STATUS_SUCCESS) return;
  double ox = 0, oy = 0;
  cairo_surface_get_device_offset(surface, &ox, &oy);
  paintGlow(cr, surface, static_cast<int>(-ox), static_cast<int>(-oy), *g.glow, g.scaleX, g.scaleY, g.alpha);
}

// Composes the group within `area` (the context is clipped to it), then paints it where the context is
// clipped when `paintClip` is called.
void playGroup(cairo_t* cr, const StepGroup& g, const Rect& area, const std::function<void()>& paintClip) {
  cairo_push_group(cr);
  play(cr, nullptr, g.content, area);
  cairo_pattern_t* pixels = cairo_pop_group(cr);
  cairo_pattern_t* coverage = nullptr;
  if (g.mask) {
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    play(cr, nullptr, *g.mask, area);
    coverage = cairo_pop_group(cr);
  }
  paintClip();
  if (g.glow && !g.glow->inner) glowOf(cr, pixels, g);
  if (coverage && g.alpha < 1) {
    cairo_push_group(cr);
    cairo_set_source(cr, pixels);
    cairo_mask(cr, coverage);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, g.alpha);
  } else if (coverage) {
    cairo_set_source(cr, pixels);
    cairo_mask(cr, coverage);
  } else {
    cairo_set_source(cr, pixels);
    cairo_paint_with_alpha(cr, g.alpha);
  }
  if (g.glow && g.glow->inner) glowOf(cr, pixels, g);
  if (coverage) cairo_pattern_destroy(coverage);
  cairo_pattern_destroy(pixels);
}

void playStep(cairo_t* cr, cairo_surface_t* target, const DrawStep& s, const Rect& area) {
  Rect seen = s.bounds.intersected(area);
  if (seen.empty()) return;
  Rect copied = target ? copiedPart(s, seen) : Rect{};
  if (!copied.empty()) {
    copyPixels(target, s, copied);
    if (copied == seen) return;  // nothing else of it shows
  }
  cairo_save(cr);
  auto clipToSeen = [&] {
    clipTo(cr, seen);
    clipToShapes(cr, s.shapes);
    if (!copied.empty()) clipOutside(cr, copied);
  };
  if (s.group && s.group->composed) {
    clipToSeen();
    cairo_set_source_surface(cr, s.group->composed.get(), s.bounds.x, s.bounds.y);
    cairo_paint(cr);
  } else if (s.group && s.group->glow) {
    // A glow spreads from all of the group: it is composed whole, and painted where it is seen.
    clipTo(cr, s.bounds);
    playGroup(cr, *s.group, s.bounds, [&] {
      cairo_reset_clip(cr);
      clipToSeen();
    });
  } else if (s.group) {
    clipToSeen();
    playGroup(cr, *s.group, seen, [] {});
  } else {
    clipToSeen();
    paintPixels(cr, s);
  }
  cairo_restore(cr);
}

}  // namespace

Rect damageBetween(const Steps& before, const Steps& now) {
  Rect damage;
  std::size_t common = std::min(before.size(), now.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (!sameStep(before[i], now[i])) damage = damage.united(before[i].bounds).united(now[i].bounds);
  }
  for (std::size_t i = common; i < before.size(); ++i) damage = damage.united(before[i].bounds);
  for (std::size_t i = common; i < now.size(); ++i) damage = damage.united(now[i].bounds);
  return damage;
}

void carryComposedGroups(const Steps& before, Steps& now) {
  std::size_t common = std::min(before.size(), now.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (!now[i].group || !sameStep(before[i], now[i])) continue;
    now[i].group->steady = true;
    now[i].group->composed = before[i].group->composed;
  }
}

void composeGroupsWhole(const Steps& steps, const Rect& area) {
  for (const DrawStep& s : steps) {
    if (!s.group || s.group->composed || s.bounds.intersected(area).empty()) continue;
    if (!s.group->steady && !s.group->glow) continue;
    const int x = static_cast<int>(s.bounds.x), y = static_cast<int>(s.bounds.y);
    cairo_surface_t* pixels = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(s.bounds.width), static_cast<int>(s.bounds.height));
    cairo_surface_set_device_offset(pixels, -x, -y);
    cairo_t* cr = cairo_create(pixels);
    clipTo(cr, s.bounds);
    playGroup(cr, *s.group, s.bounds, [] {});
    cairo_destroy(cr);
    cairo_surface_flush(pixels);
    cairo_surface_set_device_offset(pixels, 0, 0);
    s.group->composed.reset(pixels, cairo_surface_destroy);
  }
}

bool coversOpaquely(const Steps& steps, const Rect& area) {
  return !steps.empty() && copiedPart(steps.front(), area) == area;
}

void play(cairo_t* cr, cairo_surface_t* target, const Steps& steps, const Rect& area) {
  for (const DrawStep& s : steps) playStep(cr, target, s, area);
}

}  // namespace rt
