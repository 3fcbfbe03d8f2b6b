#pragma once
// Turns SDL's mouse, touch, wheel, key and window events into what a phone would send: the mouse is a
// finger that counts only while pressed, two touching fingers or the wheel make a zoom gesture (a turn
// with Shift held), Escape is the back key, and minimising and restoring deactivate and activate, strictly
// by turns. Owned by the desktop app; the receiver is usually the runtime.

#include <functional>
#include <map>
#include <optional>

#include <SDL_events.h>

#include "runtime/event.hpp"
#include "runtime/geometry.hpp"

namespace desktop {

// What the translated input goes to; coordinates are window pixels.
class InputReceiver {
 public:
  virtual ~InputReceiver() = default;
  virtual void pointerDown(int finger, double x, double y) = 0;
  virtual void pointerMove(int finger, double x, double y) = 0;
  virtual void pointerUp(int finger, double x, double y) = 0;
  virtual void gesture(rt::GesturePhase phase, double x, double y, double scale, double rotationDeg) = 0;
  virtual void key(rt::Key key, bool down) = 0;
  virtual void setActive(bool active) = 0;
};

class InputTranslator {
 public:
  static constexpr double zoomPerNotch = 1.1;
  static constexpr double degreesPerNotch = 15;
  static constexpr double wheelQuietMs = 250;  // a wheel gesture ends after this long without a notch

  explicit InputTranslator(InputReceiver& receiver) : receiver_(receiver) {}

  // Window size in pixels and pixels per window point (mouse positions come in points).
  void setWindow(int widthPx, int heightPx, double pixelsPerPoint);
  // Whether Shift is held now; unless a test sets another, what the key events so far say, taken in
  // their order, so that a wheel notch turns by the Shift of its own moment even when SDL has already
  // read a later release from the system.
  std::function<bool()> shiftHeld;

  void handle(const SDL_Event& event, double nowMs);
  // Ends a wheel gesture that has gone quiet by `nowMs`.
  void advance(double nowMs);
  // When advance next has something to do.
  std::optional<double> dueMs() const;

 private:
  void mouseButton(const SDL_MouseButtonEvent& button, bool down);
  void wheel(const SDL_MouseWheelEvent& wheel, double nowMs);
  void finger(const SDL_TouchFingerEvent& touch);
  void keyEvent(const SDL_KeyboardEvent& key, bool down);
  void windowEvent(const SDL_WindowEvent& window);
  void startPinch();
  void movePinch();
  void endPinch();

  struct Pinch {
    rt::Point centre;
    double distance = 0;
    double angle = 0;
  };
  std::optional<Pinch> pinchNow() const;

  InputReceiver& receiver_;
  int widthPx_ = 1, heightPx_ = 1;
  double pixelsPerPoint_ = 1;
  bool mouseDown_ = false;
  bool active_ = true;
  std::map<SDL_FingerID, std::pair<int, rt::Point>> fingers_;  // slot and position of each touch
  std::optional<Pinch> pinch_;
  std::optional<double> wheelEndsAt_;
  int shiftKeys_ = 0;  // a bit for each Shift key held
  rt::Point wheelAt_;
};

}  // namespace desktop
