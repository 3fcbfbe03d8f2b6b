// SDL events become a phone's input: a finger only while the mouse is pressed, gestures from the wheel and
// from two touching fingers, phone keys, and activation strictly by turns.

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "desktop/input_translator.hpp"

namespace {

// Writes down what arrives, one line per call.
class Recorder : public desktop::InputReceiver {
 public:
  // Coordinates that are whole numbers are written without a decimal part, so a press at 20, 40
  // reads "down 0 20 40".
  void pointerDown(int f, double x, double y) override { add(fmt::format("down {} {} {}", f, x, y)); }
  void pointerMove(int f, double x, double y) override { add(fmt::format("move {} {} {}", f, x, y)); }
  void pointerUp(int f, double x, double y) override { add(fmt::format("up {} {} {}", f, x, y)); }
  // The phase's numeric value picks its name, so the array must keep the order of the enum. Fixed
  // decimals keep rounding noise out of the comparisons: 1 / 1.21 is written as 0.826.
  void gesture(rt::GesturePhase phase, double x, double y, double scale, double rotation) override {
    const char* names[] = {"begin", "update", "end"};
    add(fmt::format("{} {} {} {:.3f} {:.1f}", names[static_cast<int>(phase)], x, y, scale, rotation));
  }
  void key(rt::Key key, bool down) override { add(fmt::format("key {} {}", static_cast<int>(key), down)); }
  void setActive(bool active) override { add(fmt::format("active {}", active)); }

  // Hands over the lines and leaves the recorder empty, so a later call returns only what arrived
  // in between.
  std::vector<std::string> take() { return std::exchange(lines_, {}); }

 private:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  std::vector<std::string> lines_;
};

// SDL_Event is a union, and motion and button events keep their coordinates in different members,
// so the type decides which one is filled. The button is ignored for a motion.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event wheel(float notches, int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = notches;
  // The whole-number field drops any fraction toward zero; preciseY keeps it.
  e.wheel.y = static_cast<Sint32>(notches);
  e.wheel.mouseX = x;
  e.wheel.mouseY = y;
  return e;
}

// Touch positions are fractions of the window, not pixels: in the fixture's 400 by 800 window,
// 0.25 and 0.5 arrive as 100 and 400.
SDL_Event touch(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

using Lines = std::vector<std::string>;

class InputTest : public ::testing::Test {
 protected:
  InputTest() : input_(recorder_) {
    // The mouse and wheel positions are multiplied by the last argument, so 10, 20 becomes 20, 40.
    // Touch fractions are multiplied by the first two alone.
    input_.setWindow(400, 800, 2);
    // Replaces the translator's own source for Shift, so a test sets shift_ instead of sending key
    // events.
    input_.shiftHeld = [this] { return shift_; };
  }
  // Must stay declared before input_, which is constructed from it.
  Recorder recorder_;
  desktop::InputTranslator input_;
  bool shift_ = false;
};

TEST_F(InputTest, MouseIsAFingerOnlyWhilePressed) {
  input_.handle(mouse(SDL_MOUSEMOTION, 5, 5), 0);
  // Neither a motion without a press nor the right button produces a call.
  input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), 0);
  EXPECT_EQ(recorder_.take(), Lines{});
  input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20), 0);
  input_.handle(mouse(SDL_MOUSEMOTION, 11, 21), 0);
  input_.handle(mouse(SDL_MOUSEBUTTONUP, 12, 22), 0);
  input_.handle(mouse(SDL_MOUSEMOTION, 13, 23), 0);
  EXPECT_EQ(recorder_.take(), (Lines{"down 0 20 40", "move 0 22 42", "up 0 24 44"}));
}

TEST_F(InputTest, WheelZoomsAndTurnsUntilItRests) {
  input_.handle(wheel(1, 100, 50), 1000);
  // Each update carries the change of its own notches, not a running total: two notches down give
  // 1 / (1.1 * 1.1) = 0.826.
  input_.handle(wheel(-2, 100, 50), 1100);
  shift_ = true;
  input_.handle(wheel(1, 100, 50), 1200);
  // The quiet time counts from the last notch, at 1200. One millisecond short of it the gesture is
  // still open and its end still due.
  input_.advance(1200 + desktop::InputTranslator::wheelQuietMs - 1);
  EXPECT_EQ(input_.dueMs(), 1200 + desktop::InputTranslator::wheelQuietMs);
  input_.advance(1200 + desktop::InputTranslator::wheelQuietMs);
  EXPECT_EQ(input_.dueMs(), std::nullopt);
  EXPECT_EQ(recorder_.take(),
            (Lines{"begin 200 100 1.000 0.0", "update 200 100 1.100 0.0", "update 200 100 0.826 0.0",
                   "update 200 100 1.000 15.0", "end 200 100 1.000 0.0"}));
}

// Without a test's own Shift, the wheel reads Shift from the key events as they came: a notch between a
// press and a release of it turns, though the release may already have been read from the system.
TEST(InputShift, TheWheelTurnsBetweenTheShiftKeysEvents) {
  Recorder recorder;
  desktop::InputTranslator input(recorder);
  input.setWindow(400, 800, 1);
  input.handle(keyEvent(SDL_KEYDOWN, SDLK_RSHIFT), 0);
  input.handle(wheel(1, 10, 10), 0);
  // The left key goes down before the right one comes up, so Shift stays held throughout and the
  // next notch turns by -15. Only the left key's release brings back zooming.
  input.handle(keyEvent(SDL_KEYDOWN, SDLK_LSHIFT), 0);
  input.handle(keyEvent(SDL_KEYUP, SDLK_RSHIFT), 0);
  input.handle(wheel(-1, 10, 10), 0);
  input.handle(keyEvent(SDL_KEYUP, SDLK_LSHIFT), 0);
  input.handle(wheel(1, 10, 10), 0);
  EXPECT_EQ(recorder.take(), (Lines{"begin 10 10 1.000 0.0", "update 10 10 1.000 15.0",
                                    "update 10 10 1.000 -15.0", "update 10 10 1.100 0.0"}));
}

TEST_F(InputTest, TwoFingersPinchAndTurn) {
  input_.handle(touch(SDL_FINGERDOWN, 7, 0.25f, 0.5f), 0);
  input_.handle(touch(SDL_FINGERDOWN, 9, 0.75f, 0.5f), 0);
  // Finger 9 goes from 300, 400 to 100, 500 while finger 7 rests at 100, 400. The distance falls
  // from 200 to 100, giving 0.500, the angle goes from 0 to 90, and the middle moves to 100, 450.
  input_.handle(touch(SDL_FINGERMOTION, 9, 0.25f, 0.625f), 0);  // half the distance, a quarter turn
  input_.handle(touch(SDL_FINGERUP, 7, 0.25f, 0.5f), 0);
  // The new finger takes number 0, freed by finger 7, and with finger 1 still down a fresh gesture
  // begins at scale 1, midway between 200, 400 and 100, 500.
  input_.handle(touch(SDL_FINGERDOWN, 3, 0.5f, 0.5f), 0);
  EXPECT_EQ(recorder_.take(), (Lines{"down 0 100 400", "down 1 300 400", "begin 200 400 1.000 0.0",
                                     "move 1 100 500", "update 100 450 0.500 90.0", "end 100 450 1.000 0.0",
                                     "up 0 100 400", "down 0 200 400", "begin 150 450 1.000 0.0"}));
}

TEST_F(InputTest, KeysAndActivation) {
  input_.handle(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE), 0);
  // A repeat of a held key adds no second press.
  input_.handle(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true), 0);
  input_.handle(keyEvent(SDL_KEYUP, SDLK_ESCAPE), 0);
  input_.handle(keyEvent(SDL_KEYDOWN, SDLK_LEFT), 0);
  // Shift sends no phone key of its own.
  input_.handle(keyEvent(SDL_KEYDOWN, SDLK_LSHIFT), 0);
  // The phone counts as active from the start, so this restore reports nothing. Of the doubled
  // events below, only the first of each pair changes the state and is passed on.
  input_.handle(windowEvent(SDL_WINDOWEVENT_RESTORED), 0);
  input_.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED), 0);
  input_.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED), 0);
  input_.handle(windowEvent(SDL_WINDOWEVENT_RESTORED), 0);
  input_.handle(windowEvent(SDL_WINDOWEVENT_RESTORED), 0);
  int back = static_cast<int>(rt::Key::Back), left = static_cast<int>(rt::Key::Left);
  EXPECT_EQ(recorder_.take(), (Lines{fmt::format("key {} true", back), fmt::format("key {} false", back),
                                     fmt::format("key {} true", left), "active false", "active true"}));
}

}  // namespace
