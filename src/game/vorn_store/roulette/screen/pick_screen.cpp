/*
 * Lays out the board and turns one press into one prize. onLoad stacks the layers and keeps touch
 * off unless the pick is enabled, and onLoadFinish adds the boxes with their press listeners. A
 * press flips its box, whose animation calls back into showPrize to load the reward screen. The
 * boxes are shared with the manager and can outlast this screen, so onUnload takes the listeners
 * off them through collector_.
 */
#include "game/vorn_store/roulette/screen/pick_screen.hpp"

#include "game/vesk/will/screen/screen_manager.hpp"
#include "game/vesk/wit/animations/animator.hpp"
#include "game/vorn_store/roulette/roulette_manager.hpp"
#include "game/vorn_store/roulette/roulette_object.hpp"
#include "game/vorn_store/roulette/screen/reward_screen.hpp"

namespace brisella {

void PickScreen::onLoad(const std::any& parameter) {
  auto given = std::any_cast<Parameter>(parameter);
  manager_ = given.manager;
  background_ = manager_->background;
  boxes_ = rt::make<vesk::CoreClip>();
  collector_ = rt::make<vesk::CoreClip>();
  if (background_) container->addChild(background_);
  container->addChild(boxes_);
  container->setTouch(false);
  if (given.enabled) enablePicking();
}

void PickScreen::onLoadFinish() {
  for (std::size_t i = 0; i < manager_->elements.size(); ++i) {
    RouletteClip& box = *manager_->elements[i]->clip;
    // RewardScreen looks the prize up in elements by this index, so the list must keep its order
    // during a pick.
    box.id = static_cast<unsigned>(i);
    boxes_->addChild(box);
    rt::Listener pressed(this, &PickScreen::onBoxPressed);
    box.addEventListener(rt::events::press, pressed);
    collector_->enlistEvent(box, rt::events::press, pressed);
  }
}

void PickScreen::onBoxPressed(rt::Event& event) {
  container->setTouch(false);  // one box a pick
  auto* box = dynamic_cast<RouletteClip*>(event.currentTarget());
  if (!box) return;
  // Set at the press, so that the callback reaches this screen and not an earlier one that showed
  // the same box.
  box->onShowPrize = [this](RouletteClip& prize) { showPrize(prize); };
  box->flip();
}

void PickScreen::showPrize(RouletteClip& prize) {
  manager().loadScreen(vesk::ScreenClass::of<RewardScreen>("RewardScreen", "vorn_store.roulette.screen"),
                       RewardScreen::Parameter{manager_, prize.id});
}

void PickScreen::enablePicking() {
  container->setTouch(true);
}

void PickScreen::onUnload(const std::any&) {
  startAnimating();
  vesk::AnimationOptions options;
  // The screen counts as animating until the fade ends, 1000 ms later.
  options.endFunction = rt::Action(*this, [this] { stopAnimating(); });
  vesk::Animator::main().add(*container, fadeMs, {{"alpha", 0.0}}, std::move(options));
  collector_->removeAllEventListeners();
}

}  // namespace brisella
