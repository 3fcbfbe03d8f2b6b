// The creators and removers of the memory game and the quiz, and the memory game's answer to the back
// key. The shell listens on the memory game for the shop and rate panels, and on the quiz for neither.

#include "game/code_igniter.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/memory_game.hpp"
#include "game/com/screens/mini_game_screen.hpp"

namespace brisella {

void codeIgniter::addMemoryGame() {
  addScreen(myMemoryGame, memoryGame::screenSymbol, [this] {
    return memoryGame::create(rt::Action(this, &codeIgniter::addVillage),
                              rt::Action(this, &codeIgniter::destructGame));
  });
}

void codeIgniter::destructGame() {
  removeScreen(myMemoryGame, true);
}

// While the prize shows, the back key leaves at once: the award is saved already.
void codeIgniter::backOnMemory() {
  if (!myMemoryGame) return;
  if (Repository::popupOpen) return myMemoryGame->yesClicked();
  myMemoryGame->backClicked();
}

void codeIgniter::addMiniGameScreen() {
  addScreen(myMiniGameScreen, miniGameScreen::symbol,
            [this] {
              return miniGameScreen::create(rt::Action(this, &codeIgniter::destroyMiniGameScreen),
                                            rt::Action(this, &codeIgniter::addVillage));
            },
            {.panels = false});
}

void codeIgniter::backOnQuiz() {
  if (myMiniGameScreen) myMiniGameScreen->backClicked();
}

void codeIgniter::destroyMiniGameScreen() {
  removeScreen(myMiniGameScreen, true);
}

}  // namespace brisella
