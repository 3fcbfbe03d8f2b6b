/*
 * Wraps the nail designer in a screen with an arrival and a way out. Joining the stage opens the
 * curtain and wires the buttons; the menu's back button or the back key leads to a yes/no
 * question. Yes closes the curtain and, after a delay, tears the screen down and calls the shell's
 * actions. The open dialog and the leaving flag decide which taps and keys still count.
 */
#include "game/com/screens/manicure_screen.hpp"

#include "game/com/data/repository.hpp"
#include "game/com/utils/dialog_backdrop.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

std::shared_ptr<manicureScreen> manicureScreen::create(rt::Action gotoVillage, rt::Action onComplete,
                                                       rt::Action gotoManicureAnim) {
  auto screen = rt::Runtime::current().library().create<manicureScreen>(symbol);
  screen->gotoVillage = std::move(gotoVillage);
  screen->onComplete = std::move(onComplete);
  screen->gotoManicureAnim = std::move(gotoManicureAnim);
  return screen;
}

manicureScreen::manicureScreen() {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &manicureScreen::onJoinStage));
}

// The designer was built with the screen; arriving only opens the curtain and wires the way out.
void manicureScreen::onJoinStage(rt::Event& /*event*/) {
  // Taken off at the first arrival, so joining the stage again would not replay the opening.
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &manicureScreen::onJoinStage));
  piece("transitionAnim").gotoAndPlay("fadeOut");
  Repository::GAME_STATE = "manicureScreen";
  piece("menuBtn").require<rt::Clip>("backBtn").addEventListener(
      rt::events::tap, rt::Listener(this, &manicureScreen::backClicked));
  piece("moreGamesBtn").addEventListener(rt::events::tap, rt::Listener(this, &manicureScreen::onMoreGames));
}

void manicureScreen::onMoreGames() {
  IgniterStatics::showMoreGamesFunction();
}

// The question lies directly above the menu.
void manicureScreen::backClicked() {
  if (quitDialog_ || leaving_) return;
  quitDialog_ = createDialog(quitDialogSymbol);
  addChildAt(quitDialog_, getChildIndex(piece("menuBtn")) + 1);
  using rt::events::tap;
  quitDialog_->require<rt::Clip>("yesBtn").addEventListener(tap, rt::Listener(this, &manicureScreen::onYes));
  quitDialog_->require<rt::Clip>("noBtn").addEventListener(tap, rt::Listener(this, &manicureScreen::onNo));
}

// Undoes one layer per press: with the question open over a close-up, the first press closes the
// question, the second returns to the hand view and the third asks again. The finished view has no
// step back, so there it asks at once.
void manicureScreen::backKey() {
  if (leaving_) return;
  if (quitDialog_) return onNo();
  if (manicureState == "fingerMode") return activateNormalMode();
  backClicked();
}

void manicureScreen::onNo() {
  if (!quitDialog_) return;
  closeQuitDialog();
  Repository::GAME_STATE = "manicureScreen";
}

// Once yes is tapped the dialog answers nothing more, so a late no cannot undo the leave.
void manicureScreen::onYes() {
  if (!quitDialog_ || leaving_) return;
  // Nothing here clears this flag again, so from now on both the back button and the back key are
  // ignored while the curtain runs.
  leaving_ = true;
  using rt::events::tap;
  quitDialog_->require<rt::Clip>("yesBtn").removeEventListener(tap,
                                                               rt::Listener(this, &manicureScreen::onYes));
  quitDialog_->require<rt::Clip>("noBtn").removeEventListener(tap, rt::Listener(this, &manicureScreen::onNo));
  piece("transitionAnim").gotoAndPlay("fadeIn");
  rt::setTimeout(*this, leaveMs, [this] { leave(); });
}

void manicureScreen::closeQuitDialog() {
  if (!quitDialog_) return;
  using rt::events::tap;
  quitDialog_->require<rt::Clip>("yesBtn").removeEventListener(tap,
                                                               rt::Listener(this, &manicureScreen::onYes));
  quitDialog_->require<rt::Clip>("noBtn").removeEventListener(tap, rt::Listener(this, &manicureScreen::onNo));
  quitDialog_->removeFromParent();
  // An empty pointer is what lets backClicked ask again.
  quitDialog_.reset();
}

void manicureScreen::leave() {
  closeQuitDialog();
  // The brush listens on the stage, which is no child of this screen, so removing the children
  // alone would leave those listeners behind.
  stopPainting();
  removeChildren();
  onComplete();
  gotoVillage();
}

}  // namespace brisella
