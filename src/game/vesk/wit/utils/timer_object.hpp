#pragma once
// TimerObject: a timer that runs on the frame tick instead of the platform's timers. It counts its
// interval down in milliseconds (or in ticks, in frame mode), calls back at each expiry and ends after
// its count of expiries, or never with a count of 0. Timekeeper holds the registered ones.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/callback.hpp"

namespace vesk {

// The arguments a callback is to get are bound into its action, so the options carry no lists of them.
struct TimerOptions {
  rt::Action onComplete{};      // at the last expiry
  rt::Action onIntervalDone{};  // at every other expiry
  rt::Action onFrame{};         // at every tick
  bool frame = false;           // count ticks instead of milliseconds
};

class TimerObject : public std::enable_shared_from_this<TimerObject> {
 public:
  explicit TimerObject(double interval, std::uint32_t count = 1, TimerOptions options = {});

  double initial_delay;
  rt::Action onComplete;
  rt::Action onIntervalDone;
  rt::Action onFrame;
  bool frame;

  double timeleft() const { return timeleft_; }
  std::uint32_t intervals() const { return intervals_; }
  // Both refuse: the value stays and a line says so.
  void setTimeleft(double value) const;
  void setIntervals(std::uint32_t value) const;

  void enlist();
  void destroy() const;
  // One step; the ticker calls it with the milliseconds since its previous tick.
  void tick(double elapsedMs);
  std::string toString() const { return "[object TimerObject]"; }

 private:
  double timeleft_;
  std::uint32_t intervals_;
};

using TimerPtr = std::shared_ptr<TimerObject>;

}  // namespace vesk
