#pragma once
// cleanupScreen: the face cleanup, behind the village's cleanup house. The player lays two masks and
// rinses each, heals the spots, plucks the stray brow hairs, smooths a brow mask, lays a starry mask and
// rinses again: ten tools on five slider pages (see animEngine). The shell owns it.

#include "game/com/screens/anim_engine_screen.hpp"

namespace brisella {

class cleanupScreen : public treatmentScreen {
 public:
  static constexpr const char* symbol = "cleanupScreen";
  static constexpr int pages = 5;
  static constexpr double pensetaLift = 5;  // the brow hairs sit higher on the second and third faces

  cleanupScreen();
  void setupScreen();

 private:
  void setupPensetaElements();
};

}  // namespace brisella
