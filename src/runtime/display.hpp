#pragma once
// The display tree: objects with a place, scale, turn, opacity and visibility, and containers that own
// their children. A parent owns its children through shared pointers; a child knows its parent without
// owning it. Every change that can alter the picture marks the scene changed, so an unchanged frame is
// not composed at all.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event.hpp"
#include "runtime/geometry.hpp"

namespace rt {

class Container;
class Stage;
struct RenderState;

// A soft coloured halo around an object's shape.
struct Glow {
  std::uint32_t color = 0xffffff;  // 0xRRGGBB
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  bool inner = false;
  friend bool operator==(const Glow&, const Glow&) = default;
};

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;
  // How many display objects exist now, for checks that what a screen makes goes with it.
  static std::int64_t liveCount();

  // The owning pointer of this object; it must be owned by one (made with rt::make).
  std::shared_ptr<DisplayObject> self() {
    return std::static_pointer_cast<DisplayObject>(shared_from_this());
  }
  template <class T>
  std::shared_ptr<T> selfAs() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }

  // Unnamed objects are called "instance" and a number.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }  // degrees, normalised to -180..180
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v);
  void setRotation(double degrees);
  void setAlpha(double v);
  void setVisible(bool v);

  // Width and height of the bounds in the parent's space, hidden children included; setting one sets
  // the scale on that axis.
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  // Whether the object itself can be the target of pointer events (alpha 0 still can; hidden cannot).
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }

  // Masking: the mask object is drawn nowhere; this object shows only where the mask has paint. One mask
  // masks one object at a time: giving it to another takes it from the first.
  DisplayObject* mask() const { return mask_.lock().get(); }
  void setMask(DisplayObject* mask);
  DisplayObject* maskedObject() const { return masking_.lock().get(); }

  // A window onto the object's own coordinates: only that rectangle shows, placed at the origin.
  const std::optional<Rect>& scrollRect() const { return scrollRect_; }
  void setScrollRect(std::optional<Rect> r);

  const std::optional<Glow>& glow() const { return glow_; }
  void setGlow(std::optional<Glow> g);

  Container* parent() const { return parent_; }
  // Takes this object out of its parent, if it has one, and hands it back (null when it had none); it
  // lives on only while somebody holds it.
  std::shared_ptr<DisplayObject> removeFromParent();
  Stage* stage() const;
  bool onStage() const { return stage() != nullptr; }
  // Visible, and every ancestor visible.
  bool shown() const;

  Matrix localMatrix() const;
  void setLocalMatrix(const Matrix& m);  // decomposes into place, scale and turn
  Matrix stageMatrix() const;            // local to stage coordinates
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;

  // Bounds of the object's content in its own coordinates (hidden children and extents included).
  virtual Rect contentBounds() const { return {}; }
  // Bounds in the coordinates of `space` (null: the stage; this: own coordinates).
  Rect getBounds(const DisplayObject* space) const;
  // Whether the two objects' stage bounds overlap.
  bool hitTestObject(const DisplayObject& other) const;
  // Whether the stage point lies in the bounds or, with `shape`, on painted pixels of the object.
  bool hitTestPoint(Point stagePoint, bool shape = false) const;

  // The deepest object under a point given in this object's coordinates that takes the pointer, or null.
  // Hidden objects, masked-out areas and extents take nothing.
  virtual DisplayObject* hitTarget(Point local);
  // Whether painted content of this object (not its children) lies under the local point.
  virtual bool hitsOwnContent(Point /*local*/) const { return false; }
  // Whether the object can be a pointer target itself; plain drawings count for their parent.
  virtual bool interactive() const { return false; }
  // Whether it is a target: interactive and mouse-enabled.
  bool takesPointer() const { return interactive() && mouseEnabled_; }

  // Dragging: the object follows the finger (its centre, with `lockCenter`), kept inside `bounds`
  // (in the parent's space) when given, until stopDrag.
  void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();

  // Renderer bookkeeping (raster choices, timing of size changes); owned here, known only to the renderer.
  RenderState* renderState() const { return render_.get(); }
  RenderState& renderState(bool create) const;

 protected:
  // Marks the scene changed; call after any change to what this object draws.
  void invalidate() const;
  void propagationPath(std::vector<std::shared_ptr<EventDispatcher>>& path) override;
  virtual void onStageChanged(Stage* /*stage*/) {}

 private:
  friend class Container;
  bool masked(Point local) const;  // outside the mask or scroll rectangle

  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  Container* parent_ = nullptr;
  std::weak_ptr<DisplayObject> mask_;
  std::weak_ptr<DisplayObject> masking_;
  std::optional<Rect> scrollRect_;
  std::optional<Glow> glow_;
  mutable std::unique_ptr<RenderState> render_;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

// A display object with children, bottom-most first.
class Container : public DisplayObject {
 public:
  Container();
  ~Container() override;

  int numChildren() const { return static_cast<int>(children_.size()); }
  const std::vector<DisplayPtr>& children() const { return children_; }

  // Adding a child that has a parent moves it here; adding one that is already here moves it to the top
  // (or to the index). Returns the child.
  DisplayObject& addChild(const DisplayPtr& child);
  DisplayObject& addChildAt(const DisplayPtr& child, int index);
  template <class T>
  T& add(std::shared_ptr<T> child) {
    addChild(child);
    return *child;
  }
  // Also takes a child given by reference; it must be owned by a shared pointer already.
  DisplayObject& addChild(DisplayObject& child) { return addChild(child.self()); }
  DisplayObject& addChildAt(DisplayObject& child, int index) { return addChildAt(child.self(), index); }

  // Removing hands back the child; it lives on only while somebody holds it.
  DisplayPtr removeChild(DisplayObject& child);
  DisplayPtr removeChildAt(int index);
  void removeChildren();

  DisplayObject* getChildAt(int index) const;
  int getChildIndex(const DisplayObject& child) const;  // -1 when not a child
  void setChildIndex(DisplayObject& child, int index);
  void swapChildren(DisplayObject& a, DisplayObject& b);
  bool contains(const DisplayObject& object) const;  // itself or a descendant

  // The first child with the name, or null.
  DisplayObject* getChildByName(std::string_view name) const;
  template <class T>
  T* child(std::string_view name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }
  // The named child as T; throws ArtError naming the container when it is missing or of another kind.
  template <class T>
  T& require(std::string_view name) const;

  // Whether children are separate pointer targets; when false this container takes presses as a whole.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  Rect contentBounds() const override;
  DisplayObject* hitTarget(Point local) override;
  bool interactive() const override { return true; }

 protected:
  void onStageChanged(Stage* stage) override;
  // Called after the children changed (added, removed, reordered).
  virtual void childrenChanged() {}

 private:
  void attach(const DisplayPtr& child, int index);
  DisplayPtr detach(int index);

  std::vector<DisplayPtr> children_;
  bool mouseChildren_ = true;
};

}  // namespace rt
