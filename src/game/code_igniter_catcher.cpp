// The catcher game's creator and remove callback, and its answer to the back key: the game asks before
// it closes, and an open prize popup is closed first.

#include "game/code_igniter.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/catcher/catcher_game.hpp"
#include "game/com/screens/catcher/catcher_screen.hpp"
#include "runtime/stage.hpp"

namespace brisella {

void codeIgniter::addCatcherGame() {
  bool made = addScreen(myCatcherGameScreen, catcherScreen::symbol,
                        [this] {
                          return rt::make<catcherGame>(rt::Action(this, &codeIgniter::addVillage),
                                                       rt::Action(this, &codeIgniter::destroyCatcherGame));
                        },
                        {.panels = false});
  // The game's menus ask on the stage, where its root clip lies.
  if (made) listenForPanels(*Repository::STAGE_REF);
}

void codeIgniter::destroyCatcherGame() {
  if (!myCatcherGameScreen) return;
  stopListening(*Repository::STAGE_REF);
  myCatcherGameScreen->destroyGame();
  removeScreen(myCatcherGameScreen, true);
}

void codeIgniter::backOnCatcher() {
  if (Repository::popupOpen) return catcherGame::closePopup();
  catcherGame::backClickedFunction();
}

}  // namespace brisella
