#pragma once
// treatmentScreen: what the four body-care screens (spa, jacuzzi, cleanup, hair care) share on top of
// the step engine: the shell's two callbacks and the way back to the village, behind the curtain. The
// shell makes each screen with create<T>, owns it and removes it when the screen calls its remover.

#include <memory>

#include "game/com/screens/anim_engine.hpp"
#include "runtime/callback.hpp"
#include "runtime/runtime.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class treatmentScreen : public animEngine {
 public:
  static constexpr double leaveMs = 3000;  // the cover before the village comes

  // Makes the screen T from its library symbol with the shell's creator of the village and remover of
  // the screen, called in that order when the player leaves.
  template <class T>
  static std::shared_ptr<T> create(rt::Action addVillage, rt::Action removeMe) {
    auto screen = rt::Runtime::current().library().create<T>(T::symbol);
    treatmentScreen& shell = *screen;
    shell.addVillage_ = std::move(addVillage);
    shell.removeMe_ = std::move(removeMe);
    return screen;
  }

  // Leaves for the village: from the menu's back button or the device back key. Once only.
  void backClicked();

 protected:
  // The hand-over every body-care screen makes in its constructor, then the back button's wiring.
  void setUpScreen(std::string_view gameState, const std::vector<StepObject>& table,
                   std::string_view sliderSymbol, int pages);

 private:
  void leave();

  rt::Action addVillage_;
  rt::Action removeMe_;
  rt::TimeoutId leaveTimeout_ = 0;
};

}  // namespace brisella
