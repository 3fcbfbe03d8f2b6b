// The controller's answers to the device: the back key, routed by the open panels and the active screen
// and never closing the app by itself; the two quit dialogs; and the app going to the background and
// coming back.

#include <map>

#include "game/code_igniter.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/village_screen.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/sounds/music_sound.hpp"
#include "game/com/utils/dialog_backdrop.hpp"
#include "game/com/utils/tapped_button.hpp"
#include "game/more_games/cross_promotion.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
namespace {

constexpr std::string_view quitDialogSymbol = "confirmQuitScreenGame";
constexpr double backgroundFps = 0;
constexpr double foregroundFps = 24;
constexpr double soundOnFx = 1, soundOnMusic = 0.3;

using Route = void (codeIgniter::*)();

}  // namespace

void codeIgniter::handleKeysMenu(rt::Event& event) {
  auto* key = event.as<rt::KeyEvent>();
  if (!key) return;
  event.preventDefault();  // the back key never leaves the app by itself
  if (key->key == rt::Key::Back) routeBack();
}

void codeIgniter::routeBack() {
  // During a transition, a walk, or the wait of a leave that the back key started, a screen is already
  // on its way out: another press must not send it a second time.
  if (Repository::transitionIsOpen || Repository::isSelected || myTimer != 0) return;
  if (Repository::showMG) {
    if (Repository::GAME_STATE == "introScreen") {
      showQuitScreen();
    } else {
      myVorn->moreGames->close();  // its end shows the banner and clears showMG
    }
    return;
  }
  if (shopIsOpen) return closeShopScreen();
  if (rateScreenOpen) return closeRateScreen();

  // A screen's row arrives with the screen (the nail designer's and the quiz's call their backClicked);
  // a state without a row gets no action.
  static const std::map<std::string, Route, std::less<>> routes = {
      {"introScreen", &codeIgniter::backOnTitle},
      {"villageScreen", &codeIgniter::showVillageQuit},
      {"dressupScreen", &codeIgniter::backOnDressup},
      {"photoScreen", &codeIgniter::backOnPhoto},
      {"quitScreen", nullptr},
      {"playerSelectScreen", &codeIgniter::backOnPlayerSelect},
      {"decorationGame", &codeIgniter::backOnDecoration},
      {"decorationGameDone", &codeIgniter::backOnDecorationDone},
      {"spaScreen", &codeIgniter::backOnTreatment},
      {"jacuzziScreen", &codeIgniter::backOnTreatment},
      {"cleanupScreen", &codeIgniter::backOnTreatment},
      {"hairScreen", &codeIgniter::backOnTreatment},
      {"manicureAnimScreen", &codeIgniter::backOnTreatment},
      {"manicureScreen", &codeIgniter::backOnManicure},
      {"memoryGame", &codeIgniter::backOnMemory},
      {"miniGame", &codeIgniter::backOnQuiz},
      {"catcherGame", &codeIgniter::backOnCatcher},
  };
  auto row = routes.find(Repository::GAME_STATE);
  if (row != routes.end() && row->second) (this->*row->second)();
}

void codeIgniter::backOnTitle() {
  if (!myVorn->moreGames->isReady()) return showQuitScreen();
  myVorn->showMoreGames(*Repository::STAGE_REF);
  hideBanner();
  Repository::showMG = true;
  try {
    myVorn->interstitial->close();  // in case the card shows; it was never made with ads off
  } catch (const std::exception&) {
  }
}

// The title's quit dialog: on the stage above everything, one at a time; its yes ends the app.
void codeIgniter::showQuitScreen() {
  if (!myQuitConfirmScren) {
    myQuitConfirmScren = createDialog(quitDialogSymbol);
    myQuitConfirmScren->addEventListener(rt::events::tap, rt::Listener(this, &codeIgniter::onTitleQuitTap));
  }
  Repository::STAGE_REF->addChild(myQuitConfirmScren);
}

void codeIgniter::onTitleQuitTap(rt::Event& event) {
  if (tappedButton(event, "yesBtn")) {
    rt::Runtime::current().device().exitApp();
  } else if (tappedButton(event, "noBtn")) {
    closeQuitDialog();
  }
}

// The village's quit dialog: above the village, below the panels; its yes returns to the title screen.
void codeIgniter::showVillageQuit() {
  hideBanner();
  closeQuitDialog();
  myQuitConfirmScren = createDialog(quitDialogSymbol);
  addChild(myQuitConfirmScren);
  Repository::GAME_STATE = "quitScreen";
  myQuitConfirmScren->addEventListener(rt::events::tap, rt::Listener(this, &codeIgniter::onVillageQuitTap));
}

void codeIgniter::onVillageQuitTap(rt::Event& event) {
  if (tappedButton(event, "yesBtn")) {
    Repository::GAME_STATE = "introScreen";
    closeQuitDialog();
    if (myVillageScreen) myVillageScreen->require<rt::Clip>("transitionAnim").gotoAndPlay("fadeIn");
    myTimer = rt::setTimeout(*this, leaveMs, [this] { destroyVillageScreen(); });
  } else if (tappedButton(event, "noBtn")) {
    if (!Repository::panelIsOpen) showBanner();  // the mini-game chooser keeps it hidden
    Repository::GAME_STATE = "villageScreen";
    closeQuitDialog();
  }
}

void codeIgniter::destroyVillageScreen() {
  rt::clearTimeout(myTimer);
  myTimer = 0;
  if (myVillageScreen) myVillageScreen->destroyVillage();
  destroyVillage();
  addIntroScreen();
}

void codeIgniter::closeQuitDialog() {
  if (!myQuitConfirmScren) return;
  myQuitConfirmScren->removeEventListener(rt::events::tap, rt::Listener(this, &codeIgniter::onTitleQuitTap));
  myQuitConfirmScren->removeEventListener(rt::events::tap,
                                          rt::Listener(this, &codeIgniter::onVillageQuitTap));
  myQuitConfirmScren->removeFromParent();
  myQuitConfirmScren.reset();
}

void codeIgniter::deactivateGame() {
  soundWasOn = Repository::FX_VOLUME == soundOnFx;
  Repository::FX_VOLUME = 0;
  Repository::MUSIC_VOLUME = 0;
  setVolumes();
  Repository::STAGE_REF->setFrameRate(backgroundFps);
}

void codeIgniter::activateGame() {
  Repository::FX_VOLUME = soundWasOn ? soundOnFx : 0;
  Repository::MUSIC_VOLUME = soundWasOn ? soundOnMusic : 0;
  setVolumes();
  Repository::STAGE_REF->setFrameRate(foregroundFps);
}

void codeIgniter::setVolumes() {
  FxSound::SetVolume(Repository::FX_VOLUME);
  MusicSound::SetVolume(Repository::MUSIC_VOLUME);
}

}  // namespace brisella
