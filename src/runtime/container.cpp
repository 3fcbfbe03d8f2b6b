/*
 * Keeps a container's ordered child list, in which later children lie on top, together with each
 * child's link back to its parent. Adding and removing meet in attach() and detach(), which change
 * the list, mark the scene changed and send the events; reordering changes the list without add or
 * remove events. Handlers run in the middle of these steps and may move the same child, so both
 * check where it is before going on. Bounds and hit tests walk the same list, turning coordinates
 * through each child's matrix.
 */
#include <algorithm>

#include "runtime/display.hpp"
#include "runtime/stage.hpp"

namespace rt {
namespace {

// Parent first, then its descendants; a child that a handler has taken out of this container is
// skipped.
void sendStageEvent(DisplayObject& object, std::string_view type) {
  object.dispatchEvent(Event(std::string(type)));
  if (auto* box = dynamic_cast<Container*>(&object)) {
    auto children = box->children();  // handlers may change the list
    for (auto& child : children) {
      if (child->parent() == box) sendStageEvent(*child, type);
    }
  }
}

}  // namespace

Container::Container() = default;

Container::~Container() {
  // Children can outlive the container through other shared pointers, so their raw parent pointers
  // must not be left dangling.
  for (auto& child : children_) child->parent_ = nullptr;
}

DisplayObject& Container::addChild(const DisplayPtr& child) {
  int index = numChildren();
  // A child already here leaves its old slot first, so the top index is one lower: 2 in a list of
  // three.
  if (child->parent_ == this) --index;
  return addChildAt(child, index);
}

DisplayObject& Container::addChildAt(const DisplayPtr& child, int index) {
  if (!child || child.get() == this) throw std::invalid_argument("a container cannot hold itself or nothing");
  if (auto* box = dynamic_cast<Container*>(child.get()); box && box->contains(*this)) {
    throw std::invalid_argument("a container cannot hold its own ancestor");
  }
  DeliveryScope scope;
  // Moving within the same parent only reorders, with no removed or added events.
  if (child->parent_ == this) {
    setChildIndex(*child, index);
    return *child;
  }
  child->removeFromParent();
  // Clamped after the removal, whose handlers may have changed the length of this list.
  index = std::clamp(index, 0, numChildren());
  attach(child, index);
  return *child;
}

void Container::attach(const DisplayPtr& child, int index) {
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  invalidate();
  childrenChanged();
  child->dispatchEvent(Event(std::string(events::added), true));
  // The child is already linked when `added` goes out, so a handler may have taken it away again;
  // the stage steps then no longer apply.
  if (onStage() && child->parent_ == this) {
    child->onStageChanged(stage());
    sendStageEvent(*child, events::addedToStage);
  }
}

DisplayPtr Container::detach(int index) {
  DisplayPtr child = children_[index];
  // The events go out while the child is still in the list, so handlers can still see its parent
  // and place.
  child->dispatchEvent(Event(std::string(events::removed), true));
  if (onStage()) {
    sendStageEvent(*child, events::removedFromStage);
    child->onStageChanged(nullptr);
  }
  // A handler may have moved the child already.
  auto at = std::find(children_.begin(), children_.end(), child);
  // If the child is gone from the list, its parent link may belong to another container and is
  // left untouched.
  if (at != children_.end()) {
    children_.erase(at);
    child->parent_ = nullptr;
    invalidate();
    childrenChanged();
  }
  return child;
}

DisplayPtr Container::removeChild(DisplayObject& child) {
  int index = getChildIndex(child);
  if (index < 0) throw std::invalid_argument(child.name() + " is not a child of " + name());
  DeliveryScope scope;
  return detach(index);
}

DisplayPtr DisplayObject::removeFromParent() {
  // The returned pointer may be the last owner, so dropping it can destroy this object.
  return parent_ ? parent_->removeChild(*this) : nullptr;
}

DisplayPtr Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) throw std::out_of_range("no child at that index in " + name());
  DeliveryScope scope;
  return detach(index);
}

// Takes the top child each time and checks the list afresh, so children that handlers add
// meanwhile are removed as well.
void Container::removeChildren() {
  DeliveryScope scope;
  while (!children_.empty()) detach(numChildren() - 1);
}

DisplayObject* Container::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index].get();
}

int Container::getChildIndex(const DisplayObject& child) const {
  for (int i = 0; i < numChildren(); ++i) {
    if (children_[i].get() == &child) return i;
  }
  return -1;
}

void Container::setChildIndex(DisplayObject& child, int index) {
  int from = getChildIndex(child);
  if (from < 0) throw std::invalid_argument(child.name() + " is not a child of " + name());
  index = std::clamp(index, 0, numChildren() - 1);
  if (from == index) return;
  DisplayPtr keep = children_[from];
  children_.erase(children_.begin() + from);
  // `index` is the final position: moving A to 2 in A, B, C leaves B, C after the erase, then B,
  // C, A.
  children_.insert(children_.begin() + index, keep);
  invalidate();
  childrenChanged();
}

void Container::swapChildren(DisplayObject& a, DisplayObject& b) {
  int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0) throw std::invalid_argument("both must be children of " + name());
  std::swap(children_[ia], children_[ib]);
  invalidate();
  childrenChanged();
}

// Counts the container itself as contained, which addChildAt() relies on to refuse cycles.
bool Container::contains(const DisplayObject& object) const {
  for (const DisplayObject* o = &object; o; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

DisplayObject* Container::getChildByName(std::string_view name) const {
  // Looks at direct children only; when names repeat, the lowest one wins.
  for (auto& child : children_) {
    if (child->name() == name) return child.get();
  }
  return nullptr;
}

Rect Container::contentBounds() const {
  Rect all;
  // Hidden children count towards the bounds too.
  for (auto& child : children_) all = all.united(child->localMatrix().apply(child->contentBounds()));
  return all;
}

DisplayObject* Container::hitTarget(Point local) {
  if (masked(local)) return nullptr;
  // From the top down, so the first child hit hides those beneath it. Children serving as masks
  // take no hits.
  for (auto at = children_.rbegin(); at != children_.rend(); ++at) {
    DisplayObject& child = **at;
    if (!child.visible() || child.maskedObject()) continue;
    DisplayObject* hit = child.hitTarget(child.localMatrix().inverted().apply(local));
    if (!hit) continue;
    // A hit that cannot take the pointer itself (a plain drawing, a disabled clip) counts for us.
    if (mouseChildren_ && hit->takesPointer()) return hit;
    return this;
  }
  // The container's own content lies beneath its children, so it is tried last.
  return hitsOwnContent(local) ? this : nullptr;
}

void Container::onStageChanged(Stage* stage) {
  for (auto& child : children_) child->onStageChanged(stage);
}

}  // namespace rt
