/*
 * Wires the controller together at start-up and holds the steps that the screen creators share.
 * Reaching the stage runs setUp once, which builds the ad views and the tracker, adds the title
 * screen and then listens to the device. Creators go through artHas and place, remove callbacks
 * through unplace, and a missing symbol can lead back to the village through returnToVillage.
 */
#include "game/code_igniter.hpp"

#include <cmath>
#include <string>

#include "game/com/data/repository.hpp"
#include "game/com/screens/intro_screen.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/document_statics.hpp"
#include "game/more_games/cross_promotion.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"
#include "runtime/timing.hpp"

namespace brisella {

codeIgniter::codeIgniter() {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &codeIgniter::setUp));
}

// These four come from IgniterStatics, not from the controller's own members, so they would keep
// their objects after it is gone unless emptied here.
codeIgniter::~codeIgniter() {
  myCatcherGameScreen.reset();
  myShopScreen.reset();
  myVorn.reset();
  myTrackManager.reset();
}

void codeIgniter::setUp() {
  // The controller can be added to the stage again; a second run would replace myVorn with a fresh
  // set of ad views.
  if (setUp_) return;
  setUp_ = true;
  initMyAd();
  initTracking();
  addIntroScreen();
  addNative();
  // activateGame reads this, so an activation that comes before any deactivation turns the sound
  // on rather than off.
  soundWasOn = true;
}

void codeIgniter::initMyAd() {
  rt::Stage& stage = *Repository::STAGE_REF;
  myVorn = std::make_shared<CrossPromotion>(stage, Repository::GAME_ID, CrossPromotion::xml_plenkr2());
  // Both views are built for the visible area, so they start at its left edge, and at its top edge so
  // that the dimmer of a taller screen reaches from its top to its bottom.
  double toVisibleLeft = std::abs(Repository::GAME_WIDTH - DocumentStatics::wr) / 2;
  double toVisibleTop = DocumentStatics::topShift();
  // With ads off no interstitial is preloaded here, which is why backOnTitle closes it inside a
  // try block.
  if (Repository::ads) {
    myVorn->preloadInterstitial(DocumentStatics::wr, DocumentStatics::hr);
    // Half the difference in width lies on each side: a game 720 wide in a visible width of 1040
    // moves the view 160 to the left.
    myVorn->interstitial->setPosition(myVorn->interstitial->x() - toVisibleLeft,
                                      myVorn->interstitial->y() - toVisibleTop);
    myVorn->interstitial->addEventListener(CrossPromotion::EVENT_CLOSE,
                                           rt::Listener(this, &codeIgniter::onInterstitialClosed));
  }
  myVorn->preloadMoreGames(DocumentStatics::wr, DocumentStatics::hr);
  myVorn->moreGames->setPosition(myVorn->moreGames->x() - toVisibleLeft,
                                 myVorn->moreGames->y() - toVisibleTop);
  myVorn->moreGames->addEventListener(CrossPromotion::EVENT_CLOSE,
                                      rt::Listener(this, &codeIgniter::onMoreGamesClosed));
}

void codeIgniter::initTracking() {
  if (!Repository::tracking) return;
  myTrackManager = std::make_shared<TrackManager>(std::string(TrackManager::simple));
  myTrackManager->start(*Repository::STAGE_REF, Repository::TRACK_ID);
  myTrackManager->trackAction("Player Level: ", std::to_string(DocumentStatics::myFreeElements));
}

void codeIgniter::addNative() {
  rt::Stage& stage = *Repository::STAGE_REF;
  stage.addEventListener(rt::events::keyDown, rt::Listener(this, &codeIgniter::handleKeysMenu));
  stage.addEventListener(rt::events::deactivate, rt::Listener(this, &codeIgniter::deactivateGame));
  stage.addEventListener(rt::events::activate, rt::Listener(this, &codeIgniter::activateGame));
}

void codeIgniter::onInterstitialClosed() {
  // backOnTitle sets showMG before it closes the interstitial, so the banner stays hidden while
  // the more-games view is up.
  if (!Repository::showMG) showBanner();
  Repository::isLoaded = false;
}

void codeIgniter::onMoreGamesClosed() {
  showBanner();
  // Until this is cleared, routeBack answers the back key for this view instead of the active
  // screen.
  Repository::showMG = false;
}

void codeIgniter::collectGarbage() {
  constexpr int requests = 2;  // the second pass frees what the first one let go
  for (int i = 0; i < requests; ++i) rt::Runtime::current().collectGarbage();
  garbageRequests_ += requests;
}

void codeIgniter::listenForPanels(rt::EventDispatcher& screen) {
  screen.addEventListener(addShopScreenEvent, rt::Listener(this, &codeIgniter::openShopScreen));
  screen.addEventListener(addRateScreenEvent, rt::Listener(this, &codeIgniter::openRateScreen));
}

void codeIgniter::stopListening(rt::EventDispatcher& screen) {
  screen.removeEventListener(addShopScreenEvent, rt::Listener(this, &codeIgniter::openShopScreen));
  screen.removeEventListener(addRateScreenEvent, rt::Listener(this, &codeIgniter::openRateScreen));
}

// Screens. Each creator makes its screen from the art, hands it its callbacks, adds it and listens to
// it; each remove callback undoes that.

bool codeIgniter::artHas(std::string_view symbol, const Placing& placing) {
  if (rt::Runtime::current().library().has(symbol)) return true;
  rt::log("the art has no {}", symbol);
  // The false result that follows keeps addScreen from calling make, so the slot stays empty.
  if (placing.backToVillage) returnToVillage();
  return false;
}

void codeIgniter::place(const std::shared_ptr<rt::DisplayObject>& screen, const Placing& placing) {
  if (placing.belowOthers) {
    addChildAt(screen, 0);
  } else {
    addChild(screen);
  }
  if (placing.panels) listenForPanels(*screen);
}

void codeIgniter::unplace(rt::DisplayObject& screen) {
  // Runs also for screens placed with panels off, which never got these listeners from place.
  stopListening(screen);
  removeChild(screen);
}

void codeIgniter::addIntroScreen() {
  // Without the title's art, addScreen only logs and no screen comes up.
  addScreen(myIntroScreen, introScreen::symbol,
            [this] {
              return introScreen::create(rt::Action(this, &codeIgniter::addVillage),
                                         rt::Action(this, &codeIgniter::destroyIntro));
            },
            {.belowOthers = true, .backToVillage = false});
}

void codeIgniter::destroyIntro() {
  removeScreen(myIntroScreen, true);
}

void codeIgniter::returnToVillage() {
  // The screen that asked removes itself right after this call; the village comes once it has gone.
  rt::setTimeout(*this, 0, [this] { addVillage(); });
}

}  // namespace brisella
