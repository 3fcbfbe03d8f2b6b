#pragma once
// The property tween engine: moves place, scale, turn, opacity, size or the frame of a clip over seconds.
// Starting a tween of a property takes that property from the target's running tweens; a running tween
// left with no property is dropped without its completion step. A tween whose target has gone does
// nothing. With no ease given a tween eases out quadratically.

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/callback.hpp"
#include "runtime/display.hpp"

namespace rt {

using Ease = double (*)(double);

namespace ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);
double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);
double circIn(double t);
double circOut(double t);
double circInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);
}  // namespace ease

// What a tween moves and how. Every field has a default, so callers name only what they need:
// tween::to(clip, 0.5, {.x = 100, .onComplete = done}).
struct TweenVars {
  std::optional<double> x{}, y{}, scaleX{}, scaleY{}, rotation{}, alpha{}, width{}, height{};
  std::optional<double> scale{};  // both axes
  // A clip's frame: a number, or a label; the tween sets the nearest whole frame once per tick, so only
  // the frames landed on run their scripts. Forwards or backwards, as the target lies.
  std::optional<int> frame{};
  std::optional<std::string> frameLabel{};
  bool autoAlpha = false;  // the alpha tween also hides the object at alpha 0 and shows it above
  Ease ease = nullptr;     // none: quadOut
  double delay = 0;        // seconds
  Action onStart{};
  Action onUpdate{};
  Action onComplete{};
};

using TweenId = std::uint64_t;

namespace tween {
// Tweens from the current values to those given.
TweenId to(DisplayObject& target, double seconds, TweenVars vars);
// Tweens from the values given to the current ones.
TweenId from(DisplayObject& target, double seconds, TweenVars vars);
// Stops tweens without their completion steps (with `complete`, jumps to the end and runs them).
void killTweensOf(const DisplayObject& target, bool complete = false);
void kill(TweenId id);
void killAll(bool complete = false);
bool isTweening(const DisplayObject& target);
// Runs `fn` after `seconds` while `owner` lives.
TweenId delayedCall(const Object& owner, double seconds, std::function<void()> fn);
}  // namespace tween

}  // namespace rt
