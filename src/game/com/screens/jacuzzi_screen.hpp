#pragma once
// jacuzziScreen: the jacuzzi, behind the village's jacuzzi house. The character relaxes in the bubbling
// tub; the player massages her, lays an hourglass mask, sprinkles sparkles, moisturises, drips oil and
// scatters rose petals: six tools on three slider pages (see animEngine). The shell owns it.

#include "game/com/screens/anim_engine_screen.hpp"

namespace brisella {

class jacuzziScreen : public treatmentScreen {
 public:
  static constexpr const char* symbol = "jacuzziScreen";
  static constexpr int pages = 3;

  jacuzziScreen();
};

}  // namespace brisella
