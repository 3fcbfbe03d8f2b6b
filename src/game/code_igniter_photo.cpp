// The photo studio's creator and remove callback, and its answer to the back key: the studio asks
// before it closes.

#include "game/code_igniter.hpp"
#include "game/com/screens/photo_screen.hpp"

namespace brisella {

void codeIgniter::addPhotoScreen() {
  addScreen(myPhotoScreen, photoScreen::symbol, [this] {
    return photoScreen::create(rt::Action(this, &codeIgniter::destroyPhotoScreen),
                               rt::Action(this, &codeIgniter::addVillage));
  });
}

void codeIgniter::destroyPhotoScreen() {
  removeScreen(myPhotoScreen, true);
}

void codeIgniter::backOnPhoto() {
  if (myPhotoScreen) myPhotoScreen->backClicked();
}

}  // namespace brisella
