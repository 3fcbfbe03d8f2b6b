// The nail designer's creator and remove callback, and its answer to the back key. The designer leads
// only to the village, after removing itself.

#include "game/code_igniter.hpp"
#include "game/com/screens/manicure_screen.hpp"

namespace brisella {

void codeIgniter::addManicureScreen() {
  addScreen(myManicureScreen, manicureScreen::symbol,
            [this] {
              return manicureScreen::create(rt::Action(this, &codeIgniter::addVillage),
                                            rt::Action(this, &codeIgniter::destroyManicureScreen),
                                            rt::Action(this, &codeIgniter::addManicureAnimScreen));
            },
            {.panels = false});
}

void codeIgniter::destroyManicureScreen() {
  removeScreen(myManicureScreen, false);
}

void codeIgniter::backOnManicure() {
  if (myManicureScreen) myManicureScreen->backKey();
}

}  // namespace brisella
