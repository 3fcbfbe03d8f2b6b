#pragma once
// PickScreen: the board of the daily pick. The pick background with the nine boxes of the pick on it,
// enabled or locked; the first press on a box locks the board, flips that box and asks for the reward
// screen. Its manager's structure switches it in and out.

#include <memory>

#include "game/vesk/force/screen/game_screen.hpp"

namespace brisella {

class RouletteManager;
class RouletteClip;

class PickScreen : public vesk::GameScreen {
 public:
  struct Parameter {
    RouletteManager* manager;
    bool enabled;
  };
  static constexpr double fadeMs = 1000;

  using GameScreen::GameScreen;

  void onLoad(const std::any& parameter) override;
  void onLoadFinish() override;
  void onUnload(const std::any& parameter) override;
  void enablePicking();
  void showPrize(RouletteClip& prize);
  std::string screenName() const override { return "PickScreen"; }

 private:
  void onBoxPressed(rt::Event& event);

  RouletteManager* manager_ = nullptr;
  std::shared_ptr<rt::Clip> background_;
  std::shared_ptr<vesk::CoreClip> boxes_;
  std::shared_ptr<vesk::CoreClip> collector_;  // records the press listeners
};

}  // namespace brisella
