// The nail designer's creator and remove callback, and its answer to the back key. The designer leads
// only to the village, after removing itself.

#include "game/code_igniter.hpp"
#include "game/com/screens/manicure_screen.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

void codeIgniter::addManicureScreen() {
  if (myManicureScreen) return;
  if (!rt::Runtime::current().library().has(manicureScreen::symbol)) {
    rt::log("the art has no nail designer");
    return returnToVillage();
  }
  myManicureScreen = manicureScreen::create(rt::Action(this, &codeIgniter::addVillage),
                                            rt::Action(this, &codeIgniter::destroyManicureScreen),
                                            rt::Action(this, &codeIgniter::addManicureAnimScreen));
  addChild(myManicureScreen);
}

void codeIgniter::destroyManicureScreen() {
  if (!myManicureScreen) return;
  removeChild(*myManicureScreen);
  myManicureScreen.reset();
}

void codeIgniter::backOnManicure() {
  if (myManicureScreen) myManicureScreen->backKey();
}

}  // namespace brisella
