/*
 * Sets up the hand care and its two ways out, to the village and to the nail designer. Both pass
 * through startLeaving, which admits only the first, then wait leaveMs under the curtain. Each
 * exit takes the treatment down, has the shell create the next screen and removes this one last.
 */
#include "game/com/screens/manicure_anim_screen.hpp"

#include "game/com/data/repository.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

std::shared_ptr<manicureAnimScreen> manicureAnimScreen::create(rt::Action addVillage,
                                                               rt::Action destroyParent,
                                                               rt::Action gotoManicure) {
  auto screen = rt::Runtime::current().library().create<manicureAnimScreen>(symbol);
  screen->addVillage_ = std::move(addVillage);
  screen->destroyParent_ = std::move(destroyParent);
  screen->gotoManicure_ = std::move(gotoManicure);
  return screen;
}

// Runs inside create before the callbacks are stored, so nothing called from here may use them.
manicureAnimScreen::manicureAnimScreen() {
  Repository::GAME_STATE = "manicureAnimScreen";
  setupScreen();
}

// The hands are the current character's, as the nail designer shows them.
void manicureAnimScreen::setupScreen() {
  setUpTreatment("manicureAnimScreen", Repository::manicureSteps, "sliderManicureANim", pages);
  showCharacter({"pers"});
  ensureFlare();
  backButton().addEventListener(rt::events::tap, rt::Listener(this, &manicureAnimScreen::backClicked));
  require<rt::Clip>("manicureBtn")
      .addEventListener(rt::events::tap, rt::Listener(this, &manicureAnimScreen::onManicureTap));
}

bool manicureAnimScreen::startLeaving() {
  // The caller stores its timeout's id here and it is never reset, so a later device back key is
  // refused even though it bypasses the buttons.
  if (leaveTimeout_ != 0) return false;
  backButton().removeEventListener(rt::events::tap, rt::Listener(this, &manicureAnimScreen::backClicked));
  require<rt::Clip>("manicureBtn")
      .removeEventListener(rt::events::tap, rt::Listener(this, &manicureAnimScreen::onManicureTap));
  require<rt::Clip>("transitionAnim").gotoAndPlay("fadeIn");
  return true;
}

void manicureAnimScreen::backClicked() {
  if (startLeaving()) leaveTimeout_ = rt::setTimeout(*this, leaveMs, [this] { toVillage(); });
}

void manicureAnimScreen::onManicureTap() {
  if (startLeaving()) leaveTimeout_ = rt::setTimeout(*this, leaveMs, [this] { toManicure(); });
}

void manicureAnimScreen::toVillage() {
  deconstructAnim();
  dropTreatment();
  // The local copies keep both callables alive even if remove() destroys the screen along with its
  // members.
  rt::Action village = addVillage_, remove = destroyParent_;
  village();
  remove();
}

void manicureAnimScreen::toManicure() {
  removeChildren();
  deconstructAnim();
  rt::Action manicure = gotoManicure_, remove = destroyParent_;
  manicure();
  remove();
}

}  // namespace brisella
