#pragma once
// hairScreen: the hair care. The player washes the character's hair with three showers, puts in curlers
// and dries them under the hood, works in a mask, an ends serum and a foam, and sprays perfume: eight
// tools on four slider pages (see animEngine). The shell can make it; no house of the village leads
// here. The shell owns it.

#include "game/com/screens/anim_engine_screen.hpp"

namespace brisella {

class hairScreen : public treatmentScreen {
 public:
  static constexpr const char* symbol = "hairScreen";
  static constexpr int pages = 4;

  hairScreen();
  void setupScreen();
};

}  // namespace brisella
