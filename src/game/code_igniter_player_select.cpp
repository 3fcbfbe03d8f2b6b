// The controller's side of the character select: its creator, its remove callback and the back key's
// way out of it.

#include "game/code_igniter.hpp"
#include "game/com/screens/player_select_screen.hpp"

namespace brisella {

void codeIgniter::addPlayerSelect() {
  addScreen(myPlayerSelectScreen, playerSelectScreen::symbol, [this] {
    return playerSelectScreen::create(rt::Action(this, &codeIgniter::addVillage),
                                      rt::Action(this, &codeIgniter::destroyIntroPlayerSelectScreen));
  });
}

void codeIgniter::destroyIntroPlayerSelectScreen() {
  removeScreen(myPlayerSelectScreen, true);
}

// The screen leaves as by its own back button, keeping the character chosen before; should it have left
// on its own meanwhile, the wait ends with nothing to do.
void codeIgniter::backOnPlayerSelect() {
  if (!myPlayerSelectScreen) return;
  myPlayerSelectScreen->require<rt::Clip>("transitionAnim").gotoAndPlay("fadeIn");
  myTimer = rt::setTimeout(*this, leaveMs, [this] {
    rt::clearTimeout(myTimer);
    myTimer = 0;
    if (!myPlayerSelectScreen) return;
    auto leaving = myPlayerSelectScreen;
    stopListening(*leaving);
    leaving->destroyPlayerSelectScreen();
  });
}

}  // namespace brisella
