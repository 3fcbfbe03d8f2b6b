#pragma once
// RewardScreen and RewardPopup: the end of a daily pick that gives a prize. Over the reward background
// the prize popup opens with the picked box's picture; at that moment the pick keeps its date and
// announces the prize, and the next release of a press anywhere closes the pick.

#include <memory>

#include "game/vesk/force/elements/popup.hpp"
#include "game/vesk/force/screen/game_screen.hpp"

namespace brisella {

class RouletteManager;
class RoulettePrizePopupContainer;

class RewardPopup : public vesk::Popup {
 public:
  RewardPopup(RouletteManager& manager, std::shared_ptr<RoulettePrizePopupContainer> background,
              bool has_overlay);

 protected:
  void build() override;
  void generateBackground() override;
  void resizeBackground() override {}

 private:
  RouletteManager& rouletteManager_;
  std::shared_ptr<RoulettePrizePopupContainer> given_;
};

class RewardScreen : public vesk::GameScreen {
 public:
  struct Parameter {
    RouletteManager* manager;
    unsigned box;
  };
  static constexpr double fadeMs = 1000;
  static constexpr double openMs = 400;

  using GameScreen::GameScreen;

  void onPreload(const std::any& parameter) override;
  void onLoadFinish() override;
  void onUnload(const std::any& parameter) override;
  std::string screenName() const override { return "RewardScreen"; }

 private:
  void onRelease(rt::Event& event);

  RouletteManager* manager_ = nullptr;
  std::shared_ptr<RewardPopup> popup_;
  rt::Stage* listening_ = nullptr;
};

}  // namespace brisella
