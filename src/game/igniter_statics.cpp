#include "game/igniter_statics.hpp"

#include "game/ads/ad_manager.hpp"
#include "game/com/data/repository.hpp"
#include "game/document_statics.hpp"
#include "game/more_games/cross_promotion.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

void IgniterStatics::showBanner() {
  if (Repository::ads && DocumentStatics::myAds) DocumentStatics::myAds->showBanner();
}

void IgniterStatics::hideBanner() {
  if (Repository::ads && DocumentStatics::myAds) DocumentStatics::myAds->hideBanner();
}

void IgniterStatics::showMoreGamesFunction() {
  if (myVorn && myVorn->moreGames->isReady() && Repository::STAGE_REF) {
    myVorn->showMoreGames(*Repository::STAGE_REF);
    hideBanner();
    Repository::showMG = true;
    return;
  }
  rt::Runtime::current().device().openUrl(Repository::PUBLISHER_URL);
}

}  // namespace brisella
