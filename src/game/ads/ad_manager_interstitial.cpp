// The interstitial side of the ad manager: attempts spaced by the configured interval take the next
// turn of the list; a ready network's ad shows behind a short loading screen, and its end brings the
// banner back and completes the attempt.

#include <stdexcept>

#include "game/ads/ad_manager.hpp"
#include "game/ads/custom_ad_interstitial.hpp"
#include "runtime/clip.hpp"
#include "runtime/device.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"

namespace brisella {
namespace {

// Names looked up in the art library: the symbol made when the caller brings no loading screen of
// its own, and the two children of it that are fitted to the screen.
constexpr std::string_view loadingSymbol = "loadingHolder";
constexpr std::string_view backgroundName = "background";
constexpr std::string_view loaderName = "loader";
// The configured interstitial interval is in seconds while the timer takes milliseconds, so 60
// becomes 60000.
constexpr double msPerSecond = 1000;

}  // namespace

// Takes one attempt from request to loading screen; the ad itself follows in
// showInterstitialAfterDelay. Whichever network notice ends the ad later, callComplete closes the
// attempt.
void adManager::showInterstitial(Notice done, std::shared_ptr<rt::Container> customInterstitalHolder,
                                 std::shared_ptr<rt::DisplayObject> customLoaderHolder) {
  ++interstitialRequests_;
  // Refused during the interval, before the configuration, and while an earlier attempt stands.
  if (!canShowInterstitial_ || attemptStanding_) {
    customTrace("interstitial is on delay");
    // The refused caller's notice runs at once, before this method returns.
    // onCompleteInterstitial_ is left alone, since it may still belong to the attempt that stands.
    if (done) done();
    customTrace("Completing interstitia...");
    return;
  }
  onCompleteInterstitial_ = std::move(done);
  canShowInterstitial_ = false;
  attemptStanding_ = true;
  rt::clearTimeout(myInterstitialTimer_);
  // The interval counts from the start of the attempt, not from the end of the ad, and is spent
  // even when nothing can be shown. Reading config_ here relies on canShowInterstitial_ being
  // false until the configuration has come.
  myInterstitialTimer_ = rt::setTimeout(*this, config_->interstitialInterval * msPerSecond,
                                        [this] { canShowInterstitial_ = true; });
  customTrace(std::string("Complete function is ") + (onCompleteInterstitial_ ? "given" : "null"));
  if (interstitialArrayFinal_.empty()) {
    callComplete();
    customTrace("XML not loaded yet ...");
    customTrace("No more interstitials to show ...");
    return;
  }
  interstisialActive_ = interstitialArrayFinal_.front();
  // The turn is used up before the network is asked, so a network that is not ready loses it. With
  // turns adMob, custom and no AdMob ad loaded, this attempt completes empty and the next one
  // allowed takes custom.
  interstitialArrayFinal_.erase(interstitialArrayFinal_.begin());
  if (!networkReady(interstisialActive_)) return callComplete();
  putUpLoadingScreen(std::move(customLoaderHolder));
  // The attempt stays standing during this wait, so a second request is refused even if the
  // interval is shorter than the wait. The timer's handler keeps the caller's holder alive until
  // then.
  loadTimer_ = rt::setTimeout(*this, loaderTime, [this, holder = std::move(customInterstitalHolder)] {
    showInterstitialAfterDelay(holder);
  });
  // Hiding leaves showActive_ set, which is how reShowBanner knows later that a banner has to come
  // back.
  hideBanner();
}

// Tells whether the network could show an ad right now. A name that matches none of the four gives
// false, so such a turn completes the attempt without a loading screen.
bool adManager::networkReady(const std::string& network) {
  if (network == "adMob") {
    if (adMob_ && adMob_->interstitialReady()) return true;
    customTrace("adMob not ready!");
  } else if (network == "adBuddiz") {
    if (adBuddiz_ && adBuddiz_->readyToShow()) return true;
    customTrace("AdBuddiz not ready!");
  } else if (network == "adColony") {
    // adColonyConfigured_ stands in for the null check made on the other networks, so it may be
    // true only while adColony_ is set.
    if (adColonyConfigured_ && adColony_->videoAvailable()) return true;
    customTrace("AdColony not ready!");
  } else if (network == "custom") {
    if (myCustomAdInterstitial_) return true;
    customTrace("Custom not loaded!");
  }
  return false;
}

void adManager::putUpLoadingScreen(std::shared_ptr<rt::DisplayObject> customLoaderHolder) {
  if (customLoaderHolder) {
    // A loading screen brought by the caller goes up as it is; only the library's own is fitted to
    // the screen below.
    myLoadingScreen_ = std::move(customLoaderHolder);
  } else {
    auto holder = rt::Runtime::current().library().create(loadingSymbol);
    // Either child may be absent from the art, in which case that step is skipped.
    if (auto* background = holder->getChildByName(backgroundName)) coverVisibleArea(*background, screen_);
    if (auto* loader = holder->getChildByName(loaderName))
      loader->setPosition(StageWidth / 2, StageHeight / 2);
    myLoadingScreen_ = holder;
  }
  myLoadingScreen_->setName("adLoadingScreen");
  customTrace("Start fake Loading interstitial...");
  stage_->addChild(myLoadingScreen_);
}

// Runs when the loading time is over and hands the screen to the network chosen by
// showInterstitial. The device networks report the end of their ad through the notices further
// down.
void adManager::showInterstitialAfterDelay(std::shared_ptr<rt::Container> customInterstitalHolder) {
  loadTimer_ = 0;
  customTrace("Interstitial Loaded...");
  customTrace("Interstitial Start Show...");
  const std::string& network = interstisialActive_;
  if (network == "adMob") {
    // Asked again because the ad that was ready before the loading screen may be gone by now. If
    // so, the loading screen is taken down before the caller is told that the attempt is over.
    bool ready = adMob_ && adMob_->interstitialReady();
    customTrace(std::string("AdmobInterstitial ready? ") + (ready ? "true" : "false"));
    if (!ready) {
      removeLoadingScreen();
      callComplete();
      return customTrace("The interstitial is not yet preloaded!");
    }
    customTrace("Showing preloaded interstitial.");
    adMob_->showInterstitial();
    watchNetworkShow();
  } else if (network == "adBuddiz") {
    bool ready = adBuddiz_ && adBuddiz_->readyToShow();
    customTrace(std::string("AdBuddiz ready? ") + (ready ? "true" : "false"));
    if (!ready) {
      removeLoadingScreen();
      return callComplete();
    }
    adBuddiz_->showAd();
    watchNetworkShow();
  } else if (network == "custom") {
    // The own ad goes up before the loading screen is removed, so the game does not show through
    // between them. No grace timer is started for it.
    myCustomAdInterstitial_->showInterstitial(std::move(customInterstitalHolder));
    removeLoadingScreen();
  } else if (network == "adColony") {
    customTrace("AdColony : Try showing video ad ...");
    adColony_->showVideo();
    watchNetworkShow();
  }
}

// A network that said it had an ad but never puts one up would leave the loading screen standing over
// the game; after a grace time the attempt is given up as if the ad had ended.
void adManager::watchNetworkShow() {
  // Only one watch runs at a time; an earlier one would otherwise cut the new ad's grace time
  // short.
  rt::clearTimeout(showWatch_);
  showWatch_ = rt::setTimeout(*this, networkShowGraceMs, [this] {
    showWatch_ = 0;
    customTrace("The ad network showed nothing; giving the attempt up");
    endAttempt();
  });
}

// Called when a network reports its ad on screen. From then on the ad may stand as long as it
// likes, since the grace time covers only the wait for it to appear.
void adManager::networkShowing() {
  rt::clearTimeout(showWatch_);
  showWatch_ = 0;
}

// The common ending for an expired watch, a finished AdColony video and an AdBuddiz ad that was
// hidden or failed.
void adManager::endAttempt() {
  reShowBanner();
  callComplete();
  removeLoadingScreen();
}

// Closes the attempt for the schedule, then tells the caller. The notice runs last, so code called
// from it finds no attempt standing and no watch running. The interval timer is not touched and
// may still refuse a new attempt.
void adManager::callComplete() {
  attemptStanding_ = false;
  rt::clearTimeout(showWatch_);
  showWatch_ = 0;
  if (onCompleteInterstitial_) onCompleteInterstitial_();
}

// Does nothing when no loading screen stands, so any ending may call it without checking first.
void adManager::removeLoadingScreen() {
  if (!myLoadingScreen_) return;
  myLoadingScreen_->removeFromParent();
  myLoadingScreen_.reset();
}

// Unlike endAttempt it leaves the loading screen alone, because that was removed as soon as the
// own ad was put up.
void adManager::ownInterstitialDismissed() {
  reShowBanner();
  callComplete();
}

// ---- network notices

void adManager::adMobFailed(bool interstitial, const std::string& reason) {
  // Only interstitials count towards readiness; a banner's failure leaves the counter as it is.
  if (interstitial) stepReadyDown();
  customTrace("ERROR receiving ad, reason: '" + reason + "'");
  removeLoadingScreen();
}

void adManager::adMobReceived(bool interstitial, int width, int height) {
  if (interstitial) stepReadyDown();
  customTrace(std::string("Received ad:") + (interstitial ? "true" : "false") + ":" + std::to_string(width) +
              "x" + std::to_string(height));
  // The banner notice is given once per run, at the first AdMob ad received, be it banner or
  // interstitial. The flag drops before the call, so the notice cannot be repeated from within it.
  if (!firstReceiveAdMob_) return;
  firstReceiveAdMob_ = false;
  if (bannerReady_) bannerReady_();
}

void adManager::adMobPresented() {
  networkShowing();
  customTrace("Screen Presented.");
  hideBanner();
}

// The loading screen has stood behind the ad until now and goes first, so that the caller's notice
// at the end finds the game uncovered.
void adManager::adMobDismissed() {
  removeLoadingScreen();
  customTrace("Screen Dismissed.");
  // The ad just shown is used up; the next one is requested now so that a later AdMob turn can
  // find it ready.
  if (adMob_ && config_) adMob_->loadInterstitial(config_->adMobInterstitial, false);
  reShowBanner();
  callComplete();
}

// AdColony reports everything through one text code. The start must match exactly, while the other
// two are searched for within the code, because more text can follow them.
void adManager::adColonyStatus(const std::string& code) {
  customTrace("AdColony Event Triggerd " + code);
  // A banner waiting for the first network sign of life (only when the caller asked to hear of it).
  if (!showActive_ && config_ && config_->bannerActive == "adMob" && bannerReady_)
    requestBanner(bannerPosition_);
  if (code == "AdStarted") {
    networkShowing();
    hideBanner();
  } else if (code.find("AdFinished") != std::string::npos) {
    endAttempt();
  } else if (code.find("AdAvailabilityChange") != std::string::npos) {
    auto bar = code.find('|');
    // Takes the field between the first and second bar: "AdAvailabilityChange|true|x" has bars at
    // 20 and 25, giving the 4 characters "true". Without a second bar the rest of the code is
    // taken.
    std::string second =
        bar == std::string::npos ? std::string() : code.substr(bar + 1, code.find('|', bar + 1) - bar - 1);
    if (second == "true") stepReadyDown();
  }
}

void adManager::adBuddizHidden() {
  endAttempt();
}

// A failure also settles AdBuddiz's share of the readiness count, which adBuddizHidden leaves
// alone.
void adManager::adBuddizFailed() {
  stepReadyDown();
  endAttempt();
}

}  // namespace brisella
