#pragma once
// Events and the dispatcher. Listeners run by priority, then in order of subscription; a display object's
// events go through a capture phase (stage down to the target's parent), the target, and, when they
// bubble, a bubble phase back up. The same callback subscribed twice for one type and phase counts once.
// A listener removed during a dispatch is not called afterwards; one added during it waits for the next.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/callback.hpp"
#include "runtime/geometry.hpp"

namespace rt {

class EventDispatcher;

enum class EventPhase { None, Capturing, AtTarget, Bubbling };

class Event {
 public:
  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
  virtual ~Event() = default;
  // A copy for sending the event on again; subclasses keep their own fields.
  virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  EventPhase phase() const { return phase_; }
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  void stopPropagation() { stopped_ = true; }
  void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
  void preventDefault() {
    if (cancelable_) prevented_ = true;
  }
  bool defaultPrevented() const { return prevented_; }

  // Casts to a subclass; null when the event is of another kind.
  template <class T>
  T* as() {
    return dynamic_cast<T*>(this);
  }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  bool cancelable_;
  EventPhase phase_ = EventPhase::None;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool stopped_ = false;
  bool stoppedNow_ = false;
  bool prevented_ = false;
};

// An event with one value of any kind.
class ValueEvent : public Event {
 public:
  ValueEvent(std::string type, std::any value, bool bubbles = false, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable), value(std::move(value)) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<ValueEvent>(*this); }
  std::any value;
};

// Pointer events: press, release, tap, move, over, out. Coordinates on the stage, in stage units.
class PointerEvent : public Event {
 public:
  PointerEvent(std::string type, Point stage, int finger = 0, bool bubbles = true)
      : Event(std::move(type), bubbles, false), stagePoint(stage), finger(finger) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<PointerEvent>(*this); }
  Point stagePoint;
  Point localPoint;  // in the current target's coordinates, set while it is delivered
  int finger = 0;
  double stageX() const { return stagePoint.x; }
  double stageY() const { return stagePoint.y; }
};

enum class Key : std::uint8_t { Back, Left, Right, Up, Down, Space, Enter, Other };

class KeyEvent : public Event {
 public:
  KeyEvent(std::string type, Key key) : Event(std::move(type), true, true), key(key) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<KeyEvent>(*this); }
  Key key;
};

enum class GesturePhase : std::uint8_t { Begin, Update, End };

// Two-finger zoom and rotate: the factor and angle since the previous event of the gesture.
class GestureEvent : public Event {
 public:
  GestureEvent(std::string type, GesturePhase phase, Point stage, double scale, double rotation)
      : Event(std::move(type), true, false),
        phase(phase),
        stagePoint(stage),
        scale(scale),
        rotation(rotation) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<GestureEvent>(*this); }
  GesturePhase phase;
  Point stagePoint;
  double scale;     // factor on both axes
  double rotation;  // degrees, clockwise
};

// Event type names that the runtime sends.
namespace events {
inline constexpr std::string_view press = "mouseDown";
inline constexpr std::string_view release = "mouseUp";
inline constexpr std::string_view tap = "click";
inline constexpr std::string_view move = "mouseMove";
inline constexpr std::string_view over = "mouseOver";
inline constexpr std::string_view out = "mouseOut";
inline constexpr std::string_view releaseOutside = "releaseOutside";
inline constexpr std::string_view zoom = "gestureZoom";
inline constexpr std::string_view rotate = "gestureRotate";
inline constexpr std::string_view keyDown = "keyDown";
inline constexpr std::string_view keyUp = "keyUp";
inline constexpr std::string_view enterFrame = "enterFrame";
inline constexpr std::string_view added = "added";
inline constexpr std::string_view addedToStage = "addedToStage";
inline constexpr std::string_view removed = "removed";
inline constexpr std::string_view removedFromStage = "removedFromStage";
inline constexpr std::string_view activate = "activate";
inline constexpr std::string_view deactivate = "deactivate";
inline constexpr std::string_view complete = "complete";
inline constexpr std::string_view ioError = "ioError";
inline constexpr std::string_view progress = "progress";
inline constexpr std::string_view httpStatus = "httpStatus";
inline constexpr std::string_view status = "status";
inline constexpr std::string_view timer = "timer";
inline constexpr std::string_view timerComplete = "timerComplete";
inline constexpr std::string_view soundComplete = "soundComplete";
}  // namespace events

using Listener = Callback<Event&>;

// Every dispatcher that listens for "enterFrame", in order of its first such subscription: the tick
// reaches them whether or not they are on the display.
class FrameListeners {
 public:
  static void each(const std::function<void(EventDispatcher&)>& fn);
  static std::size_t count();
};

class EventDispatcher : public Object {
 public:
  EventDispatcher();
  ~EventDispatcher() override;

  // Subscribes; a listener already subscribed for this type and phase is left as it is. Subclasses may
  // replace both to keep books of what they subscribe.
  virtual void addEventListener(std::string_view type, Listener listener, bool useCapture = false,
                                int priority = 0);
  virtual void removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false);
  bool hasEventListener(std::string_view type) const;
  // Whether this object or, for display objects, an ancestor listens for the type.
  virtual bool willTrigger(std::string_view type) const { return hasEventListener(type); }
  void removeAllListeners();

  // Sends the event; returns false when a listener prevented its default action.
  bool dispatchEvent(Event& event);
  bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
  bool dispatch(std::string_view type) { return dispatchEvent(Event(std::string(type))); }

 protected:
  // The chain of ancestors for capture and bubbling, nearest first. Plain dispatchers have none.
  virtual void propagationPath(std::vector<std::shared_ptr<EventDispatcher>>& /*path*/) {}
  // Runs this object's listeners for the event's current phase.
  void deliver(Event& event, EventPhase phase);

 private:
  struct Entry {
    Listener listener;
    bool capture;
    int priority;
    std::uint64_t order;
    bool removed = false;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;
  void enlistForFrames(bool listening);
  std::map<std::string, Entries, std::less<>> listeners_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t frameTicket_ = 0;  // place among the frame listeners; 0 when not listening
};

}  // namespace rt
