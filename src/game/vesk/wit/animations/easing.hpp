#pragma once
// Easing: the framework tweens' six curves. Each gives the value at course time dt of `duration` ms,
// moving from `start` in `steps` steps of `step`: start + trunc(curve(dt / duration) * steps) * step, so
// a value always lies on a whole step.

#include <cstdint>

namespace vesk {

using EaseFunction = double (*)(double start, std::int32_t dt, double duration, double step,
                                std::int32_t steps);

struct Easing {
  static double normal(double start, std::int32_t dt, double duration, double step, std::int32_t steps);
  static double easeIn(double start, std::int32_t dt, double duration, double step, std::int32_t steps);
  static double easeOut(double start, std::int32_t dt, double duration, double step, std::int32_t steps);
  static double easeInOut(double start, std::int32_t dt, double duration, double step, std::int32_t steps);
  static double elasticOut(double start, std::int32_t dt, double duration, double step, std::int32_t steps);
  static double strongElasticOut(double start, std::int32_t dt, double duration, double step,
                                 std::int32_t steps);
};

}  // namespace vesk
