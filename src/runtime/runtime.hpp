#pragma once
// The runtime: one per running game. It holds the stage and the art library, delivers input, ticks,
// timers and replies one after another on the game's thread, and composes frames when asked. The device
// drives it through the entry points below.

#include <any>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "runtime/bitmap.hpp"
#include "runtime/device.hpp"
#include "runtime/event.hpp"
#include "runtime/library.hpp"
#include "runtime/stage.hpp"

namespace rt {

class Renderer;
class Scheduler;
class TweenEngine;
class InputRouter;

class Runtime {
 public:
  explicit Runtime(Device& device);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The running runtime; there is one at a time.
  static Runtime& current();
  static bool exists();

  Device& device() { return device_; }
  Stage& stage() { return *stage_; }
  Library& library() { return library_; }
  Scheduler& scheduler() { return *scheduler_; }
  TweenEngine& tweens() { return *tweens_; }
  Renderer& renderer() { return *renderer_; }
  InputRouter& input() { return *input_; }

  // Services with one instance per running game (the framework's ticker and tween engine): empty until
  // set, and gone with the runtime, before the stage.
  template <class T>
  std::shared_ptr<T>& single() {
    std::any& slot = singles_[std::type_index(typeid(T))];
    if (!slot.has_value()) slot = std::shared_ptr<T>();
    return *std::any_cast<std::shared_ptr<T>>(&slot);
  }

  double now() const;     // ms, monotonic
  double random() const;  // [0, 1)

  // Input from the device, in screen pixels.
  void pointerDown(int finger, double px, double py);
  void pointerMove(int finger, double px, double py);
  void pointerUp(int finger, double px, double py);
  void gesture(GesturePhase phase, double px, double py, double scale, double rotationDeg);
  void key(Key key, bool down);
  void setActive(bool active);
  void resize(int widthPx, int heightPx);

  // Runs everything that is due by the device clock: replies, timers, and a tick when a frame is due.
  void advance();
  // Device time at which something is next due; infinity when nothing is scheduled.
  double nextDueMs() const;

  // Composes the visible screen into `target` (screen-sized) when anything changed since the last call;
  // returns whether it did.
  bool render(BitmapData& target, bool force = false);
  bool sceneChanged() const { return sceneChanged_; }
  // The colour of the bands beside the stage where the screen's shape differs from it.
  std::uint32_t bandColor = 0xff2a1638;
  void markChanged() { sceneChanged_ = true; }

  // A request for a garbage collection: trims the raster cache, lets go of the parsed drawings that no
  // shape shows any more and hands freed memory back to the system.
  void collectGarbage();

  // An error that escaped a handler: logged, and passed to the hook (tests fail on it).
  void escaped(std::exception_ptr error, std::string_view where);
  std::function<void(const std::string&)> onEscapedError;

 private:
  Device& device_;
  Library library_;
  std::shared_ptr<Stage> stage_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TweenEngine> tweens_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<InputRouter> input_;
  std::map<std::type_index, std::any> singles_;
  bool sceneChanged_ = true;
  bool active_ = true;
};

}  // namespace rt
