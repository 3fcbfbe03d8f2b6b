/*
 * Hands the jacuzzi's steps, slider and page count to the shared setup at construction.
 */
#include "game/com/screens/jacuzzi_screen.hpp"

#include "game/com/data/repository.hpp"

namespace brisella {

jacuzziScreen::jacuzziScreen() {
  setUpScreen("jacuzziScreen", Repository::jacuzziSteps, "sliderJacuzzi", pages);
  showCharacter({"pers"});
}

}  // namespace brisella
