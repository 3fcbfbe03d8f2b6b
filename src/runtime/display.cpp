/*
 * Places, sizes, masks and hit-tests the objects of the display tree. A setter that alters the
 * picture calls invalidate, which tells the running Runtime that the scene has changed. Geometry
 * is worked out on demand: localMatrix combines place, scale, turn and scroll rectangle,
 * stageMatrix chains it up through the parents, and bounds, point conversion and hit tests build
 * on these. No matrix is cached here, so a moved ancestor counts from the next query.
 */
#include "runtime/display.hpp"

#include <cmath>

#include "runtime/renderer_state.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"

namespace rt {
namespace {

std::uint64_t unnamedCount = 0;
std::int64_t liveObjects = 0;

// The result lies above -180 and up to 180. fmod keeps the sign of its input, so both ends need
// folding: 270 becomes -90, -270 becomes 90 and -180 becomes 180.
double normalisedDegrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

DisplayObject::DisplayObject() : name_("instance" + std::to_string(++unnamedCount)) {
  ++liveObjects;
}

DisplayObject::~DisplayObject() {
  --liveObjects;
}

std::int64_t DisplayObject::liveCount() {
  return liveObjects;
}

void DisplayObject::invalidate() const {
  if (Runtime::exists()) Runtime::current().markChanged();
}

#define RT_SETTER(name, field)         \
  void DisplayObject::name(double v) { \
    if ((field) == v) return;          \
    (field) = v;                       \
    invalidate();                      \
  }
RT_SETTER(setX, x_)
RT_SETTER(setY, y_)
RT_SETTER(setScaleX, scaleX_)
RT_SETTER(setScaleY, scaleY_)
RT_SETTER(setAlpha, alpha_)
#undef RT_SETTER

void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void DisplayObject::setScale(double v) {
  setScaleX(v);
  setScaleY(v);
}

void DisplayObject::setRotation(double degrees) {
  double d = normalisedDegrees(degrees);
  if (d == rotation_) return;
  rotation_ = d;
  invalidate();
}

void DisplayObject::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  invalidate();
}

double DisplayObject::width() const {
  return localMatrix().apply(contentBounds()).width;
}
double DisplayObject::height() const {
  return localMatrix().apply(contentBounds()).height;
}

// Measures the content with the x scale taken as 1, then divides: unrotated content 50 wide set to
// 100 gets a scale of 2. Content without width keeps its scale, which avoids dividing by zero.
void DisplayObject::setWidth(double w) {
  Rect own = Matrix::compose(0, 0, 1, scaleY_, rotation_).apply(contentBounds());
  if (own.width > 0) setScaleX(w / own.width);
}

void DisplayObject::setHeight(double h) {
  Rect own = Matrix::compose(0, 0, scaleX_, 1, rotation_).apply(contentBounds());
  if (own.height > 0) setScaleY(h / own.height);
}

// The link is held at both ends, so former partners on either side are released before the new
// pair is joined. Both objects must already be owned by a shared pointer, because self() needs
// one.
void DisplayObject::setMask(DisplayObject* mask) {
  if (auto old = mask_.lock()) old->masking_.reset();
  mask_.reset();
  if (mask) {
    if (auto other = mask->masking_.lock()) other->mask_.reset();
    mask_ = mask->self();
    mask->masking_ = self();
  }
  invalidate();
}

void DisplayObject::setScrollRect(std::optional<Rect> r) {
  scrollRect_ = r;
  invalidate();
}

void DisplayObject::setGlow(std::optional<Glow> g) {
  if (g == glow_) return;
  glow_ = g;
  invalidate();
}

Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

bool DisplayObject::shown() const {
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (!o->visible_) return false;
  }
  return true;
}

Matrix DisplayObject::localMatrix() const {
  Matrix m = Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_);
  // The right-hand matrix acts first: the rectangle's corner moves to the origin before scale and
  // turn, and so ends up at x_, y_ in the parent.
  if (scrollRect_) m = m * Matrix::translation(-scrollRect_->x, -scrollRect_->y);
  return m;
}

void DisplayObject::setLocalMatrix(const Matrix& m) {
  setX(m.tx);
  setY(m.ty);
  double sx = std::hypot(m.a, m.b);
  double sy = std::hypot(m.c, m.d);
  // hypot loses the sign of a mirrored matrix, so the y scale takes it. A horizontal flip (a = -1,
  // d = 1) becomes y scale -1 with a turn of 180.
  if (m.determinant() < 0) sy = -sy;
  setScaleX(sx);
  setScaleY(sy);
  setRotation(std::atan2(m.b, m.a) * 180.0 / std::numbers::pi);
}

Matrix DisplayObject::stageMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* o = parent_; o; o = o->parent_) m = o->localMatrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point p) const {
  return stageMatrix().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
  return stageMatrix().inverted().apply(p);
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  if (space == this) return contentBounds();
  Matrix m = stageMatrix();
  if (space) m = space->stageMatrix().inverted() * m;
  return m.apply(contentBounds());
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool shape) const {
  Point local = globalToLocal(stagePoint);
  if (!shape) return contentBounds().contains(local);
  return const_cast<DisplayObject*>(this)->hitTarget(local) != nullptr || hitsOwnContent(local);
}

bool DisplayObject::masked(Point local) const {
  if (scrollRect_ && !scrollRect_->contains(local)) return true;
  // The mask may sit elsewhere in the tree, so the point travels through stage coordinates. A mask
  // that has been released hides nothing.
  if (auto m = mask_.lock()) return !m->hitTestPoint(localToGlobal(local), true);
  return false;
}

DisplayObject* DisplayObject::hitTarget(Point local) {
  if (masked(local) || !hitsOwnContent(local)) return nullptr;
  return this;
}

RenderState& DisplayObject::renderState(bool) const {
  if (!render_) render_ = std::make_unique<RenderState>();
  return *render_;
}

// Nearest parent first; dispatchEvent walks the list backwards to capture and forwards to bubble.
void DisplayObject::propagationPath(std::vector<std::shared_ptr<EventDispatcher>>& path) {
  for (DisplayObject* o = parent_; o; o = o->parent_) {
    // An ancestor still in its constructor (a clip building its children) has no owner yet, nor any
    // listener: the path ends there.
    auto owned = o->weak_from_this().lock();
    if (!owned) break;
    path.push_back(std::static_pointer_cast<EventDispatcher>(owned));
  }
}

}  // namespace rt
