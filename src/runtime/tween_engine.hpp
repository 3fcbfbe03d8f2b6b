#pragma once
// The runtime's tween engine behind the rt::tween functions: one per runtime, stepped at every tick.

#include <cstddef>
#include <functional>
#include <memory>

#include "runtime/tween.hpp"

namespace rt {

class TweenEngine {
 public:
  TweenEngine();
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  TweenId start(DisplayObject& target, double seconds, TweenVars vars, bool from);
  TweenId delayedCall(const Object& owner, double seconds, std::function<void()> fn);
  void killTweensOf(const DisplayObject& target, bool complete);
  void kill(TweenId id);
  void killAll(bool complete);
  bool isTweening(const DisplayObject& target) const;
  std::size_t count() const;

  // Moves every tween to the time `nowMs`; the scheduler calls it after the frame listeners.
  void step(double nowMs);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
