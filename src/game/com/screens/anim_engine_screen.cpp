/*
 * Fits a body-care screen with its back button and, once that is tapped, plays the curtain for
 * leaveMs before taking the screen apart and calling the shell.
 */
#include "game/com/screens/anim_engine_screen.hpp"

namespace brisella {

void treatmentScreen::setUpScreen(std::string_view gameState, const std::vector<StepObject>& table,
                                  std::string_view sliderSymbol, int pages) {
  setUpTreatment(gameState, table, sliderSymbol, pages);
  ensureFlare();
  backButton().addEventListener(rt::events::tap, rt::Listener(this, &treatmentScreen::backClicked));
}

void treatmentScreen::backClicked() {
  if (leaveTimeout_ != 0) return;
  backButton().removeEventListener(rt::events::tap, rt::Listener(this, &treatmentScreen::backClicked));
  require<rt::Clip>("transitionAnim").gotoAndPlay("fadeIn");
  leaveTimeout_ = rt::setTimeout(*this, leaveMs, [this] { leave(); });
}

void treatmentScreen::leave() {
  rt::clearTimeout(leaveTimeout_);
  deconstructAnim();
  dropTreatment();
  // Both callbacks are copied to locals, so they stay usable even if calling one of them destroys
  // this screen.
  rt::Action toVillage = addVillage_, remove = removeMe_;
  toVillage();
  remove();
}

}  // namespace brisella
