// The photo studio's creator and remove callback, and its answer to the back key: the studio asks
// before it closes.

#include "game/code_igniter.hpp"
#include "game/com/screens/photo_screen.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

void codeIgniter::addPhotoScreen() {
  if (myPhotoScreen) return;
  if (!rt::Runtime::current().library().has(photoScreen::symbol)) {
    rt::log("the art has no photo studio");
    return returnToVillage();
  }
  myPhotoScreen = photoScreen::create(rt::Action(this, &codeIgniter::destroyPhotoScreen),
                                      rt::Action(this, &codeIgniter::addVillage));
  addChild(myPhotoScreen);
  listenForPanels(*myPhotoScreen, true, true);
}

void codeIgniter::destroyPhotoScreen() {
  if (!myPhotoScreen) return;
  stopListening(*myPhotoScreen);
  removeChild(*myPhotoScreen);
  myPhotoScreen.reset();
  collectGarbage();
}

void codeIgniter::backOnPhoto() {
  if (myPhotoScreen) myPhotoScreen->backClicked();
}

}  // namespace brisella
