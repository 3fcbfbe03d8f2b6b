// The tiara game's creator and remover. The game gets the remover first and the village creator second,
// and calls them in that order, so it is gone before the village is built. Its menu's shop and rate
// buttons open the shell's panels, as in the photo studio, rather than being buttons that do nothing.
// The back key leaves it from the editing view and returns to editing from the finished one.

#include "game/code_igniter.hpp"
#include "game/com/screens/decoration_screen.hpp"

namespace brisella {

void codeIgniter::addDecorationScreen() {
  addScreen(myDecorationScreen, decorationScreen::symbol, [this] {
    return decorationScreen::create(rt::Action(this, &codeIgniter::destroyDecorationScreen),
                                    rt::Action(this, &codeIgniter::addVillage));
  });
}

void codeIgniter::destroyDecorationScreen() {
  removeScreen(myDecorationScreen, false);
}

void codeIgniter::backOnDecoration() {
  if (myDecorationScreen) myDecorationScreen->backClicked();
}

void codeIgniter::backOnDecorationDone() {
  if (myDecorationScreen) myDecorationScreen->activateTiara();
}

}  // namespace brisella
