/*
 * Keeps a vector drawing as a list of records and replays it through Cairo, either to put down
 * pixels or to test whether a point is covered. Drawing calls just change the list and its
 * counters; the work waits until paint or hits runs a Painter over the records. A cursor carries
 * the pen, the line style and the next index from one paint to the next, so a later paint can
 * handle the new records alone while the epoch stays the same. bounds walks the list with a cursor
 * of its own, and hits asks it first.
 */
#include "runtime/graphics.hpp"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "runtime/runtime.hpp"

namespace rt {
namespace {

// Starts at 1, so 0 is not handed out as an id; atomic, so drawings made on different threads
// still get different ids.
std::atomic<std::uint64_t> nextGraphicsId{1};

template <class T>
const T* as(const DrawRecord& r) {
  return std::get_if<T>(&r);
}

// MoveTo counts as geometry: paintFill hands it to trace, while stroke catches it in an earlier
// branch.
bool isGeometry(const DrawRecord& r) {
  return !as<gfx::LineStyle>(r) && !as<gfx::Fill>(r) && !as<gfx::EndFill>(r);
}

cairo_pattern_t* patternOf(const BitmapPattern& p) {
  cairo_pattern_t* pattern =
      cairo_pattern_create_for_surface(static_cast<cairo_surface_t*>(p.bitmap->surface()));
  Matrix m = p.matrix.inverted();  // Cairo maps drawing space to pattern space
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_pattern_set_matrix(pattern, &cm);
  cairo_pattern_set_extend(pattern, p.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, p.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  return pattern;
}

void setPaint(cairo_t* cr, std::uint32_t rgb, double alpha, const std::optional<BitmapPattern>& pattern) {
  // With a bitmap, rgb and alpha go unused; a pattern whose bitmap is null falls back to the plain
  // colour.
  if (pattern && pattern->bitmap) {
    cairo_pattern_t* p = patternOf(*pattern);
    cairo_set_source(cr, p);
    // The context holds a reference of its own after cairo_set_source, so ours is dropped here to
    // avoid a leak.
    cairo_pattern_destroy(p);
  } else {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
  }
}

void traceRoundRect(cairo_t* cr, const Rect& r, double radius) {
  // Opposite corners must not overlap: in a 100 by 20 rectangle a radius of 15 is cut to 10.
  radius = std::min({radius, r.width / 2, r.height / 2});
  constexpr double quarter = std::numbers::pi / 2;
  // Without a new sub-path the first arc would be joined by a line to the point before it. Between
  // the arcs that joining is wanted: it draws the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.right() - radius, r.y + radius, radius, -quarter, 0);
  cairo_arc(cr, r.right() - radius, r.bottom() - radius, radius, 0, quarter);
  cairo_arc(cr, r.x + radius, r.bottom() - radius, radius, quarter, 2 * quarter);
  cairo_arc(cr, r.x + radius, r.y + radius, radius, 2 * quarter, 3 * quarter);
  cairo_close_path(cr);
}

// Adds a record's outline to the context's path. Lines and curves continue from the pen and move it;
// closed shapes leave it where it was.
void trace(cairo_t* cr, const DrawRecord& r, Point& pen) {
  auto startAtPen = [&] {
    // Cairo has no current point at the start of a path or after a closed shape, so the line goes
    // on from the pen.
    if (!cairo_has_current_point(cr)) cairo_move_to(cr, pen.x, pen.y);
  };
  if (auto* m = as<gfx::MoveTo>(r)) {
    cairo_move_to(cr, m->to.x, m->to.y);
    pen = m->to;
  } else if (auto* l = as<gfx::LineTo>(r)) {
    startAtPen();
    cairo_line_to(cr, l->to.x, l->to.y);
    pen = l->to;
  } else if (auto* q = as<gfx::CurveTo>(r)) {
    startAtPen();
    // The quadratic curve as the cubic one that Cairo draws.
    constexpr double k = 2.0 / 3.0;
    // Each inner control point lies two thirds of the way from an end to the quadratic's control.
    // From (0,0) by (30,60) to (60,0) they are (20,40) and (40,40).
    cairo_curve_to(cr, pen.x + k * (q->control.x - pen.x), pen.y + k * (q->control.y - pen.y),
                   q->to.x + k * (q->control.x - q->to.x), q->to.y + k * (q->control.y - q->to.y), q->to.x,
                   q->to.y);
    pen = q->to;
  } else if (auto* c = as<gfx::Circle>(r)) {
    if (c->radius <= 0) return;
    cairo_new_sub_path(cr);
    cairo_arc(cr, c->centre.x, c->centre.y, c->radius, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    // Closing a path leaves Cairo's current point on the shape's edge. Dropping it makes a
    // following line start at the pen instead.
    cairo_new_sub_path(cr);
  } else if (auto* e = as<gfx::Ellipse>(r)) {
    if (e->box.empty()) return;
    // The scale turns a unit circle into the ellipse and is undone before any stroking, so the
    // line keeps an even width. The check for an empty box above also keeps a zero scale away from
    // Cairo.
    cairo_save(cr);
    cairo_translate(cr, e->box.x + e->box.width / 2, e->box.y + e->box.height / 2);
    cairo_scale(cr, e->box.width / 2, e->box.height / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_new_sub_path(cr);
  } else if (auto* rs = as<gfx::RectShape>(r)) {
    if (rs->rect.empty()) return;
    if (rs->cornerRadius > 0) {
      traceRoundRect(cr, rs->rect, rs->cornerRadius);
    } else {
      cairo_rectangle(cr, rs->rect.x, rs->rect.y, rs->rect.width, rs->rect.height);
    }
    cairo_new_sub_path(cr);
  }
}

// Walks the records, filling and stroking them onto a context, or (given a probe) only testing whether
// a fill or a stroke covers the probe. Each fill is painted before the lines drawn with it.
class Painter {
 public:
  Painter(cairo_t* cr, const Drawing& records, GraphicsCursor& cursor, std::optional<Point> probe = {})
      : cr_(cr), records_(records), at_(cursor), probe_(probe) {}

  // Runs from the cursor to the end; returns whether the probe was hit.
  bool run() {
    // Splits the records into filled and unfilled runs. For LineStyle, Fill, RectShape, EndFill,
    // LineTo it strokes record 0, fills and strokes record 2, then strokes record 4.
    std::size_t i = at_.next, n = records_.size();
    while (i < n && !hit_) {
      if (auto* fill = as<gfx::Fill>(records_[i])) {
        std::size_t end = i + 1;
        while (end < n && !as<gfx::Fill>(records_[end]) && !as<gfx::EndFill>(records_[end])) ++end;
        paintFill(i + 1, end, *fill);
        at_.filling = end == n;
        // An EndFill is used up here, but a new Fill is not, since it starts the next run.
        i = (end < n && as<gfx::EndFill>(records_[end])) ? end + 1 : end;
      } else {
        std::size_t end = i;
        while (end < n && !as<gfx::Fill>(records_[end])) ++end;
        stroke(i, end, false);
        i = end;
      }
    }
    at_.next = n;
    // A fill left open was painted as if closed; records added to it later change what it covers.
    at_.resumable = !at_.filling;
    return hit_;
  }

 private:
  void paintFill(std::size_t from, std::size_t to, const gfx::Fill& fill) {
    // A copy, because stroke walks the same records again afterwards and must start from the same
    // pen.
    Point pen = at_.pen;
    cairo_new_path(cr_);
    for (std::size_t k = from; k < to; ++k) {
      if (isGeometry(records_[k])) trace(cr_, records_[k], pen);
    }
    // Overlapping shapes in one fill cancel out: a circle drawn inside a rectangle leaves a hole.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    // Colour plays no part in a probe, so a fill with alpha 0 still counts as hit.
    if (probe_) {
      hit_ = cairo_in_fill(cr_, probe_->x, probe_->y);
    } else {
      setPaint(cr_, fill.color, fill.alpha, fill.pattern);
      cairo_fill(cr_);
    }
    cairo_new_path(cr_);
    stroke(from, to, true);
  }

  // Strokes the lines of a run of records, changing line style where the records do. The outline of a
  // fill (`closing`) is closed back to where it began. Every segment is stroked on its own, so a painting
  // that grows a segment at a time looks the same as one painted whole.
  void stroke(std::size_t from, std::size_t to, bool closing) {
    Point start = at_.pen;
    auto close = [&] {
      // A fill outlined from (0,0) by (10,0) to (10,10) gets a third line back to (0,0). The pen
      // ends up there too.
      if (closing && at_.pen != start) segment(gfx::LineTo{start});
    };
    for (std::size_t k = from; k < to && !hit_; ++k) {
      const DrawRecord& r = records_[k];
      if (auto* style = as<gfx::LineStyle>(r)) {
        at_.line = *style;
      } else if (auto* move = as<gfx::MoveTo>(r)) {
        close();
        at_.pen = start = move->to;
      } else if (isGeometry(r)) {
        segment(r);
      }
    }
    close();
  }

  void segment(const DrawRecord& r) {
    cairo_new_path(cr_);
    cairo_move_to(cr_, at_.pen.x, at_.pen.y);
    // Moves at_.pen to the end of a line or curve, so the starting point has to be given to Cairo
    // before this call.
    trace(cr_, r, at_.pen);
    flush();
  }

  void flush() {
    const gfx::LineStyle& line = at_.line;
    if (line.thickness > 0) {
      cairo_set_line_width(cr_, line.thickness);
      cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
      if (probe_) {
        // Keeps an earlier hit, since the closing line can still be tested after one was found.
        hit_ = hit_ || cairo_in_stroke(cr_, probe_->x, probe_->y);
      } else {
        setPaint(cr_, line.color, line.alpha, line.pattern);
        cairo_stroke(cr_);
      }
    }
    cairo_new_path(cr_);
  }

  cairo_t* cr_;
  const Drawing& records_;
  GraphicsCursor& at_;
  std::optional<Point> probe_;
  bool hit_ = false;
};

// The extreme of a quadratic curve on one axis, where it lies between the ends.
std::optional<double> curveExtreme(double p0, double c, double p1) {
  // Solves for where the curve's slope is 0. With ends 0 and 0 and control 10, d is -20, t is 0.5
  // and the extreme is 5. When d is 0 the coordinate changes at a steady rate and has no turning
  // point.
  double d = p0 - 2 * c + p1;
  if (d == 0) return std::nullopt;
  double t = (p0 - c) / d;
  if (t <= 0 || t >= 1) return std::nullopt;
  return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * c + t * t * p1;
}

// Needs at least one point, as the box starts from the first.
Rect boxOf(const std::vector<Point>& points) {
  double l = points[0].x, t = points[0].y, r = l, b = t;
  for (const Point& p : points)
    l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
  return {l, t, r - l, b - t};
}

// The area a geometry record covers, before any line thickness.
Rect geometryBox(const DrawRecord& r, Point pen) {
  if (auto* l = as<gfx::LineTo>(r)) return boxOf({pen, l->to});
  if (auto* q = as<gfx::CurveTo>(r)) {
    std::vector<Point> points{pen, q->to};
    // Only x is new here; the pen's own y keeps the point from stretching the box on the other
    // axis.
    if (auto x = curveExtreme(pen.x, q->control.x, q->to.x)) points.push_back({*x, pen.y});
    if (auto y = curveExtreme(pen.y, q->control.y, q->to.y)) points.push_back({pen.x, *y});
    return boxOf(points);
  }
  if (auto* c = as<gfx::Circle>(r)) {
    if (c->radius <= 0) return {};
    return {c->centre.x - c->radius, c->centre.y - c->radius, 2 * c->radius, 2 * c->radius};
  }
  if (auto* e = as<gfx::Ellipse>(r)) return e->box;
  if (auto* rs = as<gfx::RectShape>(r)) return rs->rect;
  return {};
}

// A width or height of 0 is let through, so a level line from (0,0) to (10,0) with thickness 4
// gets the box (-2,-2), 14 by 4. Negative sizes give an empty box.
Rect grown(const Rect& r, double by) {
  if (r.width < 0 || r.height < 0) return {};
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

}  // namespace

Graphics::Graphics(DisplayObject& owner) : owner_(owner), id_(nextGraphicsId++) {}

// Raises the version but not the epoch, so a resumable cursor stays valid. The check for a runtime
// lets drawings be built without one.
void Graphics::append(DrawRecord r) {
  records_.push_back(std::move(r));
  ++version_;
  if (Runtime::exists()) Runtime::current().markChanged();
}

void Graphics::clear() {
  // Clearing an empty drawing changes no counter and asks for no repaint.
  if (records_.empty()) return;
  records_.clear();
  ++version_;
  // Makes cursors from earlier paints start over; the cached bounds must go as well, since they
  // only ever grow.
  ++epoch_;
  bounds_ = {};
  boundsCursor_ = {};
  if (Runtime::exists()) Runtime::current().markChanged();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
  // A NaN or infinite thickness is stored as 0, which means no line.
  append(gfx::LineStyle{std::isfinite(thickness) ? thickness : 0, color, alpha, std::nullopt});
}

void Graphics::lineBitmapStyle(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat,
                               bool smooth) {
  BitmapPattern pattern{std::move(bitmap), matrix, repeat, smooth};
  // Usually right after lineStyle: the pattern joins that record.
  if (!records_.empty()) {
    if (auto* style = std::get_if<gfx::LineStyle>(&records_.back())) {
      // The thickness stays as it was, so bounds already worked out from this record still hold.
      style->pattern = std::move(pattern);
      ++version_;
      ++epoch_;  // a record already painted changed: paint afresh
      if (Runtime::exists()) Runtime::current().markChanged();
      return;
    }
  }
  // Otherwise the latest line style is copied, to keep its thickness. With no earlier style the
  // thickness is 0 and no line is drawn.
  gfx::LineStyle style;
  auto last = std::find_if(records_.rbegin(), records_.rend(),
                           [](const auto& record) { return std::holds_alternative<gfx::LineStyle>(record); });
  if (last != records_.rend()) style = std::get<gfx::LineStyle>(*last);
  style.pattern = std::move(pattern);
  append(style);
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
  append(gfx::Fill{color, alpha, std::nullopt});
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat,
                               bool smooth) {
  // The opaque black shows only when the bitmap is null.
  append(gfx::Fill{0, 1, BitmapPattern{std::move(bitmap), matrix, repeat, smooth}});
}

void Graphics::endFill() {
  append(gfx::EndFill{});
}
void Graphics::moveTo(double x, double y) {
  append(gfx::MoveTo{{x, y}});
}
void Graphics::lineTo(double x, double y) {
  append(gfx::LineTo{{x, y}});
}
void Graphics::curveTo(double cx, double cy, double x, double y) {
  append(gfx::CurveTo{{cx, cy}, {x, y}});
}
void Graphics::drawCircle(double x, double y, double radius) {
  append(gfx::Circle{{x, y}, radius});
}
void Graphics::drawEllipse(double x, double y, double width, double height) {
  append(gfx::Ellipse{{x, y, width, height}});
}
void Graphics::drawRect(double x, double y, double width, double height) {
  append(gfx::RectShape{{x, y, width, height}, 0});
}
void Graphics::drawRoundRect(double x, double y, double width, double height, double cornerRadius) {
  append(gfx::RectShape{{x, y, width, height}, cornerRadius});
}

void Graphics::drawGraphicsData(const Drawing& records) {
  if (records.empty()) return;
  // The added records carry on from the pen and line style in force here. The epoch stays, as
  // nothing already painted has changed.
  records_.insert(records_.end(), records.begin(), records.end());
  ++version_;
  if (Runtime::exists()) Runtime::current().markChanged();
}

Rect Graphics::bounds() const {
  // The cursor and the box live in mutable members, so each call looks only at records added since
  // the last one.
  GraphicsCursor& at = boundsCursor_;
  for (; at.next < records_.size(); ++at.next) {
    const DrawRecord& r = records_[at.next];
    if (auto* style = as<gfx::LineStyle>(r)) {
      at.line = *style;
    } else if (as<gfx::Fill>(r)) {
      at.filling = true;
    } else if (as<gfx::EndFill>(r)) {
      at.filling = false;
    } else if (auto* move = as<gfx::MoveTo>(r)) {
      at.pen = move->to;
    } else {
      bool line = at.line.thickness > 0;
      Rect box = geometryBox(r, at.pen);
      // Geometry with neither a line nor an open fill paints nothing and is left out.
      if (line || at.filling) bounds_ = bounds_.united(grown(box, line ? at.line.thickness / 2 : 0));
      if (auto* l = as<gfx::LineTo>(r)) at.pen = l->to;
      if (auto* q = as<gfx::CurveTo>(r)) at.pen = q->to;
    }
  }
  return bounds_;
}

bool Graphics::paint(void* cairo, GraphicsCursor& cursor) const {
  // A new cursor is not resumable, so a first paint is always a full one. The index check keeps
  // the Painter from starting past the end of the list.
  bool afresh = !cursor.resumable || cursor.epoch != epoch_ || cursor.next > records_.size();
  if (afresh) {
    cursor = GraphicsCursor{};
    cursor.epoch = epoch_;
  }
  auto* cr = static_cast<cairo_t*>(cairo);
  // Keeps the Painter's colour, line width and fill rule from leaking into the caller's context.
  cairo_save(cr);
  Painter(cr, records_, cursor).run();
  cairo_restore(cr);
  return afresh;
}

bool Graphics::hits(Point local) const {
  // The cheap box test comes first, because the walk below replays the drawing from its start.
  if (records_.empty() || !bounds().contains(local)) return false;
  // One pixel is enough: Cairo's in-fill and in-stroke tests work on the path and ignore the
  // surface's size. It is made once and shared by later calls.
  static cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  // A fresh cursor, so that the test covers records already painted and leaves the paint cursors
  // alone.
  GraphicsCursor cursor;
  bool hit = Painter(cr, records_, cursor, local).run();
  cairo_destroy(cr);
  return hit;
}

}  // namespace rt
