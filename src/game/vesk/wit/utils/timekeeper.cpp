/*
 * Runs frame-driven timers from one registry kept in the current runtime: enlisting a timer starts
 * the frame listener if it is idle, and killing the last timer stops it. On a frame, loop passes
 * the elapsed time to the registered timers, whose tick fires the callbacks and calls kill after
 * the last interval. The registry shares ownership, so an enlisted timer lives on even if nobody
 * else holds it.
 */
#include "game/vesk/wit/utils/timekeeper.hpp"

#include <algorithm>

#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace vesk {

TimerObject::TimerObject(double interval, std::uint32_t count, TimerOptions options)
    : initial_delay(interval),
      onComplete(std::move(options.onComplete)),
      onIntervalDone(std::move(options.onIntervalDone)),
      onFrame(std::move(options.onFrame)),
      frame(options.frame),
      timeleft_(interval),
      intervals_(count) {}

// The setters log and change nothing; the countdown moves in tick alone.
void TimerObject::setTimeleft(double) const {
  rt::log("Not in your power to temper with! timeleft@{}", toString());
}

void TimerObject::setIntervals(std::uint32_t) const {
  rt::log("Not in your power to temper with! intervals@{}", toString());
}

void TimerObject::enlist() {
  // shared_from_this needs a timer already owned by a shared pointer, so one built on the stack
  // cannot be enlisted.
  Timekeeper::enlist(shared_from_this());
}
void TimerObject::destroy() const {
  // Takes the timer off the registry but leaves its remaining time as it is, so enlisting it again
  // continues from there.
  Timekeeper::kill(*this);
}

void TimerObject::tick(double elapsedMs) {
  auto keep = shared_from_this();  // a callback may kill this timer
  timeleft_ -= frame ? 1 : elapsedMs;
  if (onFrame) onFrame();
  // Expiry needs a value below zero: in frame mode an interval of 3 goes 2, 1, 0, -1 and expires
  // on the fourth tick.
  if (timeleft_ >= 0) return;
  // A count of 3 gives two onIntervalDone calls and then onComplete. A count of 0 neither matches
  // here nor is decremented below, so that timer repeats until it is killed.
  if (intervals_ == 1) {
    if (onComplete) onComplete();
    Timekeeper::kill(*this);
    return;
  }
  if (onIntervalDone) onIntervalDone();
  if (intervals_ > 1) --intervals_;
  // Starts again from the full interval; time by which the tick overshot is not carried over.
  timeleft_ = initial_delay;
}

Timekeeper::Timekeeper() : ticker_(rt::make<rt::EventDispatcher>()) {}

Timekeeper::~Timekeeper() = default;

Timekeeper& Timekeeper::main() {
  summon();
  return *rt::Runtime::current().single<Timekeeper>();
}

void Timekeeper::summon() {
  auto& slot = rt::Runtime::current().single<Timekeeper>();
  if (!slot) slot = std::make_shared<Timekeeper>();
}

bool Timekeeper::summoned() {
  return rt::Runtime::exists() && rt::Runtime::current().single<Timekeeper>() != nullptr;
}

void Timekeeper::enlist(const TimerPtr& timer) {
  Timekeeper& keeper = main();
  if (!registered(*timer)) keeper.timers_.push_back(timer);
  if (!keeper.running_) keeper.start();
}

void Timekeeper::kill(const TimerObject& timer) {
  // main would create a keeper, so this check lets a kill without one pass with no effect.
  if (!summoned()) return;
  Timekeeper& keeper = main();
  auto& timers = keeper.timers_;
  auto found =
      std::find_if(timers.begin(), timers.end(), [&](const TimerPtr& t) { return t.get() == &timer; });
  if (found == timers.end()) return;
  timers.erase(found);
  if (timers.empty()) keeper.stop();
}

void Timekeeper::add(double interval, std::uint32_t count, TimerOptions options) {
  enlist(std::make_shared<TimerObject>(interval, count, std::move(options)));
}

bool Timekeeper::registered(const TimerObject& timer) {
  if (!summoned()) return false;
  auto& timers = main().timers_;
  return std::any_of(timers.begin(), timers.end(), [&](const TimerPtr& t) { return t.get() == &timer; });
}

std::size_t Timekeeper::count() {
  return summoned() ? main().timers_.size() : 0;
}
bool Timekeeper::running() {
  return summoned() && main().running_;
}

void Timekeeper::start() {
  // Set at the start, so the time spent idle does not count towards the first tick.
  previousTick_ = rt::Runtime::current().now();
  running_ = true;
  ticker_->addEventListener(rt::events::enterFrame, rt::Listener(*ticker_, [this](rt::Event&) { loop(); }));
}

void Timekeeper::stop() {
  running_ = false;
  ticker_->removeAllListeners();
}

void Timekeeper::loop() {
  double now = rt::Runtime::current().now();
  double elapsed = now - previousTick_;
  std::vector<TimerPtr> pass = timers_;  // callbacks may kill or add timers
  for (const TimerPtr& timer : pass) {
    // The copied list still holds timers killed earlier in this pass, and this check skips them. A
    // timer added during the pass waits for the next frame.
    if (registered(*timer)) timer->tick(elapsed);
  }
  previousTick_ = now;
}

}  // namespace vesk
