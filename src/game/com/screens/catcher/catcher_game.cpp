/*
 * Lays the game's root clip on the stage once the wrapper joins it, and takes it down when the
 * player confirms leaving. The back request is static and finds the running wrapper through
 * IgniterStatics, then opens the dialog. A yes starts the curtain and a timer; when that fires,
 * the root goes first and the shell's two callbacks run after it. The root is held in a static
 * pointer, and an empty one means that no game is up, which the leave and award paths test before
 * they use it.
 */
#include "game/com/screens/catcher/catcher_game.hpp"

#include "game/com/data/repository.hpp"
#include "game/com/screens/catcher/catcher_screen.hpp"
#include "game/com/utils/item_award.hpp"
#include "game/com/utils/menu_class.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/document_statics.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"

namespace brisella {

catcherGame::catcherGame(rt::Action onComplete, rt::Action gotoVillage)
    : onComplete_(std::move(onComplete)), gotoVillage_(std::move(gotoVillage)) {
  setName("catcherGame");
  addEventListener(rt::events::addedToStage, rt::Listener(this, &catcherGame::onJoinStage));
}

// The pending leave timer calls back into this object, so it must not outlive it.
catcherGame::~catcherGame() {
  rt::clearTimeout(myTimer);
}

void catcherGame::onJoinStage() {
  // Removed at the first call, so that joining the stage again doesn't build a second root clip.
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &catcherGame::onJoinStage));
  Repository::GAME_STATE = "catcherGame";
  Repository::stopSound = false;
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackScreen(Repository::GAME_ID + "/mini-game_zumbo-catcher");
  menuClass::catcherGameBack = rt::Action(*this, [] { backClickedFunction(); });
  myGameScreen = rt::Runtime::current().library().create<catcherScreen>(catcherScreen::symbol);
  Repository::STAGE_REF->addChild(myGameScreen);
  myGameScreen->require<rt::Clip>("transitionAnim").gotoAndPlay("fadeOut");
  confirmation().setVisible(false);
}

rt::Clip& catcherGame::confirmation() const {
  return myGameScreen->require<rt::Clip>("confirmationScreen");
}

void catcherGame::backClickedFunction() {
  auto& game = IgniterStatics::myCatcherGameScreen;
  // Once a yes has been accepted, further back requests are ignored while the curtain runs.
  if (!game || game->leaving_ || !myGameScreen) return;
  IgniterStatics::hideBanner();
  game->confirmation().setVisible(true);
  game->listenToDialog(true);
}

// Adding and removing must name the same event and method pairs, or a button would keep its
// listener after the dialog closes.
void catcherGame::listenToDialog(bool on) {
  auto& yes = confirmation().require<rt::Clip>("yesBtn");
  auto& no = confirmation().require<rt::Clip>("noBtn");
  if (on) {
    yes.addEventListener(rt::events::tap, rt::Listener(this, &catcherGame::yesBtnClicked));
    no.addEventListener(rt::events::tap, rt::Listener(this, &catcherGame::noBtnClicked));
  } else {
    yes.removeEventListener(rt::events::tap, rt::Listener(this, &catcherGame::yesBtnClicked));
    no.removeEventListener(rt::events::tap, rt::Listener(this, &catcherGame::noBtnClicked));
  }
}

void catcherGame::noBtnClicked() {
  IgniterStatics::showBanner();
  listenToDialog(false);
  confirmation().setVisible(false);
}

void catcherGame::yesBtnClicked() {
  if (leaving_ || !myGameScreen) return;
  // Set before anything else, so a second yes during the 3000 ms wait can't start another timer.
  leaving_ = true;
  Repository::stopSound = true;
  myGameScreen->require<rt::Clip>("transitionAnim").gotoAndPlay("fadeIn");
  listenToDialog(false);
  myTimer = rt::setTimeout(*this, leaveMs, [this] { destroyGameScreen(); });
}

void catcherGame::destroyGameScreen() {
  rt::clearTimeout(myTimer);
  myTimer = 0;
  // The root clip and the menu's back action are gone before the callbacks run, so the shell never
  // gets control with the game still on the stage.
  destroyGame();
  // The shell drops this wrapper in the second call: keep it alive until both have run.
  auto keep = self();
  onComplete_();
  gotoVillage_();
}

// Can be called again: the resets repeat without effect and the empty myGameScreen ends the call.
void catcherGame::destroyGame() {
  award_.reset();  // a reply still on its way finds nobody, and its popup goes with the root
  Repository::popupOpen = false;
  menuClass::catcherGameBack = {};
  if (!myGameScreen) return;
  myGameScreen->removeFromParent();
  myGameScreen.reset();
}

void catcherGame::giveAward() {
  if (!myGameScreen) return;
  // Made at the first attempt and kept for later ones in the same visit; destroyGame drops it.
  if (!award_) {
    award_ = rt::make<ItemAward>(ItemAward::Carrier{
        .store = *DocumentStatics::dataManager1,
        .place =
            [](rt::DisplayObject& popup) {
              // The popup may be placed long after the attempt, so the root clip is checked again
              // here.
              if (!myGameScreen) return;
              // Over the panels, beneath the leave dialog and the curtain.
              auto& dialog = myGameScreen->require<rt::Clip>("confirmationScreen");
              myGameScreen->addChildAt(popup.self(), myGameScreen->getChildIndex(dialog));
            },
    });
  }
  award_->giveAward();
}

void catcherGame::closePopup() {
  auto& game = IgniterStatics::myCatcherGameScreen;
  if (game && game->award_) game->award_->closePopup();
}

}  // namespace brisella
