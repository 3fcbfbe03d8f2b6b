// The catcher game's creator and remove callback, and its answer to the back key: the game asks before
// it closes, and an open prize popup is closed first.

#include "game/code_igniter.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/catcher/catcher_game.hpp"
#include "game/com/screens/catcher/catcher_screen.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"

namespace brisella {

void codeIgniter::addCatcherGame() {
  if (myCatcherGameScreen) return;
  if (!rt::Runtime::current().library().has(catcherScreen::symbol)) {
    rt::log("the art has no catcher game");
    return returnToVillage();
  }
  myCatcherGameScreen = rt::make<catcherGame>(rt::Action(this, &codeIgniter::addVillage),
                                              rt::Action(this, &codeIgniter::destroyCatcherGame));
  addChild(myCatcherGameScreen);
  // The game's menus ask on the stage, where its root clip lies.
  listenForPanels(*Repository::STAGE_REF, true, true);
}

void codeIgniter::destroyCatcherGame() {
  if (!myCatcherGameScreen) return;
  stopListening(*Repository::STAGE_REF);
  myCatcherGameScreen->destroyGame();
  removeChild(*myCatcherGameScreen);
  myCatcherGameScreen.reset();
  collectGarbage();
}

void codeIgniter::backOnCatcher() {
  if (Repository::popupOpen) return catcherGame::closePopup();
  catcherGame::backClickedFunction();
}

}  // namespace brisella
