/*
 * Fills the prize popup for the picked box, opens it and waits for the release that ends the pick.
 * onPreload puts the picture and id into the manager's popup clip and notes the id in the manager.
 * onLoadFinish shows the popup and calls prizePicked, which announces that id, so the preload has
 * to come first. A release on the stage then closes the pick, and onUnload destroys the popup and
 * fades the screen out.
 */
#include "game/vorn_store/roulette/screen/reward_screen.hpp"

#include "game/vesk/will/screen/screen_manager.hpp"
#include "game/vesk/wit/animations/animator.hpp"
#include "game/vorn_store/roulette/roulette_manager.hpp"
#include "game/vorn_store/roulette/roulette_object.hpp"
#include "game/vorn_store/roulette/roulette_prize_popup_container.hpp"
#include "game/vorn_store/vorn_store.hpp"
#include "runtime/stage.hpp"

namespace brisella {

RewardPopup::RewardPopup(RouletteManager& manager, std::shared_ptr<RoulettePrizePopupContainer> background,
                         bool has_overlay)
    : Popup(*manager.structure->screenManager, has_overlay),
      rouletteManager_(manager),
      given_(std::move(background)) {}

void RewardPopup::build() {
  Popup::build();
  // Added after the base has built the popup, so that the mark lies above those parts.
  addChild(VORNStore::createX(rouletteManager_));
}

void RewardPopup::generateBackground() {
  // The popup is built around the clip that the host gave, instead of making one of its own.
  background = given_;
}

void RewardScreen::onPreload(const std::any& parameter) {
  auto given = std::any_cast<Parameter>(parameter);
  manager_ = given.manager;
  // The index comes from the pressed box's id; at throws if it lies outside the list.
  const RouletteObject& picked = *manager_->elements.at(given.box);
  if (manager_->reward_background) container->addChild(manager_->reward_background);
  RoulettePrizePopupContainer& clip = *manager_->popup_container;
  clip.addImage(picked.object_image);
  clip.prize_id = picked.id;
  clip.show();
  popup_ = vesk::Popup::make<RewardPopup>(*manager_, manager_->popup_container, clip.has_overlay);
  popup_->init(*manager_->structure->pillar);
  popup_->SHOW_TIME = openMs;
  manager_->picked_reward_id = picked.id;
}

void RewardScreen::onLoadFinish() {
  popup_->show();
  manager_->prizePicked();
  listening_ = manager_->structure->stage();
  if (listening_)
    listening_->addEventListener(rt::events::release, rt::Listener(this, &RewardScreen::onRelease));
}

void RewardScreen::onRelease(rt::Event&) {
  if (listening_)
    listening_->removeEventListener(rt::events::release, rt::Listener(this, &RewardScreen::onRelease));
  // Cleared so that onUnload, which close brings about, does not take the listener off a second
  // time.
  listening_ = nullptr;
  manager_->close();
}

void RewardScreen::onUnload(const std::any&) {
  // Still set when the pick is closed before a release, as by closeRoulette. The stage must not
  // keep a listener on a screen that is going.
  if (listening_)
    listening_->removeEventListener(rt::events::release, rt::Listener(this, &RewardScreen::onRelease));
  listening_ = nullptr;
  startAnimating();
  if (popup_) popup_->destroy();
  vesk::AnimationOptions options;
  options.endFunction = rt::Action(*this, [this] { stopAnimating(); });
  vesk::Animator::main().add(*container, fadeMs, {{"alpha", 0.0}}, std::move(options));
}

}  // namespace brisella
