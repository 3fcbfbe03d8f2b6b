#pragma once
// manicureAnimScreen: the hand care, behind the village's hand-care house. The current character's hands
// lie on a cushion by a bowl of water; the player creams them, pushes back the cuticles, takes off the
// old polish, polishes them with stars, oils them, scatters rose petals, dips them in the bowl and dries
// them: eight tools on three slider pages (see animEngine). The manicure button leads on to the nail
// designer at any time and pulses once every step is done; the menu's back button returns to the
// village. The shell owns it.

#include <memory>

#include "game/com/screens/anim_engine.hpp"
#include "runtime/callback.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class manicureAnimScreen : public animEngine {
 public:
  static constexpr const char* symbol = "manicureAnimScreen";
  static constexpr int pages = 3;
  static constexpr double leaveMs = 1500;  // the cover before the next screen comes

  // Made with the shell's creator of the village, its remover of this screen and its creator of the nail
  // designer.
  static std::shared_ptr<manicureAnimScreen> create(rt::Action addVillage, rt::Action destroyParent,
                                                    rt::Action gotoManicure);

  manicureAnimScreen();

  // Leaves for the village: from the menu's back button or the device back key.
  void backClicked();

 private:
  void setupScreen();
  void onManicureTap();
  // Starts a way out: both buttons stop answering and the curtain closes; false when one has started.
  bool startLeaving();
  void toVillage();
  void toManicure();

  rt::Action addVillage_;
  rt::Action destroyParent_;
  rt::Action gotoManicure_;
  rt::TimeoutId leaveTimeout_ = 0;
};

}  // namespace brisella
