/*
 * Keeps the module's single tween engine in the current runtime and closes full-screen views with
 * it. Access goes through main, which makes the engine if the slot is still empty, so callers need
 * no summon of their own. A tween from create stays idle until enlisted; add does both steps.
 */
#include "game/more_games/z_framework.hpp"

#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella::more_games {

void Z_Animator::summon() {
  auto& slot = rt::Runtime::current().single<Z_Animator>();
  if (!slot) slot = std::make_shared<Z_Animator>();
}

Z_Animator& Z_Animator::main() {
  summon();
  return *rt::Runtime::current().single<Z_Animator>();
}

void Z_Animator::setMain(const Z_Animator&) {
  rt::log("I'm the one that cannot be set!{} spoke.", main().toString());
}

Z_AnimationPtr Z_Animator::create(rt::DisplayObject& target, double durationMs, vesk::Properties targets,
                                  vesk::AnimationOptions options) {
  return std::make_shared<Z_AnimationObject>(target, durationMs, std::move(targets), std::move(options));
}

Z_AnimationPtr Z_Animator::add(rt::DisplayObject& target, double durationMs, vesk::Properties targets,
                               vesk::AnimationOptions options) {
  auto tween = create(target, durationMs, std::move(targets), std::move(options));
  enlist(tween);
  return tween;
}

// Two tweens start together, but only the card's end removes the view. With overlayMs 500 and
// shrinkMs 300 the view leaves at 300, its fade unfinished. `view` is captured by reference, and
// `closed` runs after the removal, so it finds the view without its parent.
void closeView(Z_CoreClip& view, rt::DisplayObject& overlay, rt::DisplayObject& card, const ViewClosing& how,
               std::function<void()> closed) {
  auto& engine = Z_Animator::main();
  engine.add(overlay, how.overlayMs, {{"alpha", 0.0}});
  vesk::AnimationOptions options;
  options.endFunction = rt::Action(view, [&view, closed = std::move(closed)] {
    auto keep = view.self();  // its parent may hold the last owner
    if (view.parent()) view.parent()->removeChild(view);
    closed();
  });
  engine.add(card, how.shrinkMs, {{"scaleX", 0.0}, {"scaleY", 0.0}, {"x", how.centre.x}, {"y", how.centre.y}},
             std::move(options));
}

}  // namespace brisella::more_games
