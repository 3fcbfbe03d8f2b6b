#pragma once
// Timekeeper: the one ticker behind every TimerObject. It listens for the frame tick only while a timer
// is registered, and hands each timer the milliseconds since the previous tick. One per running game.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/vesk/wit/utils/timer_object.hpp"
#include "runtime/event.hpp"

namespace vesk {

class Timekeeper {
 public:
  static void summon();
  static bool summoned();
  static void enlist(const TimerPtr& timer);
  static void kill(const TimerObject& timer);
  // A timer that nobody holds: it ends only by its own last expiry.
  static void add(double interval, std::uint32_t count = 1, TimerOptions options = {});

  static bool registered(const TimerObject& timer);
  static std::size_t count();
  static bool running();

  Timekeeper();
  ~Timekeeper();

 private:
  static Timekeeper& main();
  void loop();
  void start();
  void stop();

  std::vector<TimerPtr> timers_;  // in order of registration
  double previousTick_ = 0;
  bool running_ = false;
  std::shared_ptr<rt::EventDispatcher> ticker_;
};

}  // namespace vesk
