// The dress-up and make-up studio's creator and remove callback, and its answer to the back key.

#include "game/code_igniter.hpp"
#include "game/com/screens/dressup_screen.hpp"

namespace brisella {

void codeIgniter::addDressupScreen() {
  addScreen(myDressupScreen, dressupScreen::symbol, [this] {
    return dressupScreen::create(rt::Action(this, &codeIgniter::destroyDressupScreen),
                                 rt::Action(this, &codeIgniter::addVillage));
  });
}

void codeIgniter::destroyDressupScreen() {
  removeScreen(myDressupScreen, true);
}

void codeIgniter::backOnDressup() {
  if (myDressupScreen) myDressupScreen->backClicked();
}

}  // namespace brisella
