/*
 * Plain value types for layout and transforms, computed in doubles with no shared state. Rect is a
 * corner and a size; one without a positive width and height counts as empty, which united,
 * intersects and Matrix's rectangle transform check before they use its edges. Matrix values chain
 * by multiplication, the right-hand one applied first, then map points or whole rectangles;
 * inverted leads back.
 */
#pragma once
// Points, rectangles and affine matrices in stage units.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  // The left and top edges belong to the rectangle, the right and bottom ones do not, so of two
  // rectangles side by side only one holds a point on the shared edge.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  // The smallest rectangle holding both; an empty side does not count.
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  Rect intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that lie apart or merely touch give the zero rectangle, not one with a negative
    // size.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotationDeg(double deg) {
    double r = deg * std::numbers::pi / 180.0;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
  }
  // Scale, then rotate, then translate: the transform of a display object.
  static Matrix compose(double x, double y, double sx, double sy, double rotDeg) {
    // Skips the trigonometry and keeps b and c exactly 0, so that axisAligned holds.
    if (rotDeg == 0) return {sx, 0, 0, sy, x, y};
    double r = rotDeg * std::numbers::pi / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }

  // this * o: apply o first, then this.
  Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  double determinant() const { return a * d - b * c; }
  Matrix inverted() const {
    double det = determinant();
    // A matrix that flattens the plane, such as a scale of 0, has no inverse; the zero matrix
    // sends every point to the origin. Otherwise a scale of 2 with tx 10 gives 0.5 with tx -5: x 5
    // goes to 20 and back to 5.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  // The axis-aligned bounds of a transformed rectangle.
  Rect apply(const Rect& r) const {
    if (r.empty()) return {};
    Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                  apply(Point{r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
  bool axisAligned() const { return b == 0 && c == 0; }
  double scaleX() const { return std::hypot(a, b); }
  double scaleY() const { return std::hypot(c, d); }
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace rt
