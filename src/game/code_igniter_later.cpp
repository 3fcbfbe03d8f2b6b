// Creators and remove callbacks of the screens that this build does not have yet. A house that leads to
// one of them brings the player back to the village, so no tap ever ends on an empty stage.

#include "game/code_igniter.hpp"
#include "runtime/timing.hpp"

namespace brisella {

void codeIgniter::returnToVillage() {
  // The screen that asked removes itself right after this call; the village comes once it has gone.
  rt::setTimeout(*this, 0, [this] { addVillage(); });
}

void codeIgniter::addCatcherGame() {
  returnToVillage();
}
void codeIgniter::destroyCatcherGame() {}

}  // namespace brisella
