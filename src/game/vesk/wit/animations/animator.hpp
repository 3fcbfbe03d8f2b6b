#pragma once
// Animator: the framework's one tween engine. It computes its running tweens at every frame tick, and
// listens for the tick only while one runs; paused tweens wait in a set of their own. One per running
// game, made by summon.

#include <memory>
#include <string>
#include <vector>

#include "game/vesk/wit/animations/animation_object.hpp"
#include "runtime/event.hpp"

namespace vesk {

class Animator {
 public:
  static constexpr const char* ANIMATION_END = "object_animator_end";

  static void summon();
  static Animator& main();
  // Refused: the engine stays, and a line says so.
  static void setMain(const Animator& other);
  static AnimationPtr enlistStatic(const AnimationPtr& tween) { return main().enlist(tween); }

  Animator();
  ~Animator();

  AnimationPtr add(rt::DisplayObject& target, double durationMs, Properties targets,
                   AnimationOptions options = {});
  AnimationPtr create(rt::DisplayObject& target, double durationMs, Properties targets,
                      AnimationOptions options = {});
  AnimationPtr enlist(const AnimationPtr& tween);
  void remove(AnimationObject& tween);
  void removeAnimation(AnimationObject& tween);
  void pause(AnimationObject& tween);
  void resume(AnimationObject& tween);
  int getAnimationsNumber() const { return static_cast<int>(running_.size()); }
  bool paused(const AnimationObject& tween) const;

  void startLoop();
  void loop();
  void tracer(const std::string& message) const;
  bool traceAt(int limit);

  bool traceOn = false;
  int k = 0;
  std::string toString() const { return "[object Animator]"; }

 private:
  bool runs(const AnimationObject& tween) const;
  void stopLoop();

  std::vector<AnimationPtr> running_;  // in order of enlisting
  std::vector<AnimationPtr> paused_;
  std::shared_ptr<rt::EventDispatcher> ticker_;
  bool looping_ = false;
};

}  // namespace vesk
