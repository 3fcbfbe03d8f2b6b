#pragma once
// The desktop's main loop: waits for SDL events until the runtime has something due, hands the events on
// as a phone's input, lets the runtime advance, and shows a frame only when the runtime composed one.
// main makes one over the window, the device and the runtime, which all outlive it.

#include <functional>

#include "desktop/desktop_device.hpp"
#include "desktop/input_translator.hpp"
#include "desktop/window.hpp"
#include "runtime/runtime.hpp"

namespace desktop {

// Passes translated input on to the runtime; the game's sounds hold while it is in the background.
class RuntimeInput : public InputReceiver {
 public:
  explicit RuntimeInput(rt::Runtime& runtime, MixerSound* sound = nullptr)
      : runtime_(runtime), sound_(sound) {}
  void pointerDown(int finger, double x, double y) override { runtime_.pointerDown(finger, x, y); }
  void pointerMove(int finger, double x, double y) override { runtime_.pointerMove(finger, x, y); }
  void pointerUp(int finger, double x, double y) override { runtime_.pointerUp(finger, x, y); }
  void gesture(rt::GesturePhase phase, double x, double y, double scale, double rotationDeg) override {
    runtime_.gesture(phase, x, y, scale, rotationDeg);
  }
  void key(rt::Key key, bool down) override { runtime_.key(key, down); }
  void setActive(bool active) override {
    if (sound_) sound_->setPaused(!active);
    runtime_.setActive(active);
  }

 private:
  rt::Runtime& runtime_;
  MixerSound* sound_;
};

class App {
 public:
  App(Window& window, DesktopDevice& device, rt::Runtime& runtime);

  // Runs until the window is closed, the game asks to end, or `keepGoing` (when given) says no.
  void run(const std::function<bool()>& keepGoing = {});
  // One pass: waits at most until something is due, then handles what came.
  void step();
  bool ended() const { return ended_ || device_.exitAsked(); }

 private:
  int waitMs() const;
  void handle(const SDL_Event& event);
  void windowChanged();

  Window& window_;
  DesktopDevice& device_;
  rt::Runtime& runtime_;
  RuntimeInput input_;
  InputTranslator translator_;
  bool ended_ = false;
};

}  // namespace desktop
