#include "runtime/render_steps.hpp"

#include <algorithm>
#include <cmath>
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

// Where one large step, row by row, paints fully opaque pixels within the area: what lies beneath it
// there need not be painted, for it paints over all of that.
struct Cover {
  std::size_t index = 0;  // of the step
  int y0 = 0;
  std::vector<RowSpan> rows;  // device columns, per device row from y0
  RowSpan at(int y) const {
    auto i = static_cast<std::size_t>(y - y0);
    return y >= y0 && i < rows.size() ? rows[i] : RowSpan{};
  }
};

// A step that covers less than this share of the area is not worth looking at row by row.
constexpr double kLeastCover = 0.125;

// Whether the step's opaque runs can be found on the device: straight, unturned, unmirrored pixels.
bool mayCover(const DrawStep& s) {
  const Matrix& m = s.toDevice;
  return s.opaqueRows && s.pixels && !s.group && s.alpha >= 1 && s.shapes.empty() && m.b == 0 && m.c == 0 &&
         m.a > 0 && m.d > 0;
}

// The device columns of row y that show only opaque pixels of the step: every raster row and column that
// the device pixels sample (and, when filtered, their neighbours) lies within the rows' opaque runs.
RowSpan coveredColumns(const DrawStep& s, int y, const Rect& seen) {
  const Matrix& m = s.toDevice;
  const std::vector<RowSpan>& rows = *s.opaqueRows;
  const int reach = s.smooth ? 1 : 0;
  const int r0 = static_cast<int>(std::floor((y - m.ty) / m.d)) - reach;
  const int r1 = static_cast<int>(std::ceil((y + 1 - m.ty) / m.d)) - 1 + reach;
  if (r0 < 0 || r1 >= static_cast<int>(rows.size())) return {};
  RowSpan in = rows[static_cast<std::size_t>(r0)];
  for (int r = r0 + 1; r <= r1 && !in.empty(); ++r) {
    in.x0 = std::max(in.x0, rows[static_cast<std::size_t>(r)].x0);
    in.x1 = std::min(in.x1, rows[static_cast<std::size_t>(r)].x1);
  }
  if (in.x1 - in.x0 <= 2 * reach) return {};
  auto x0 = static_cast<int>(std::ceil(m.tx + m.a * (in.x0 + reach)));
  auto x1 = static_cast<int>(std::floor(m.tx + m.a * (in.x1 - reach)));
  return {std::max(x0, static_cast<int>(seen.x)), std::min(x1, static_cast<int>(seen.right()))};
}

// The largest step that may cover, over a step beneath it that is copied; none when there is no such.
std::optional<Cover> coverOf(const Steps& steps, const std::vector<Rect>& seen,
                             const std::vector<Rect>& copied, const Rect& area) {
  std::optional<std::size_t> best;
  bool copiedBelow = false;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    double size = seen[i].width * seen[i].height;
    if (copiedBelow && mayCover(steps[i]) && size >= kLeastCover * area.width * area.height &&
        (!best || size > seen[*best].width * seen[*best].height)) {
      best = i;
    }
    copiedBelow = copiedBelow || !copied[i].empty();
  }
  if (!best) return std::nullopt;
  Cover c{*best, static_cast<int>(seen[*best].y), {}};
  for (int y = c.y0; y < static_cast<int>(seen[*best].bottom()); ++y)
    c.rows.push_back(coveredColumns(steps[*best], y, seen[*best]));
  return c;
}

// Takes off the interval [from, to) what [over0, over1) hides at one end of it.
void trimEnd(double& from, double& to, double over0, double over1) {
  if (over0 <= from && over1 > from) {
    from = std::min(over1, to);
  } else if (over1 >= to && over0 < to) {
    to = std::max(from, over0);
  }
}

// Takes off the seen rectangle what an opaque rectangle painted later hides along a whole side of it.
Rect trimmed(const Rect& seen, const Rect& over) {
  double x0 = seen.x, x1 = seen.right(), y0 = seen.y, y1 = seen.bottom();
  if (over.x <= x0 && over.right() >= x1) trimEnd(y0, y1, over.y, over.bottom());
  if (over.y <= y0 && over.bottom() >= y1) trimEnd(x0, x1, over.x, over.right());
  return {x0, y0, x1 - x0, y1 - y0};
}

// Copies device pixels of the rectangle from the step's pixels into the target (whose device offset
// says where its memory starts, for a band of a larger target), but for what a cover above hides.
void copyPixels(cairo_surface_t* target, const DrawStep& s, const Rect& r, const Cover* hidden) {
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
  auto copy = [&](int row, int fromX, int toX) {
    if (toX <= fromX) return;
    std::memcpy(to + static_cast<std::ptrdiff_t>(row + oy) * toStride + (fromX + ox) * 4,
                from + static_cast<std::ptrdiff_t>(row - dy) * fromStride + (fromX - dx) * 4,
                static_cast<std::size_t>(toX - fromX) * 4);
  };
  for (int row = y0; row < static_cast<int>(r.bottom()); ++row) {
    RowSpan skip = hidden ? hidden->at(row) : RowSpan{};
    skip = {std::max(skip.x0, x0), std::min(skip.x1, x0 + w)};
    if (skip.empty()) {
      copy(row, x0, x0 + w);
    } else {
      copy(row, x0, skip.x0);
      copy(row, skip.x1, x0 + w);
    }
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

// Plays the step where it can be seen within `seen`; a cover above, when given, hides some of what it
// copies.
void playStep(cairo_t* cr, cairo_surface_t* target, const DrawStep& s, Rect seen, const Cover* hidden) {
  seen = s.bounds.intersected(seen);
  if (seen.empty()) return;
  Rect copied = target ? copiedPart(s, seen) : Rect{};
  if (!copied.empty()) {
    copyPixels(target, s, copied, hidden);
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

namespace {

// What playing a pixel of the step costs, in copied pixels (roughly, as measured on phone-sized frames).
double costPerPixel(const DrawStep& s) {
  constexpr double kCopied = 1, kBlended = 1.5, kFiltered = 12, kComposed = 6, kFaded = 1.5;
  if (s.group) return s.group->composed ? kBlended : kComposed;
  const Matrix& m = s.toDevice;
  double cost = kBlended;
  if (s.smooth || m.b != 0 || m.c != 0) {
    cost = kFiltered;
  } else if (s.opaque) {
    cost = kCopied;
  }
  return s.alpha < 1 ? cost * kFaded : cost;
}

}  // namespace

std::vector<double> rowCosts(const Steps& steps, const Rect& area) {
  const int top = static_cast<int>(area.y), rows = static_cast<int>(area.height);
  std::vector<double> costs(static_cast<std::size_t>(rows) + 1, 0);  // first as changes from row to row
  for (const DrawStep& s : steps) {
    Rect seen = s.bounds.intersected(area);
    if (seen.empty()) continue;
    double perRow = seen.width * costPerPixel(s);
    costs[static_cast<std::size_t>(seen.y - top)] += perRow;
    costs[static_cast<std::size_t>(seen.bottom() - top)] -= perRow;
  }
  for (std::size_t i = 1; i < costs.size(); ++i) costs[i] += costs[i - 1];
  costs.pop_back();
  return costs;
}

bool coversOpaquely(const Steps& steps, const Rect& area) {
  // The first steps may be the tiles of a backdrop, each copying a part: parts that do not overlap and
  // add up to the area cover all of it.
  std::vector<Rect> parts;
  double covered = 0;
  for (const DrawStep& s : steps) {
    Rect part = copiedPart(s, area);
    if (part.empty()) return false;
    for (const Rect& other : parts) {
      if (other.intersects(part)) return false;
    }
    parts.push_back(part);
    covered += part.width * part.height;
    if (covered >= area.width * area.height) return true;
  }
  return false;
}

void letGoOfRasters(Steps& steps) {
  for (DrawStep& s : steps) {
    if (s.stampTells) {
      s.keep.reset();
      s.opaqueRows = nullptr;  // lay in the raster
    }
    if (!s.group) continue;
    letGoOfRasters(s.group->content);
    if (s.group->mask) letGoOfRasters(*s.group->mask);
  }
}

void play(cairo_t* cr, cairo_surface_t* target, const Steps& steps, const Rect& area) {
  if (!target) {
    for (const DrawStep& s : steps) playStep(cr, nullptr, s, area, nullptr);
    return;
  }
  // Straight onto the target, opaque pixels painted later hide what lies beneath them: steps are played
  // only where nothing opaque over them will be copied, and what a large opaque shape hides is not copied.
  std::vector<Rect> copied, seen;
  std::vector<std::size_t> copying;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    copied.push_back(copiedPart(steps[i], steps[i].bounds.intersected(area)));
    if (!copied.back().empty()) copying.push_back(i);
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Rect visible = steps[i].bounds.intersected(area);
    for (auto j = copying.rbegin(); j != copying.rend() && *j > i && !visible.empty(); ++j)
      visible = trimmed(visible, copied[*j]);
    seen.push_back(visible);
  }
  std::optional<Cover> cover = coverOf(steps, seen, copied, area);
  for (std::size_t i = 0; i < steps.size(); ++i)
    playStep(cr, target, steps[i], seen[i], cover && i < cover->index ? &*cover : nullptr);
}

}  // namespace rt
