/*
 * Joining the stage starts everything: the per-frame poll for the card, the loader when ads are
 * on, the tap handler and the music. The loader closes on its timeout or when the card opens,
 * whichever comes first, and the poll can outlast it. Repository::isLoaded records that a card has
 * opened and so decides whether closing the loader shows the banner. Play ends taps and polling,
 * then the shell's callbacks run after the cover.
 */
#include "game/com/screens/intro_screen.hpp"

#include "game/com/data/repository.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/sound_toggle.hpp"
#include "game/com/utils/tapped_button.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/igniter_statics.hpp"
#include "game/more_games/cross_promotion.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
namespace {

constexpr std::string_view loaderSymbol = "loadingHolder";
constexpr std::string_view music = "gameSoundMp3";

rt::Clip& transition(const rt::Container& screen) {
  return screen.require<rt::Clip>("transitionAnim");
}

}  // namespace

std::shared_ptr<introScreen> introScreen::create(rt::Action addNextScreen, rt::Action destroyParent) {
  auto screen = rt::Runtime::current().library().create<introScreen>(symbol);
  screen->addNextScreen = std::move(addNextScreen);
  screen->destroyParent = std::move(destroyParent);
  return screen;
}

introScreen::introScreen() {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &introScreen::onJoinStage));
}

void introScreen::onJoinStage(rt::Event& /*event*/) {
  // The listener removes itself, so adding the screen to the display again neither starts a second
  // loader nor repeats the rest of the setup.
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &introScreen::onJoinStage));
  addEventListener(rt::events::enterFrame, rt::Listener(this, &introScreen::pollCard));
  Repository::GAME_STATE = "introScreen";
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackScreen(Repository::GAME_ID + "/intro");
  if (Repository::ads) showLoader();
  SoundToggle::showState(require<rt::Clip>("soundBtn"));
  // The first entry of a run shows the screen at once; every later one uncovers it.
  if (Repository::firstIntro) {
    Repository::firstIntro = false;
  } else {
    transition(*this).gotoAndPlay("fadeOut");
  }
  addEventListener(rt::events::tap, rt::Listener(this, &introScreen::onTap));
  // Already looping from an earlier entry, it runs on unchanged.
  FxSound::PlaySound(std::string(music));
}

void introScreen::showLoader() {
  if (!myLoadingScreen) myLoadingScreen = rt::Runtime::current().library().create(loaderSymbol);
  addChild(myLoadingScreen);
  loaderTimeout_ = rt::setTimeout(*this, loaderMs, [this] { closeLoader(); });
}

void introScreen::closeLoader() {
  // Reached from the timeout or from pollCard. Clearing the timer keeps an early close, say at
  // 2000 ms, from being followed by another at 5000 ms.
  rt::clearTimeout(loaderTimeout_);
  loaderTimeout_ = 0;
  if (myLoadingScreen && myLoadingScreen->parent() == this) removeChild(*myLoadingScreen);
  myLoadingScreen.reset();
  if (!Repository::isLoaded) IgniterStatics::showBanner();
}

// Goes on after the loader has closed, so a card that is ready late still opens over the screen.
void introScreen::pollCard(rt::Event& /*event*/) {
  // With ads off no card is waited for, so the poll ends itself on its next frame.
  if (!Repository::ads) return stopPolling();
  auto& promotion = IgniterStatics::myVorn;
  if (!promotion || !promotion->interstitial->isReady()) return;
  promotion->interstitial->showR(*Repository::STAGE_REF);
  stopPolling();
  IgniterStatics::hideBanner();
  // Set before closeLoader, which would otherwise bring back the banner just hidden.
  Repository::isLoaded = true;
  closeLoader();
}

void introScreen::stopPolling() {
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &introScreen::pollCard));
}

// One listener on the screen serves all four buttons; a tap that matches none of the names does
// nothing.
void introScreen::onTap(rt::Event& event) {
  if (tappedButton(event, "playBtn")) {
    play();
  } else if (tappedButton(event, "moreGamesBtn")) {
    IgniterStatics::showMoreGamesFunction();
  } else if (tappedButton(event, "shopBtn")) {
    dispatch(IgniterStatics::addShopScreenEvent);
  } else if (tappedButton(event, "soundBtn")) {
    SoundToggle::toggle();
    SoundToggle::showState(require<rt::Clip>("soundBtn"));
  }
}

// The screen leaves once: taps stop at once, so neither a second tap nor the card starts anything more.
void introScreen::play() {
  transition(*this).gotoAndPlay("fadeIn");
  removeEventListener(rt::events::tap, rt::Listener(this, &introScreen::onTap));
  stopPolling();
  rt::setTimeout(*this, leaveMs, [this] { leave(); });
}

// The next screen is added before this one is removed. destroyParent comes last, since nothing
// here may rely on the screen after it.
void introScreen::leave() {
  removeChildren();
  addNextScreen();
  destroyParent();
}

}  // namespace brisella
