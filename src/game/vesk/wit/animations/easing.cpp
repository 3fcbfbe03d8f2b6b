/*
 * Each curve maps the elapsed fraction of the duration to a progress value, and onSteps turns that
 * progress into a whole number of steps from the start. The functions keep no state, so a value
 * depends on the arguments alone and frames may be skipped freely.
 */
#include "game/vesk/wit/animations/easing.hpp"

#include <cmath>

namespace vesk {
namespace {

// Elastic curves: a sine over 0.7 pi (0.8 pi) of t cubed, scaled so that they end at about 1.
constexpr double elasticScale = 1.23607, elasticTurn = 2.19911;
// With these rounded constants both elastic curves end at about 1.000005. Ending just above 1
// matters, since a result slightly below it would be truncated to one step short of the target.
constexpr double strongElasticScale = 1.7013, strongElasticTurn = 2.51327;

// With start 10, step 2 and 50 steps, a quarter of the way along the linear curve gives 12.5, cut
// to 12 steps, so 34. The duration must not be zero.
template <class Curve>
double onSteps(double start, std::int32_t dt, double duration, double step, std::int32_t steps, Curve curve) {
  double t = dt / duration;
  return start + std::trunc(curve(t) * steps) * step;
}

}  // namespace

double Easing::normal(double s, std::int32_t dt, double d, double step, std::int32_t n) {
  return onSteps(s, dt, d, step, n, [](double t) { return t; });
}

double Easing::easeIn(double s, std::int32_t dt, double d, double step, std::int32_t n) {
  return onSteps(s, dt, d, step, n, [](double t) { return t * t * t; });
}

double Easing::easeOut(double s, std::int32_t dt, double d, double step, std::int32_t n) {
  return onSteps(s, dt, d, step, n, [](double t) { return (t - 1) * (t - 1) * (t - 1) + 1; });
}

double Easing::easeInOut(double s, std::int32_t dt, double d, double step, std::int32_t n) {
  // The halves meet at t = 0.5, where both formulas give 0.5.
  return onSteps(s, dt, d, step, n, [](double t) {
    if (t < 0.5) return std::pow(2 * t, 3) / 2;
    return (std::pow(2 * t - 2, 3) + 2) / 2;
  });
}

// Overshoots on the way: the sine peaks near t = 0.89 at about 1.24 times the distance, then falls
// back to the target.
double Easing::elasticOut(double s, std::int32_t dt, double d, double step, std::int32_t n) {
  return onSteps(s, dt, d, step, n,
                 [](double t) { return elasticScale * std::sin(elasticTurn * t * t * t); });
}

// Peaks near t = 0.86 at about 1.70 times the distance before it falls back.
double Easing::strongElasticOut(double s, std::int32_t dt, double d, double step, std::int32_t n) {
  return onSteps(s, dt, d, step, n,
                 [](double t) { return strongElasticScale * std::sin(strongElasticTurn * t * t * t); });
}

}  // namespace vesk
