/*
 * Two lists carry the state here: tweens in running_ are computed on each frame tick, and tweens
 * in paused_ wait with their pause time noted. Entering an empty running_ starts the frame
 * listener and leaving it empty stops the listener, so a change to running_ must keep that
 * pairing. A removed tween hands over to the tweens linked to it, and a resumed one has its clock
 * moved forward by the time it spent waiting.
 */
#include "game/vesk/wit/animations/animator.hpp"

#include <algorithm>

#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace vesk {
namespace {

template <class List>
auto findIn(List& list, const AnimationObject& tween) {
  return std::find_if(list.begin(), list.end(), [&](const AnimationPtr& t) { return t.get() == &tween; });
}

}  // namespace

Animator::Animator() : ticker_(rt::make<rt::EventDispatcher>()) {}
Animator::~Animator() = default;

void Animator::summon() {
  auto& slot = rt::Runtime::current().single<Animator>();
  if (!slot) slot = std::make_shared<Animator>();
}

Animator& Animator::main() {
  summon();
  return *rt::Runtime::current().single<Animator>();
}

void Animator::setMain(const Animator&) {
  rt::log("I'm the one that cannot be set!{} spoke.", main().toString());
}

AnimationPtr Animator::create(rt::DisplayObject& target, double durationMs, Properties targets,
                              AnimationOptions options) {
  return std::make_shared<AnimationObject>(target, durationMs, std::move(targets), std::move(options));
}

AnimationPtr Animator::add(rt::DisplayObject& target, double durationMs, Properties targets,
                           AnimationOptions options) {
  return enlist(create(target, durationMs, std::move(targets), std::move(options)));
}

// The tween is given its engine even if it already runs, but it is never listed twice, so one
// frame does not compute it twice.
AnimationPtr Animator::enlist(const AnimationPtr& tween) {
  tween->enlist(*this);
  if (!runs(*tween)) {
    running_.push_back(tween);
    if (running_.size() == 1) startLoop();
  }
  return tween;
}

bool Animator::runs(const AnimationObject& tween) const {
  return findIn(running_, tween) != running_.end();
}

bool Animator::paused(const AnimationObject& tween) const {
  return findIn(paused_, tween) != paused_.end();
}

// Takes the tween out without starting its links; remove builds on this, and pause uses it so that
// a pause does not set off the chain.
void Animator::removeAnimation(AnimationObject& tween) {
  auto found = findIn(running_, tween);
  if (found == running_.end()) return;
  running_.erase(found);
  if (running_.empty()) stopLoop();
}

void Animator::remove(AnimationObject& tween) {
  // The list may hold the last reference, and tween.link is still read after the erase.
  auto keep = tween.shared_from_this();
  removeAnimation(tween);
  for (const AnimationPtr& next : tween.link) {
    enlist(next);
    if (next->isPaused) {
      next->pause();
      rt::log("<> link is paused{}", next->id);
    }
  }
}

void Animator::pause(AnimationObject& tween) {
  auto keep = tween.shared_from_this();
  tween.isPaused = true;
  tween.timePaused = rt::Runtime::current().now();
  if (!paused(tween)) paused_.push_back(keep);
  removeAnimation(tween);
}

void Animator::resume(AnimationObject& tween) {
  auto found = findIn(paused_, tween);
  if (found == paused_.end()) return;
  tween.isPaused = false;
  if (!tween.active) return;  // ended or killed: it stays in the paused set
  // Paused at 4000 and resumed at 6500 gives q = 2500; a start time of 1000 becomes 3500, so the
  // elapsed time is still 3000 and the tween does not jump.
  double q = rt::Runtime::current().now() - tween.timePaused;
  tween.timeStarted += q;
  tween.lastTime += q;
  // Copied before the erase, which invalidates the iterator and could free the tween.
  AnimationPtr keep = *found;
  paused_.erase(found);
  if (!runs(tween)) {
    running_.push_back(keep);
    if (running_.size() == 1) startLoop();
  }
}

void Animator::startLoop() {
  if (looping_) return;
  looping_ = true;
  ticker_->addEventListener(rt::events::enterFrame, rt::Listener(*ticker_, [this](rt::Event&) { loop(); }));
}

void Animator::stopLoop() {
  looping_ = false;
  ticker_->removeAllListeners();
}

void Animator::loop() {
  double now = rt::Runtime::current().now();
  std::vector<AnimationPtr> pass = running_;  // tweens end, start links and pause during the pass
  for (const AnimationPtr& tween : pass) {
    // A tween taken out earlier in this pass is skipped; one added during it waits for the next
    // frame.
    if (runs(*tween)) tween->compute(now);
  }
}

void Animator::tracer(const std::string& message) const {
  if (traceOn) rt::log("{}", message);
}

// With a limit of 3 the answers run false, false, true and then start over; callers share the one
// counter k.
bool Animator::traceAt(int limit) {
  if (++k < limit) return false;
  k = 0;
  return true;
}

}  // namespace vesk
