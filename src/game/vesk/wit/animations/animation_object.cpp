/*
 * Carries a tween through waiting, running and ending. enlist() records the start values and
 * begins the delay, repeated compute() calls count the delay down and then write eased values, and
 * end() sets the exact goals, leaves the engine and calls the end function. kill() stops the
 * course early, leaving the properties where they are.
 */
#include "game/vesk/wit/animations/animation_object.hpp"

#include <algorithm>
#include <cmath>

#include "game/vesk/wit/animations/animator.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"

namespace vesk {

AnimationObject::AnimationObject(rt::DisplayObject& target, double durationMs, Properties targets,
                                 AnimationOptions options)
    : object(target.self()),
      id(std::move(options.id)),
      targetProperties(std::move(targets)),
      animationTime(static_cast<std::int32_t>(durationMs)),
      endFunction(std::move(options.endFunction)),
      onFrame(std::move(options.onFrame)),
      delay(options.delay),
      savedDelay(options.delay),
      link(std::move(options.link)) {
  if (options.ease) ease = options.ease;
  if (options.ratioGrow) ratioGrow = *options.ratioGrow;
  if (options.mininumDt) mininumDt = *options.mininumDt;
  // The number of steps that make up the whole distance: 1 / 0.001 = 1000.
  ratioSize = static_cast<std::int32_t>(1 / ratioGrow);
  // For a target already on a stage, the frame time replaces a mininumDt given in the options.
  if (rt::Stage* stage = target.stage()) {
    double fps = stage->frameRate();
    mininumDt = fps > 0 ? std::trunc(1000 / fps) : 0;  // 41 ms at 24 frames a second
  }
}

// An unknown name gives no value, which enlist() turns into a start of 0, and write() ignores such
// a name.
std::optional<double> AnimationObject::read(const rt::DisplayObject& t, const std::string& p) {
  if (p == "x") return t.x();
  if (p == "y") return t.y();
  if (p == "scaleX") return t.scaleX();
  if (p == "scaleY") return t.scaleY();
  if (p == "rotation") return t.rotation();
  if (p == "alpha") return t.alpha();
  if (p == "width") return t.width();
  if (p == "height") return t.height();
  return std::nullopt;
}

void AnimationObject::write(rt::DisplayObject& t, const std::string& p, double v) {
  if (p == "x")
    t.setX(v);
  else if (p == "y")
    t.setY(v);
  else if (p == "scaleX")
    t.setScaleX(v);
  else if (p == "scaleY")
    t.setScaleY(v);
  else if (p == "rotation")
    t.setRotation(v);
  else if (p == "alpha")
    t.setAlpha(v);
  else if (p == "width")
    t.setWidth(v);
  else if (p == "height")
    t.setHeight(v);
}

// Start values are read now, not when the delay runs out, so a property changed during the delay
// jumps back to its old course at the first step.
void AnimationObject::enlist(Animator& engine) {
  double now = rt::Runtime::current().now();
  lastTime = now;
  compute(now);
  delay = savedDelay;
  active = true;
  courseStarted = false;
  checkDelay(now);
  animator = &engine;
  auto target = object.lock();
  initialProperties.clear();
  ratioData.clear();
  for (auto& [name, goal] : targetProperties) {
    double start = target ? read(*target, name).value_or(0) : 0;
    initialProperties[name] = start;
    ratioData[name] = ratioGrow * (goal - start);
  }
}

// Returns true while waiting. The overrun of the wait is credited to the course: a delay of 100
// with calls every 40 ms goes 60, 20, -20, and the next call sets timeStarted 20 ms before its own
// time. A negative delay starts the course partway in by the same sum.
bool AnimationObject::checkDelay(double now) {
  if (delay > 0) {
    delay -= now - lastTime;
    lastTime = now;
    return true;
  }
  timeStarted = now + delay;
  courseStarted = true;
  return false;
}

void AnimationObject::compute(double now) {
  // The call that finds the delay over only starts the course; values move from the next call on.
  if (!courseStarted) {
    checkDelay(now);
    return;
  }
  if (object.expired()) {  // the target has gone: the tween ends quietly
    courseStarted = active = false;
    if (animator) animator->removeAnimation(*this);
    return;
  }
  // Holds the tween alive while callbacks run, as they or the engine may drop the last other
  // reference to it.
  auto keep = shared_from_this();
  if (onFrame) onFrame();
  // The first frames count as at least one frame long: 5 ms elapsed with a mininumDt of 16 gives
  // 16. A tween shorter than mininumDt therefore goes straight to its goals.
  double dt = std::max(now - timeStarted, mininumDt);
  if (dt > animationTime) {
    end();
    return;
  }
  doStep(static_cast<std::int32_t>(dt));
}

// From 1 to 3 with the default ratioGrow, the step is 0.001 * 2 = 0.002, and 1000 such steps cover
// the distance.
void AnimationObject::doStep(std::int32_t dt) {
  auto target = object.lock();
  if (!target) return;
  for (auto& [name, goal] : targetProperties) {
    auto start = initialProperties.find(name);
    if (start == initialProperties.end()) continue;  // added to the map after enlisting
    // The same product as ratioData holds, worked out again in case a caller changed the target since.
    double step = ratioGrow * (goal - start->second);
    write(*target, name, ease(start->second, dt, animationTime, step, ratioSize));
  }
}

// Writes the goals themselves, since the last eased step may fall before the full time.
void AnimationObject::lastCompute() {
  auto target = object.lock();
  if (!target) return;
  for (auto& [name, goal] : targetProperties) write(*target, name, goal);
}

// The end function comes last, so it finds the goals in place and the tween out of the engine.
void AnimationObject::end() {
  auto keep = shared_from_this();
  courseStarted = false;
  active = false;
  lastCompute();
  if (animator) animator->remove(*this);
  if (endFunction) endFunction();
}

// compute() does not look at isPaused; holding the tween still is left to the engine.
void AnimationObject::pause() {
  isPaused = true;
  if (animator) animator->pause(*this);
}

void AnimationObject::resume() {
  isPaused = false;
  if (animator) animator->resume(*this);
}

// A tween that was never enlisted has no engine, so it returns early and its end function is not
// called, even if wanted.
void AnimationObject::kill(bool endFunctionWanted, bool linksWanted) {
  courseStarted = false;
  if (!animator) return;
  auto keep = shared_from_this();
  active = false;
  if (linksWanted) {
    animator->remove(*this);
  } else {
    animator->removeAnimation(*this);
  }
  if (endFunctionWanted && endFunction) endFunction();
}

void AnimationObject::test() const {
  rt::log("<<<{} {}", toString(), id);
}

}  // namespace vesk
