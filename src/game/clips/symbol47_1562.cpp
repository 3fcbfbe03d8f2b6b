#include "game/clips/symbol47_1562.hpp"

#include "game/ads/ad_manager.hpp"
#include "game/com/data/repository.hpp"
#include "game/document_statics.hpp"

namespace brisella {
namespace {

// The memory game and the photo studio keep the banner hidden, and so does an open cross-promotion
// interstitial over the title screen.
bool bannerAllowed() {
  return Repository::ads && Repository::GAME_STATE != "memoryGame" &&
         Repository::GAME_STATE != "photoScreen" && !Repository::isLoaded;
}

}  // namespace

Symbol47_1562::Symbol47_1562() {
  addFrameScript(restFrame, rt::Action(*this, [this] { stop(); }));
  addFrameScript(coverStart, rt::Action(this, &Symbol47_1562::beginCover));
  addFrameScript(coveredFrame, rt::Action(*this, [this] { stop(); }));
  addFrameScript(revealEnd, rt::Action(this, &Symbol47_1562::endReveal));
  addFrameScript(interstitialFrame, rt::Action(this, &Symbol47_1562::startInterstitialTimer));
}

bool Symbol47_1562::covering() const {
  return currentFrame() >= coverStart && currentFrame() < revealEnd;
}

rt::DisplayObject* Symbol47_1562::hitTarget(rt::Point local) {
  if (covering() && coverArea.contains(local)) return this;
  return rt::Clip::hitTarget(local);
}

void Symbol47_1562::beginCover() {
  Repository::transitionIsOpen = true;
  // The ad manager hides nothing before it has shown a banner, so this asks it whatever `ads` says.
  if (DocumentStatics::myAds) DocumentStatics::myAds->hideBanner();
}

void Symbol47_1562::endReveal() {
  Repository::transitionIsOpen = false;
  if (bannerAllowed() && DocumentStatics::myAds) DocumentStatics::myAds->showBanner();
}

void Symbol47_1562::startInterstitialTimer() {
  myTimer = rt::setTimeout(*this, interstitialDelayMs, [this] { interstitialStep(); });
}

void Symbol47_1562::interstitialStep() {
  rt::clearTimeout(myTimer);
  myTimer = 0;
  if (auto* screen = parent()) screen->dispatch(showInterstitial);
}

}  // namespace brisella
