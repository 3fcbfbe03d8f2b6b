// The easing curves of the tween engine: each maps the share of a tween's time that has passed (0..1) to
// the share of the way it has moved. All start at 0 and end at 1; back and elastic overshoot in between.

#include <cmath>
#include <numbers>

#include "runtime/tween.hpp"

namespace rt::ease {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double backOvershoot = 1.70158;
constexpr double backInOutOvershoot = backOvershoot * 1.525;
constexpr double elasticPeriod = 0.3;
constexpr double elasticInOutPeriod = elasticPeriod * 1.5;

// An in-ease mirrored into an out-ease, and the two joined into an in-out ease.
template <double (*In)(double)>
double outOf(double t) {
  return 1 - In(1 - t);
}
template <double (*In)(double)>
double inOutOf(double t) {
  return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

double power2(double t) {
  return t * t;
}
double power3(double t) {
  return t * t * t;
}
double power4(double t) {
  return t * t * t * t;
}
double power5(double t) {
  return t * t * t * t * t;
}
double sine(double t) {
  return 1 - std::cos(t * pi / 2);
}
double expo(double t) {
  return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double circ(double t) {
  return 1 - std::sqrt(std::max(0.0, 1 - t * t));
}
double back(double t) {
  return t * t * ((backOvershoot + 1) * t - backOvershoot);
}
double backWide(double t) {
  return t * t * ((backInOutOvershoot + 1) * t - backInOutOvershoot);
}

double elasticWith(double t, double period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  double shift = period / 4;
  return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * pi / period);
}
double elastic(double t) {
  return elasticWith(t, elasticPeriod);
}
double elasticWide(double t) {
  return elasticWith(t, elasticInOutPeriod);
}

double bounceOutCurve(double t) {
  // Four parabolic hops, each lower than the last: a hop centred on `mid` that peaks at `top`.
  constexpr double k = 7.5625, d = 2.75;
  auto hop = [t](double mid, double top) { return k * (t - mid) * (t - mid) + top; };
  if (t < 1 / d) return hop(0, 0);
  if (t < 2 / d) return hop(1.5 / d, 0.75);
  if (t < 2.5 / d) return hop(2.25 / d, 0.9375);
  return hop(2.625 / d, 0.984375);
}
double bounceInCurve(double t) {
  return 1 - bounceOutCurve(1 - t);
}

}  // namespace

double linear(double t) {
  return t;
}
double quadIn(double t) {
  return power2(t);
}
double quadOut(double t) {
  return outOf<power2>(t);
}
double quadInOut(double t) {
  return inOutOf<power2>(t);
}
double cubicIn(double t) {
  return power3(t);
}
double cubicOut(double t) {
  return outOf<power3>(t);
}
double cubicInOut(double t) {
  return inOutOf<power3>(t);
}
double quartIn(double t) {
  return power4(t);
}
double quartOut(double t) {
  return outOf<power4>(t);
}
double quartInOut(double t) {
  return inOutOf<power4>(t);
}
double quintIn(double t) {
  return power5(t);
}
double quintOut(double t) {
  return outOf<power5>(t);
}
double quintInOut(double t) {
  return inOutOf<power5>(t);
}
double sineIn(double t) {
  return sine(t);
}
double sineOut(double t) {
  return outOf<sine>(t);
}
double sineInOut(double t) {
  return inOutOf<sine>(t);
}
double expoIn(double t) {
  return expo(t);
}
double expoOut(double t) {
  return outOf<expo>(t);
}
double expoInOut(double t) {
  return inOutOf<expo>(t);
}
double circIn(double t) {
  return circ(t);
}
double circOut(double t) {
  return outOf<circ>(t);
}
double circInOut(double t) {
  return inOutOf<circ>(t);
}
double backIn(double t) {
  return back(t);
}
double backOut(double t) {
  return outOf<back>(t);
}
double backInOut(double t) {
  return inOutOf<backWide>(t);
}
double elasticIn(double t) {
  return elastic(t);
}
double elasticOut(double t) {
  return outOf<elastic>(t);
}
double elasticInOut(double t) {
  return inOutOf<elasticWide>(t);
}
double bounceIn(double t) {
  return bounceInCurve(t);
}
double bounceOut(double t) {
  return bounceOutCurve(t);
}
double bounceInOut(double t) {
  return inOutOf<bounceInCurve>(t);
}

}  // namespace rt::ease
