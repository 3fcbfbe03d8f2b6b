#include "runtime/scheduler.hpp"

#include <cmath>
#include <limits>

#include "runtime/clip.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"

namespace rt {

TimeoutId Scheduler::addTimeout(const Object& owner, double dueMs, std::function<void()> fn) {
  TimeoutId id = ++nextId_;
  if (id == 0) id = ++nextId_;
  byId_[id] = Pending{owner.life(), std::move(fn), dueMs};
  queue_[{dueMs, id}] = id;
  return id;
}

void Scheduler::clearTimeout(TimeoutId id) {
  auto found = byId_.find(id);
  if (found == byId_.end()) return;
  queue_.erase({found->second.due, id});
  byId_.erase(found);
}

bool Scheduler::runNextTimeout(double nowMs, TimeoutId newest) {
  // The first due timeout that was booked before this pass began; later ones wait for the next pass,
  // so a timeout that books another of 0 ms cannot hold the clock still.
  auto next = queue_.begin();
  while (next != queue_.end() && next->first.first <= nowMs && next->second > newest) ++next;
  if (next == queue_.end() || next->first.first > nowMs) return false;
  TimeoutId id = next->second;
  queue_.erase(next);
  auto found = byId_.find(id);
  Pending pending = std::move(found->second);
  byId_.erase(found);
  if (!pending.owner.expired()) {
    DeliveryScope scope;
    try {
      pending.fn();
    } catch (...) {
      Runtime::current().escaped(std::current_exception(), "a timeout");
    }
  }
  return true;
}

void Scheduler::run(double nowMs) {
  TimeoutId newest = nextId_;
  while (runNextTimeout(nowMs, newest)) {
  }
  double fps = stage_.frameRate();
  if (fps <= 0) {
    nextTick_ = -1;
    return;
  }
  double interval = 1000.0 / fps;
  if (nextTick_ < 0) nextTick_ = nowMs;
  if (nowMs + 1e-6 < nextTick_) return;
  tick(nowMs);
  nextTick_ += interval;
  if (nextTick_ <= nowMs) nextTick_ = nowMs + interval;  // fell behind: no burst of ticks
}

void Scheduler::advanceClips(Container& node) {
  auto children = node.children();  // frame scripts may change the tree
  for (auto& child : children) {
    if (child->parent() != &node) continue;
    if (auto* clip = dynamic_cast<Clip*>(child.get())) clip->advance();
    if (auto* box = dynamic_cast<Container*>(child.get())) advanceClips(*box);
  }
}

void Scheduler::tick(double nowMs) {
  DeliveryScope scope;
  ++tickCount_;
  auto guarded = [](const char* where, auto&& step) {
    try {
      step();
    } catch (...) {
      Runtime::current().escaped(std::current_exception(), where);
    }
  };
  guarded("a frame script", [&] { advanceClips(stage_); });
  // Tweens step before the frame's listeners, so that a tween which a listener replaces on every tick
  // (a drag that follows the finger) has moved for one frame before it is replaced.
  for (auto& work : tickWork_) guarded("a tween", [&] { work(nowMs); });
  FrameListeners::each([&](EventDispatcher& d) {
    // One released earlier in this tick is only waiting to be freed.
    if (!d.alive()) return;
    guarded("an enterFrame handler", [&] { d.dispatchEvent(Event(std::string(events::enterFrame))); });
  });
}

double Scheduler::nextDueMs() const {
  double due = std::numeric_limits<double>::infinity();
  if (!queue_.empty()) due = queue_.begin()->first.first;
  if (stage_.frameRate() > 0) due = std::min(due, nextTick_ < 0 ? 0.0 : nextTick_);
  return due;
}

}  // namespace rt
