/*
 * Runs functions in order of arrival, each holding the queue until endProgress is called.
 */
#include "game/vesk/wit/stacker.hpp"

namespace vesk {

bool Stacker::stackFunction(std::function<void()> function) {
  queue_.push_back(std::move(function));
  if (inProgress_) return false;
  fireStack();
  return true;
}

void Stacker::fireStack() {
  if (inProgress_ || queue_.empty()) return;
  // Set before the call, because the function may itself call endProgress or queue another.
  inProgress_ = true;
  std::function<void()> next = std::move(queue_.front());
  queue_.pop_front();
  next();
}

void Stacker::endProgress() {
  inProgress_ = false;
  fireStack();
}

}  // namespace vesk
