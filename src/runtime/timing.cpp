#include "runtime/timing.hpp"

#include <algorithm>

#include "runtime/runtime.hpp"
#include "runtime/scheduler.hpp"

namespace rt {
namespace {

// A repeating timer's beats are at least this far apart, so one of delay 0 cannot hold time still.
constexpr double shortestBeatMs = 1;

}  // namespace

TimeoutId setTimeout(const Object& owner, double ms, std::function<void()> fn) {
  Runtime& runtime = Runtime::current();
  return runtime.scheduler().addTimeout(owner, runtime.now() + std::max(0.0, ms), std::move(fn));
}

void clearTimeout(TimeoutId id) {
  if (id != 0 && Runtime::exists()) Runtime::current().scheduler().clearTimeout(id);
}

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs), repeat_(repeatCount) {}

Timer::~Timer() {
  clearTimeout(pending_);
}

void Timer::start() {
  if (running_) return;
  running_ = true;
  pending_ = setTimeout(*this, std::max(delay_, shortestBeatMs), [this] { fire(); });
}

void Timer::stop() {
  running_ = false;
  clearTimeout(pending_);
  pending_ = 0;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::setDelay(double ms) {
  delay_ = ms;
  if (running_) {
    stop();
    start();
  }
}

void Timer::fire() {
  pending_ = 0;
  ++count_;
  // The next one is booked first, so a handler that stops the timer stops it for good.
  pending_ = setTimeout(*this, std::max(delay_, shortestBeatMs), [this] { fire(); });
  dispatchEvent(Event(std::string(events::timer)));
  if (repeat_ > 0 && count_ >= repeat_ && running_) {
    stop();
    dispatchEvent(Event(std::string(events::timerComplete)));
  }
}

}  // namespace rt
