// The creators and remove callbacks of the five treatment screens, and their answer to the back key: each
// leaves for the village behind its curtain. Every one of them asks for the shop and rate panels through
// its menu, and gets them.

#include "game/code_igniter.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/cleanup_screen.hpp"
#include "game/com/screens/hair_screen.hpp"
#include "game/com/screens/jacuzzi_screen.hpp"
#include "game/com/screens/manicure_anim_screen.hpp"
#include "game/com/screens/spa_screen.hpp"

namespace brisella {

// One body-care screen: made with the village's creator and its own remover.
template <class Screen>
void codeIgniter::addTreatment(std::shared_ptr<Screen>& slot, void (codeIgniter::*destroy)()) {
  addScreen(slot, Screen::symbol, [this, destroy] {
    return treatmentScreen::create<Screen>(rt::Action(this, &codeIgniter::addVillage),
                                           rt::Action(this, destroy));
  });
}

void codeIgniter::addSpaScreen() {
  addTreatment(mySpaScreen, &codeIgniter::destroySpaScreen);
}
void codeIgniter::destroySpaScreen() {
  removeScreen(mySpaScreen, false);
}
void codeIgniter::addJacuzziScreen() {
  addTreatment(myJacuzziScreen, &codeIgniter::destroyJacuzziScreen);
}
void codeIgniter::destroyJacuzziScreen() {
  removeScreen(myJacuzziScreen, false);
}
void codeIgniter::addCleanupScreen() {
  addTreatment(myCleanupScreen, &codeIgniter::destroyCleanupScreen);
}
void codeIgniter::destroyCleanupScreen() {
  removeScreen(myCleanupScreen, false);
}
void codeIgniter::addHairScreen() {
  addTreatment(myHairScreen, &codeIgniter::destroyHairScreen);
}
void codeIgniter::destroyHairScreen() {
  removeScreen(myHairScreen, false);
}

void codeIgniter::addManicureAnimScreen() {
  addScreen(myManicureAnimScreen, manicureAnimScreen::symbol, [this] {
    return manicureAnimScreen::create(rt::Action(this, &codeIgniter::addVillage),
                                      rt::Action(this, &codeIgniter::destroyManicureAnimScreen),
                                      rt::Action(this, &codeIgniter::addManicureScreen));
  });
}
void codeIgniter::destroyManicureAnimScreen() {
  removeScreen(myManicureAnimScreen, false);
}

void codeIgniter::backOnTreatment() {
  const std::string& state = Repository::GAME_STATE;
  if (state == "spaScreen" && mySpaScreen) mySpaScreen->backClicked();
  if (state == "jacuzziScreen" && myJacuzziScreen) myJacuzziScreen->backClicked();
  if (state == "cleanupScreen" && myCleanupScreen) myCleanupScreen->backClicked();
  if (state == "hairScreen" && myHairScreen) myHairScreen->backClicked();
  if (state == "manicureAnimScreen" && myManicureAnimScreen) myManicureAnimScreen->backClicked();
}

}  // namespace brisella
