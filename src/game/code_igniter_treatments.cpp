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
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
namespace {

bool artHas(const char* symbol) {
  if (rt::Runtime::current().library().has(symbol)) return true;
  rt::log("the art has no {}", symbol);
  return false;
}

}  // namespace

// One body-care screen: made with the village's creator and its own remover, added and listened to.
template <class Screen>
void codeIgniter::addTreatment(std::shared_ptr<Screen>& slot, void (codeIgniter::*destroy)()) {
  if (slot) return;
  if (!artHas(Screen::symbol)) return returnToVillage();
  slot =
      treatmentScreen::create<Screen>(rt::Action(this, &codeIgniter::addVillage), rt::Action(this, destroy));
  addChild(slot);
  listenForPanels(*slot, true, true);
}

template <class Screen>
void codeIgniter::removeScreen(std::shared_ptr<Screen>& slot) {
  if (!slot) return;
  stopListening(*slot);
  removeChild(*slot);
  slot.reset();
}

void codeIgniter::addSpaScreen() {
  addTreatment(mySpaScreen, &codeIgniter::destroySpaScreen);
}
void codeIgniter::destroySpaScreen() {
  removeScreen(mySpaScreen);
}
void codeIgniter::addJacuzziScreen() {
  addTreatment(myJacuzziScreen, &codeIgniter::destroyJacuzziScreen);
}
void codeIgniter::destroyJacuzziScreen() {
  removeScreen(myJacuzziScreen);
}
void codeIgniter::addCleanupScreen() {
  addTreatment(myCleanupScreen, &codeIgniter::destroyCleanupScreen);
}
void codeIgniter::destroyCleanupScreen() {
  removeScreen(myCleanupScreen);
}
void codeIgniter::addHairScreen() {
  addTreatment(myHairScreen, &codeIgniter::destroyHairScreen);
}
void codeIgniter::destroyHairScreen() {
  removeScreen(myHairScreen);
}

void codeIgniter::addManicureAnimScreen() {
  if (myManicureAnimScreen) return;
  if (!artHas(manicureAnimScreen::symbol)) return returnToVillage();
  myManicureAnimScreen = manicureAnimScreen::create(rt::Action(this, &codeIgniter::addVillage),
                                                    rt::Action(this, &codeIgniter::destroyManicureAnimScreen),
                                                    rt::Action(this, &codeIgniter::addManicureScreen));
  addChild(myManicureAnimScreen);
  listenForPanels(*myManicureAnimScreen, true, true);
}
void codeIgniter::destroyManicureAnimScreen() {
  removeScreen(myManicureAnimScreen);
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
