// The creators and removers of the memory game and the quiz, and the memory game's answer to the back
// key. The shell listens on the memory game for the shop and rate panels, and on the quiz for neither.

#include "game/code_igniter.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/memory_game.hpp"
#include "game/com/screens/mini_game_screen.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

void codeIgniter::addMemoryGame() {
  if (myMemoryGame) return;
  if (!rt::Runtime::current().library().has(memoryGame::screenSymbol)) {
    rt::log("the art has no memory game");
    return returnToVillage();
  }
  myMemoryGame = memoryGame::create(rt::Action(this, &codeIgniter::addVillage),
                                    rt::Action(this, &codeIgniter::destructGame));
  addChild(myMemoryGame);
  listenForPanels(*myMemoryGame, true, true);
}

void codeIgniter::destructGame() {
  if (!myMemoryGame) return;
  stopListening(*myMemoryGame);
  removeChild(*myMemoryGame);
  myMemoryGame.reset();
  collectGarbage();
}

// While the prize shows, the back key leaves at once: the award is saved already.
void codeIgniter::backOnMemory() {
  if (!myMemoryGame) return;
  if (Repository::popupOpen) return myMemoryGame->yesClicked();
  myMemoryGame->backClicked();
}

void codeIgniter::addMiniGameScreen() {
  if (myMiniGameScreen) return;
  if (!rt::Runtime::current().library().has(miniGameScreen::symbol)) {
    rt::log("the art has no quiz");
    return returnToVillage();
  }
  myMiniGameScreen = miniGameScreen::create(rt::Action(this, &codeIgniter::destroyMiniGameScreen),
                                            rt::Action(this, &codeIgniter::addVillage));
  addChild(myMiniGameScreen);
}

void codeIgniter::backOnQuiz() {
  if (myMiniGameScreen) myMiniGameScreen->backClicked();
}

void codeIgniter::destroyMiniGameScreen() {
  if (!myMiniGameScreen) return;
  removeChild(*myMiniGameScreen);
  myMiniGameScreen.reset();
  collectGarbage();
}

}  // namespace brisella
