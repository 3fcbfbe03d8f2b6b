// The dress-up and make-up studio's creator and remove callback, and its answer to the back key.

#include "game/code_igniter.hpp"
#include "game/com/screens/dressup_screen.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

void codeIgniter::addDressupScreen() {
  if (myDressupScreen) return;
  if (!rt::Runtime::current().library().has(dressupScreen::symbol)) {
    rt::log("the art has no dress-up studio");
    return returnToVillage();
  }
  myDressupScreen = dressupScreen::create(rt::Action(this, &codeIgniter::destroyDressupScreen),
                                          rt::Action(this, &codeIgniter::addVillage));
  addChild(myDressupScreen);
  listenForPanels(*myDressupScreen, true, true);
}

void codeIgniter::destroyDressupScreen() {
  if (!myDressupScreen) return;
  stopListening(*myDressupScreen);
  removeChild(*myDressupScreen);
  myDressupScreen.reset();
  collectGarbage();
}

void codeIgniter::backOnDressup() {
  if (myDressupScreen) myDressupScreen->backClicked();
}

}  // namespace brisella
