/*
 * Construction does all the work: the steps, slider name and page count go in first, then the
 * character's clips.
 */
#include "game/com/screens/hair_screen.hpp"

#include "game/com/data/repository.hpp"

namespace brisella {

hairScreen::hairScreen() {
  setupScreen();
}

void hairScreen::setupScreen() {
  setUpScreen("hairScreen", Repository::hairSteps, "sliderHair", pages);
  showCharacter({"pers", "parFinal", "parBigudiu", "parDus", "parDefault"});
}

}  // namespace brisella
