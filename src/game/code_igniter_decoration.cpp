// The tiara game's creator and remover. The game gets the remover first and the village creator second,
// and calls them in that order, so it is gone before the village is built. Its menu's shop and rate
// buttons open the shell's panels, as in the photo studio, rather than being buttons that do nothing.
// The back key leaves it from the editing view and returns to editing from the finished one.

#include "game/code_igniter.hpp"
#include "game/com/screens/decoration_screen.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

void codeIgniter::addDecorationScreen() {
  if (myDecorationScreen) return;
  if (!rt::Runtime::current().library().has(decorationScreen::symbol)) {
    rt::log("the art has no tiara game");
    return returnToVillage();
  }
  myDecorationScreen = decorationScreen::create(rt::Action(this, &codeIgniter::destroyDecorationScreen),
                                                rt::Action(this, &codeIgniter::addVillage));
  addChild(myDecorationScreen);
  listenForPanels(*myDecorationScreen, true, true);
}

void codeIgniter::destroyDecorationScreen() {
  if (!myDecorationScreen) return;
  stopListening(*myDecorationScreen);
  removeChild(*myDecorationScreen);
  myDecorationScreen.reset();
}

void codeIgniter::backOnDecoration() {
  if (myDecorationScreen) myDecorationScreen->backClicked();
}

void codeIgniter::backOnDecorationDone() {
  if (myDecorationScreen) myDecorationScreen->activateTiara();
}

}  // namespace brisella
