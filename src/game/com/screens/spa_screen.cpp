/*
 * Sets up the shared treatment screen with the spa's steps, slider and character.
 */
#include "game/com/screens/spa_screen.hpp"

#include "game/com/data/repository.hpp"

namespace brisella {

spaScreen::spaScreen() {
  setUpScreen("spaScreen", Repository::spaSteps, "sliderSpa", pages);
  showCharacter({"pers"});
}

}  // namespace brisella
