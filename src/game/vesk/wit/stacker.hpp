#pragma once
// Stacker: a serial queue of functions. One runs at a time; the queue stays in progress until someone
// calls endProgress, which starts the next. The screen manager changes screens through it.

#include <deque>
#include <functional>

namespace vesk {

class Stacker {
 public:
  // Queues the function (its arguments bound into it); runs it at once when nothing is in progress.
  bool stackFunction(std::function<void()> function);
  void fireStack();
  void endProgress();
  void startProgress() { inProgress_ = true; }
  bool checkProgress() const { return inProgress_; }

 private:
  std::deque<std::function<void()>> queue_;
  bool inProgress_ = false;
};

}  // namespace vesk
