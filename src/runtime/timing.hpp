#pragma once
// Time: one-shot timeouts and repeating timers, in milliseconds of the device's monotonic clock. Each
// belongs to an owner and ends with it.

#include <cstdint>
#include <functional>

#include "runtime/event.hpp"

namespace rt {

using TimeoutId = std::uint32_t;

// Runs `fn` once after `ms` while `owner` lives; returns an id for clearTimeout (never 0).
TimeoutId setTimeout(const Object& owner, double ms, std::function<void()> fn);
void clearTimeout(TimeoutId id);

// Sends "timer" every `delay` ms, and "timerComplete" after `repeatCount` of them (0: without end).
class Timer : public EventDispatcher {
 public:
  explicit Timer(double delayMs, int repeatCount = 0);
  ~Timer() override;
  void start();
  void stop();
  void reset();  // stops and sets the count to 0
  bool running() const { return running_; }
  int currentCount() const { return count_; }
  double delay() const { return delay_; }
  void setDelay(double ms);
  int repeatCount() const { return repeat_; }
  void setRepeatCount(int n) { repeat_ = n; }

 private:
  void fire();
  double delay_;
  int repeat_;
  int count_ = 0;
  bool running_ = false;
  TimeoutId pending_ = 0;
};

}  // namespace rt
