/*
 * Pointer calls and gestures hit-test afresh for their target; pointer calls first store the point
 * on the stage, where startDrag reads it. A press leaves weak references that the next move or
 * release compares with its own target, so an object freed meanwhile drops out. Moves and the
 * release shift the dragged object before the hit test, which therefore sees its new place.
 */
#include "runtime/input.hpp"

#include <algorithm>

#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"

namespace rt {

DisplayObject& InputRouter::targetAt(Point stagePoint) {
  DisplayObject* hit = stage_.hitTarget(stagePoint);
  // The hit may be a plain drawing or a disabled clip: the press goes to the nearest ancestor that
  // takes the pointer.
  while (hit && !hit->takesPointer()) hit = hit->parent();
  return hit ? *hit : stage_;
}

void InputRouter::send(DisplayObject& target, std::string_view type, Point stagePoint, int finger) {
  PointerEvent event(std::string(type), stagePoint, finger);
  target.dispatchEvent(event);
}

void InputRouter::pointerDown(int finger, Point p) {
  if (finger != 0) return;  // further fingers make gestures, not presses
  stage_.setPointer(p);
  down_ = true;
  DisplayObject& target = targetAt(p);
  pressed_ = target.self();
  over_ = target.self();
  send(target, events::press, p, finger);
}

void InputRouter::pointerMove(int finger, Point p) {
  if (finger != 0) return;
  stage_.setPointer(p);
  moveDragged(p);
  DisplayObject& target = targetAt(p);
  auto previous = over_.lock();
  // A press sets over_ without sending an over event, so a first move on the same target sends
  // only move.
  if (previous.get() != &target) {
    if (previous) send(*previous, events::out, p, finger);
    over_ = target.self();
    send(target, events::over, p, finger);
  }
  send(target, events::move, p, finger);
}

void InputRouter::pointerUp(int finger, Point p) {
  if (finger != 0 || !down_) return;
  stage_.setPointer(p);
  down_ = false;
  moveDragged(p);
  DisplayObject& target = targetAt(p);
  auto pressed = pressed_.lock();
  pressed_.reset();
  // Holds the target through both sends, since a release handler may drop the last other reference
  // before the tap.
  auto keep = target.self();
  send(target, events::release, p, finger);
  if (pressed.get() == &target) {
    send(target, events::tap, p, finger);
  } else if (pressed) {
    send(*pressed, events::releaseOutside, p, finger);
  }
}

void InputRouter::gesture(GesturePhase phase, Point p, double scale, double rotation) {
  DisplayObject& target = targetAt(p);
  auto keep = target.self();
  // An Update sends only what changed: scale 1.2 with rotation 0 gives a zoom alone. Other phases
  // send both events.
  if (scale != 1 || phase != GesturePhase::Update) {
    GestureEvent zoom(std::string(events::zoom), phase, p, scale, 0);
    target.dispatchEvent(zoom);
  }
  if (rotation != 0 || phase != GesturePhase::Update) {
    GestureEvent turn(std::string(events::rotate), phase, p, 1, rotation);
    target.dispatchEvent(turn);
  }
}

bool InputRouter::key(Key key, bool down) {
  KeyEvent event(std::string(down ? events::keyDown : events::keyUp), key);
  bool allowed = stage_.dispatchEvent(event);
  return allowed && down && key == Key::Back;
}

void InputRouter::startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> bounds) {
  drag_.object = object.self();
  drag_.bounds = bounds;
  drag_.grab = {0, 0};
  if (!lockCenter && object.parent()) {
    Point finger = object.parent()->globalToLocal(stage_.pointer());
    // Object minus finger: an object at x 100 grabbed at 130 stores -30, so a finger at 150 puts
    // it at 120. With lockCenter the offset stays zero and the origin jumps to the finger.
    drag_.grab = {object.x() - finger.x, object.y() - finger.y};
  }
}

void InputRouter::stopDrag() {
  drag_.object.reset();
}

void InputRouter::moveDragged(Point p) {
  auto object = drag_.object.lock();
  if (!object || !object->parent()) return;
  Point finger = object->parent()->globalToLocal(p);
  double x = finger.x + drag_.grab.x, y = finger.y + drag_.grab.y;
  if (drag_.bounds) {
    // Bounds limit the object's origin in its parent's space, not its edges; std::clamp needs
    // right() no less than x.
    x = std::clamp(x, drag_.bounds->x, drag_.bounds->right());
    y = std::clamp(y, drag_.bounds->y, drag_.bounds->bottom());
  }
  object->setPosition(x, y);
}

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
  Runtime::current().input().startDrag(*this, lockCenter, bounds);
}

void DisplayObject::stopDrag() {
  // Another object's drag goes on untouched.
  if (Runtime::exists() && Runtime::current().input().dragged() == this)
    Runtime::current().input().stopDrag();
}

}  // namespace rt
