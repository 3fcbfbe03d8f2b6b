#pragma once
// AnimationObject: one framework tween. It moves numeric properties of a display object from the values
// they have when it is enlisted to target values over a time in milliseconds, in steps of a thousandth
// of the distance, after an optional delay; it calls back every frame and at its end, and starts its
// links when it ends. The Animator runs it; the target is held weakly and a tween of a target that has
// gone does nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/vesk/wit/animations/easing.hpp"
#include "runtime/callback.hpp"
#include "runtime/display.hpp"

namespace vesk {

class Animator;
class AnimationObject;
using AnimationPtr = std::shared_ptr<AnimationObject>;

// Target values by property name: x, y, scaleX, scaleY, rotation, alpha, width, height.
using Properties = std::map<std::string, double>;

// The end function's parameters are bound into its action; a single link is a list of one.
struct AnimationOptions {
  rt::Action endFunction{};
  rt::Action onFrame{};
  EaseFunction ease = nullptr;  // Easing::normal when none is given
  std::int32_t delay = 0;       // ms; negative starts the course that far in
  std::vector<AnimationPtr> link{};
  std::string id{};
  std::optional<double> ratioGrow{};
  std::optional<double> mininumDt{};
};

class AnimationObject : public std::enable_shared_from_this<AnimationObject> {
 public:
  AnimationObject(rt::DisplayObject& target, double durationMs, Properties targets,
                  AnimationOptions options = {});

  std::weak_ptr<rt::DisplayObject> object;
  std::string id;
  Properties targetProperties;
  Properties initialProperties;
  Properties ratioData;
  std::int32_t animationTime = 0;
  double timeStarted = 0;
  bool courseStarted = false;
  Animator* animator = nullptr;
  double ratioGrow = 0.001;
  std::int32_t ratioSize = 1000;
  rt::Action endFunction;
  EaseFunction ease = &Easing::normal;
  rt::Action onFrame;
  double delay = 0;
  double savedDelay = 0;
  std::vector<AnimationPtr> link;
  bool active = false;
  double lastTime = 0;
  bool isPaused = false;
  double mininumDt = 20;
  double timePaused = 0;

  // Prepares the start; the engine's enlist calls it.
  void enlist(Animator& engine);
  void compute(double now);
  void doStep(std::int32_t dt);
  bool checkDelay(double now);
  void lastCompute();
  void pause();
  void resume();
  void kill(bool endFunctionWanted = false, bool linksWanted = false);
  void reset() { courseStarted = false; }
  void dummy() {}
  void test() const;
  std::string toString() const { return "[object AnimationObject]"; }

  // Reads and writes a named property of the target; false when the target has gone.
  static std::optional<double> read(const rt::DisplayObject& target, const std::string& property);
  static void write(rt::DisplayObject& target, const std::string& property, double value);

 private:
  void end();
};

}  // namespace vesk
