/*
 * Scales SDL positions to window pixels and reports pointers, gestures, keys and activity to the
 * receiver. Events enter through handle, which passes each kind to its own method. Touches and the
 * wheel keep separate gesture state: fingers_ gives each touch a slot, and slots 0 and 1 drive
 * pinch_, while the wheel, which has no release event, keeps its gesture open until advance runs
 * at or after the time dueMs gives. setWindow must be called before input arrives and after each
 * resize, or positions come out in the wrong scale.
 */
#include "desktop/input_translator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <SDL_keyboard.h>
#include <SDL_touch.h>

namespace desktop {
namespace {

constexpr int mouseFinger = 0;

std::optional<rt::Key> phoneKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return rt::Key::Back;
    case SDLK_LEFT:
      return rt::Key::Left;
    case SDLK_RIGHT:
      return rt::Key::Right;
    case SDLK_UP:
      return rt::Key::Up;
    case SDLK_DOWN:
      return rt::Key::Down;
    case SDLK_SPACE:
      return rt::Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return rt::Key::Enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return std::nullopt;  // Shift only changes what the wheel does
    default:
      return rt::Key::Other;
  }
}

// The bit of a Shift key among those held, 0 for any other key.
int shiftBit(SDL_Keycode code) {
  return code == SDLK_LSHIFT ? 1 : code == SDLK_RSHIFT ? 2 : 0;
}

}  // namespace

void InputTranslator::setWindow(int widthPx, int heightPx, double pixelsPerPoint) {
  widthPx_ = widthPx;
  heightPx_ = heightPx;
  pixelsPerPoint_ = pixelsPerPoint;
}

void InputTranslator::handle(const SDL_Event& event, double nowMs) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      mouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      // Movement without a pressed button has no counterpart on a touch screen. SDL also makes
      // mouse events out of touches; those are dropped because finger already reports the touch
      // itself.
      if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID)
        receiver_.pointerMove(mouseFinger, event.motion.x * pixelsPerPoint_,
                              event.motion.y * pixelsPerPoint_);
      break;
    case SDL_MOUSEWHEEL:
      wheel(event.wheel, nowMs);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(event.tfinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      keyEvent(event.key, event.type == SDL_KEYDOWN);
      break;
    case SDL_WINDOWEVENT:
      windowEvent(event.window);
      break;
    default:
      break;
  }
}

void InputTranslator::mouseButton(const SDL_MouseButtonEvent& button, bool down) {
  // A press while already pressed, or a release without a press, is dropped, so the receiver gets
  // downs and ups strictly in pairs.
  if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID || down == mouseDown_) return;
  mouseDown_ = down;
  double x = button.x * pixelsPerPoint_, y = button.y * pixelsPerPoint_;
  if (down)
    receiver_.pointerDown(mouseFinger, x, y);
  else
    receiver_.pointerUp(mouseFinger, x, y);
}

void InputTranslator::wheel(const SDL_MouseWheelEvent& wheel, double nowMs) {
  double notches = wheel.preciseY;
  // SDL marks the values as flipped when the system reverses scrolling; negating them gives the
  // same sign for the same wheel movement.
  if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
  if (notches == 0) return;
  wheelAt_ = {wheel.mouseX * pixelsPerPoint_, wheel.mouseY * pixelsPerPoint_};
  // Only the first notch after a quiet spell begins a gesture; later ones just push the end time
  // back.
  if (!wheelEndsAt_) receiver_.gesture(rt::GesturePhase::Begin, wheelAt_.x, wheelAt_.y, 1, 0);
  wheelEndsAt_ = nowMs + wheelQuietMs;
  bool turn = shiftHeld ? shiftHeld() : shiftKeys_ != 0;
  // Two notches in one event zoom by 1.1 * 1.1 = 1.21, or turn by 30 degrees with Shift; minus one
  // notch zooms by 1 / 1.1, undoing one forward notch.
  double scale = turn ? 1 : std::pow(zoomPerNotch, notches);
  double rotation = turn ? notches * degreesPerNotch : 0;
  receiver_.gesture(rt::GesturePhase::Update, wheelAt_.x, wheelAt_.y, scale, rotation);
}

void InputTranslator::advance(double nowMs) {
  if (!wheelEndsAt_ || nowMs < *wheelEndsAt_) return;
  wheelEndsAt_.reset();
  receiver_.gesture(rt::GesturePhase::End, wheelAt_.x, wheelAt_.y, 1, 0);
}

std::optional<double> InputTranslator::dueMs() const {
  return wheelEndsAt_;
}

void InputTranslator::finger(const SDL_TouchFingerEvent& touch) {
  // SDL gives touch positions as fractions of the window, so they scale by its size and not by
  // pixelsPerPoint_.
  rt::Point at{touch.x * widthPx_, touch.y * heightPx_};
  auto found = fingers_.find(touch.fingerId);
  if (touch.type == SDL_FINGERDOWN) {
    if (found != fingers_.end()) return;
    auto taken = [this](int slot) {
      return std::any_of(fingers_.begin(), fingers_.end(),
                         [slot](auto& held) { return held.second.first == slot; });
    };
    // The lowest free slot is reused: with slots 0 and 1 held, lifting the first finger makes the
    // next touch slot 0 again.
    int slot = 0;
    while (taken(slot)) ++slot;
    fingers_[touch.fingerId] = {slot, at};
    receiver_.pointerDown(slot, at.x, at.y);
    if (fingers_.size() == 2) startPinch();
    return;
  }
  if (found == fingers_.end()) return;
  int slot = found->second.first;
  found->second.second = at;
  if (touch.type == SDL_FINGERMOTION) {
    receiver_.pointerMove(slot, at.x, at.y);
    movePinch();
  } else {
    // The gesture ends before the finger goes up, and only when one of the pinching pair lifts; a
    // third finger in slot 2 leaves it running.
    if (pinch_ && slot <= 1) endPinch();
    fingers_.erase(found);
    receiver_.pointerUp(slot, at.x, at.y);
  }
}

// The two first fingers' midpoint, distance and angle (degrees, clockwise on the screen).
std::optional<InputTranslator::Pinch> InputTranslator::pinchNow() const {
  const rt::Point* first = nullptr;
  const rt::Point* second = nullptr;
  for (auto& [id, held] : fingers_) {
    if (held.first == 0) first = &held.second;
    if (held.first == 1) second = &held.second;
  }
  if (!first || !second) return std::nullopt;
  double dx = second->x - first->x, dy = second->y - first->y;
  return Pinch{{(first->x + second->x) / 2, (first->y + second->y) / 2},
               std::hypot(dx, dy),
               std::atan2(dy, dx) * 180 / std::numbers::pi};
}

void InputTranslator::startPinch() {
  pinch_ = pinchNow();
  if (pinch_) receiver_.gesture(rt::GesturePhase::Begin, pinch_->centre.x, pinch_->centre.y, 1, 0);
}

void InputTranslator::movePinch() {
  auto now = pinchNow();
  if (!pinch_ || !now || pinch_->distance <= 0) return;
  // The angle jumps at 180 degrees, so the difference is brought into -180 to 180: from 179 to
  // -179 is -358, which becomes a turn of 2.
  double turn = std::remainder(now->angle - pinch_->angle, 360.0);
  receiver_.gesture(rt::GesturePhase::Update, now->centre.x, now->centre.y, now->distance / pinch_->distance,
                    turn);
  // Each update is measured from the one before, not from the start: distances 100, 110, 121 send
  // 1.1 twice, and the receiver has to multiply them up.
  pinch_ = now;
}

void InputTranslator::endPinch() {
  receiver_.gesture(rt::GesturePhase::End, pinch_->centre.x, pinch_->centre.y, 1, 0);
  pinch_.reset();
}

void InputTranslator::keyEvent(const SDL_KeyboardEvent& key, bool down) {
  if (key.repeat) return;
  // Each Shift key has its own bit, so with both held (3) letting go of the left leaves 2 and
  // Shift still counts as held.
  if (int bit = shiftBit(key.keysym.sym)) shiftKeys_ = down ? shiftKeys_ | bit : shiftKeys_ & ~bit;
  if (auto phone = phoneKey(key.keysym.sym)) receiver_.key(*phone, down);
}

void InputTranslator::windowEvent(const SDL_WindowEvent& window) {
  // Keys pressed or let go while another window had the keyboard send us nothing.
  if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    SDL_Keymod held = SDL_GetModState();
    shiftKeys_ =
        (held & KMOD_LSHIFT ? shiftBit(SDLK_LSHIFT) : 0) | (held & KMOD_RSHIFT ? shiftBit(SDLK_RSHIFT) : 0);
  }
  if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) shiftKeys_ = 0;
  bool minimised = window.event == SDL_WINDOWEVENT_MINIMIZED;
  bool restored = window.event == SDL_WINDOWEVENT_RESTORED || window.event == SDL_WINDOWEVENT_MAXIMIZED;
  // Sends only real changes: maximising a window that is already active, or a second minimise
  // event, reports nothing.
  if ((minimised && active_) || (restored && !active_)) {
    active_ = !active_;
    receiver_.setActive(active_);
  }
}

}  // namespace desktop
