/*
 * Gives screens the banner and the more-games panel through statics that may still be empty. The
 * banner calls do nothing unless ads are on and the ad manager exists, and the panel call falls
 * back to a web address.
 */
#include "game/igniter_statics.hpp"

#include "game/ads/ad_manager.hpp"
#include "game/com/data/repository.hpp"
#include "game/document_statics.hpp"
#include "game/more_games/cross_promotion.hpp"
#include "runtime/display.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

void IgniterStatics::showBanner() {
  if (Repository::ads && DocumentStatics::myAds) DocumentStatics::myAds->showBanner();
}

void IgniterStatics::hideBanner() {
  if (Repository::ads && DocumentStatics::myAds) DocumentStatics::myAds->hideBanner();
}

void IgniterStatics::keepClearOfBanner(rt::DisplayObject& dropped) {
  if (!Repository::ads || !DocumentStatics::myAds || !dropped.parent()) return;
  std::optional<double> bottom = DocumentStatics::myAds->bannerBottom();
  if (!bottom) return;
  double top = dropped.getBounds(nullptr).y;
  if (top >= *bottom) return;
  // The way down on the stage, as a move in the parent's own units.
  const rt::DisplayObject& parent = *dropped.parent();
  // Subtracting two mapped points cancels the parent's offset and keeps its scale. With the banner
  // ending at 100, the clip's top at 40 and a parent scaled by 2, the clip moves 60 / 2 = 30
  // units.
  rt::Point from = parent.globalToLocal({0, 0}), to = parent.globalToLocal({0, *bottom - top});
  dropped.setPosition(dropped.x() + to.x - from.x, dropped.y() + to.y - from.y);
}

void IgniterStatics::showMoreGamesFunction() {
  // STAGE_REF becomes the panel's parent, so a null one also leads to the fallback.
  if (myVorn && myVorn->moreGames->isReady() && Repository::STAGE_REF) {
    myVorn->showMoreGames(*Repository::STAGE_REF);
    hideBanner();
    Repository::showMG = true;
    return;
  }
  rt::Runtime::current().device().openUrl(Repository::PUBLISHER_URL);
}

}  // namespace brisella
