#pragma once
// Turns the device's fingers, gestures and keys into display events: a press goes to the deepest object
// under the finger that takes the pointer, then up through its ancestors; a tap is a press and a release
// on the same target. Also moves the object being dragged. Owned by the runtime.

#include <array>
#include <memory>
#include <optional>

#include "runtime/display.hpp"
#include "runtime/event.hpp"

namespace rt {

class Stage;

class InputRouter {
 public:
  explicit InputRouter(Stage& stage) : stage_(stage) {}

  void pointerDown(int finger, Point stagePoint);
  void pointerMove(int finger, Point stagePoint);
  void pointerUp(int finger, Point stagePoint);
  void gesture(GesturePhase phase, Point stagePoint, double scale, double rotation);
  // Returns whether the default action (for the back key: leaving the app) should run.
  bool key(Key key, bool down);

  // The object under a stage point that would take a press there (the stage when nothing else).
  DisplayObject& targetAt(Point stagePoint);

  void startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> bounds);
  void stopDrag();
  DisplayObject* dragged() const { return drag_.object.lock().get(); }

 private:
  void send(DisplayObject& target, std::string_view type, Point stagePoint, int finger);
  void moveDragged(Point stagePoint);

  Stage& stage_;
  std::weak_ptr<DisplayObject> pressed_;  // target of the primary finger's press
  std::weak_ptr<DisplayObject> over_;     // object under the primary finger
  bool down_ = false;
  struct Drag {
    std::weak_ptr<DisplayObject> object;
    Point grab;  // offset of the finger from the object's origin, in its parent's space
    std::optional<Rect> bounds;
  } drag_;
};

}  // namespace rt
