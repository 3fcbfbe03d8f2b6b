#pragma once
// The runtime's clock work: timeouts in due order, and the frame tick. A tick moves playing clips on
// (entering a frame runs its script), sends "enterFrame" to every listener, on the display or not, and
// then runs the tick work (the tween engine).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "runtime/timing.hpp"

namespace rt {

class Stage;
class Container;

class Scheduler {
 public:
  explicit Scheduler(Stage& stage) : stage_(stage) {}

  TimeoutId addTimeout(const Object& owner, double dueMs, std::function<void()> fn);
  void clearTimeout(TimeoutId id);
  std::size_t pendingTimeouts() const { return byId_.size(); }

  // Work done every tick after the listeners; several may be added, run in that order.
  void addTickWork(std::function<void(double nowMs)> work) { tickWork_.push_back(std::move(work)); }

  // Runs the timeouts due by `nowMs`, and a tick when one is due at the stage's frame rate.
  void run(double nowMs);
  // Runs one tick now, whatever the frame rate.
  void tick(double nowMs);
  // When something is next due: a timeout or, at a frame rate above 0, the next tick.
  double nextDueMs() const;
  std::uint64_t ticks() const { return tickCount_; }

 private:
  struct Pending {
    std::weak_ptr<const void> owner;
    std::function<void()> fn;
    double due;
  };
  bool runNextTimeout(double nowMs, TimeoutId newest);
  void advanceClips(Container& node);

  Stage& stage_;
  std::map<std::pair<double, TimeoutId>, TimeoutId> queue_;
  std::map<TimeoutId, Pending> byId_;
  TimeoutId nextId_ = 0;
  std::vector<std::function<void(double)>> tickWork_;
  double nextTick_ = -1;
  std::uint64_t tickCount_ = 0;
};

}  // namespace rt
