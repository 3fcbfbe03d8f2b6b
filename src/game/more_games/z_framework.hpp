#pragma once
// The promotion module's own framework classes. They run the framework's code under names and
// instances of their own, so that the module's tweens and listener bookkeeping never mix with the
// game's: the module's tween engine is a second engine beside the framework's, with its own list and
// its own frame loop, and its clips form a listener family of their own.

#include <functional>
#include <memory>
#include <string>

#include "game/vesk/force/base/event_base.hpp"
#include "game/vesk/force/gist/recorded_clip.hpp"
#include "game/vesk/wit/animations/animator.hpp"
#include "game/vesk/wit/animations/easing.hpp"

namespace brisella::more_games {

struct Z_Easing : vesk::Easing {};

// The record of one listener of a module clip.
struct Z_EventBase : vesk::EventBase {};

// The module's base clip: it records its listeners and drops them in one call, and its clearing
// operations clean only children that are module clips.
class Z_CoreClip : public vesk::RecordedClip<Z_EventBase> {};

// One tween of the module's engine. Its options are the tween's own fields, so no other key can be
// given; it has no self-test.
class Z_AnimationObject : public vesk::AnimationObject {
 public:
  using vesk::AnimationObject::AnimationObject;
  void test() const {}
};

using Z_AnimationPtr = std::shared_ptr<Z_AnimationObject>;

// The module's tween engine: one per running game, made by summon, apart from the framework's.
class Z_Animator : public vesk::Animator {
 public:
  static void summon();
  static Z_Animator& main();
  // Refused: the engine stays, and a line says so.
  static void setMain(const Z_Animator& other);
  static void enlistStatic(const std::shared_ptr<vesk::AnimationObject>& tween) { main().enlist(tween); }

  Z_AnimationPtr add(rt::DisplayObject& target, double durationMs, vesk::Properties targets,
                     vesk::AnimationOptions options = {});
  Z_AnimationPtr create(rt::DisplayObject& target, double durationMs, vesk::Properties targets,
                        vesk::AnimationOptions options = {});
  std::string toString() const { return "[object Z_Animator]"; }
};

// How the module's full-screen views close: the dimming overlay fades, the card shrinks into `centre`,
// and once it has shrunk the view leaves its parent and `closed` runs.
struct ViewClosing {
  double overlayMs = 0, shrinkMs = 0;
  rt::Point centre;
};
void closeView(Z_CoreClip& view, rt::DisplayObject& overlay, rt::DisplayObject& card, const ViewClosing& how,
               std::function<void()> closed);

}  // namespace brisella::more_games
