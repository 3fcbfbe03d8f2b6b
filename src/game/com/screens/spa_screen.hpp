#pragma once
// spaScreen: the spa, behind the village's spa house. The character lies back in a bathrobe with her hair
// wrapped; the player cleans, scrubs, moisturises and oils her face, massages it, lets a butterfly flutter
// over it, sprinkles sparkles and rinses with three showers: ten tools on five slider pages (see
// animEngine). The shell owns it.

#include "game/com/screens/anim_engine_screen.hpp"

namespace brisella {

class spaScreen : public treatmentScreen {
 public:
  static constexpr const char* symbol = "spaScreen";
  static constexpr int pages = 5;

  spaScreen();
};

}  // namespace brisella
