#pragma once
// shopScreen: the shop panel that the shell lays over every screen when one asks for the shop. Its free
// unlock button picks one more item of a random category that still has one and offers it as the prize
// of the daily pick-a-box; a picked box raises that category's counter, so the item is free in the
// studio. The same class is the next-item picker of the mini-game awards, which may make a panel that is
// never shown just to pick. The shell (or an award) owns the panel; the panel owns its daily-reward
// facade while it is on the stage.

#include <memory>
#include <optional>
#include <string>

#include "runtime/clip.hpp"

namespace brisella {

class VORNStore;

class shopScreen : public rt::Clip {
 public:
  static constexpr const char* symbol = "shopScreen";
  // The backgrounds and the prize popup of the daily pick.
  static constexpr const char* skySymbol = "sky_class";
  static constexpr const char* nightSkySymbol = "nightsky_class";
  static constexpr const char* prizePopupSymbol = "ContainerPopupMc";

  // From the art; a bare panel, enough for picking, where the art has none.
  static std::shared_ptr<shopScreen> create();

  shopScreen();
  ~shopScreen() override;

  std::shared_ptr<VORNStore> vornStore;  // from the panel's first arrival on the stage
  int myNumber = 0;
  std::string myElement;

  // How many categories still have a next item in the art (0: everything is unlocked).
  static int checkUnloackedAll();
  // Picks a category with a next item. While the shop is open, on the shown panel, it starts the daily
  // pick with that item as its prize; otherwise it leaves the pick in Repository for a mini-game award.
  void detetectElements();
  // The pick for a mini-game award, in Repository, whether or not the shop is open; false when nothing
  // is left to unlock.
  bool pickForAward();
  // Prepares the daily pick with the item symbol as the prize of all nine boxes.
  void setupRoulette(const std::string& myObject);
  static int getRandomElementOf(std::size_t length);

 private:
  void onAddedToStage();
  void onRemovedFromStage();
  void onUnlockTap();
  void prizePicked(rt::Event& event);
  void onClose();
  // The symbol of the next item of a category that has one, chosen at random; none when every category
  // is complete.
  std::optional<std::string> pick();
  static std::string nextItemOf(int index);
  static bool inArt(const std::string& name);
  bool listeningForPrize_ = false;
};

}  // namespace brisella
