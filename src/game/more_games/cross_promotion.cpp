#include "game/more_games/cross_promotion.hpp"

#include <stdexcept>

#include "game/settings.hpp"
#include "runtime/object.hpp"
#include "runtime/stage.hpp"
#include "runtime/timing.hpp"

namespace brisella {

void PromotionView::close() {
  // The closing animation runs whether or not the view shows; its end takes the view away.
  rt::setTimeout(*this, closeMs_, [this] {
    auto keep = self();
    if (parent()) parent()->removeChild(*this);
    dispatch(CrossPromotion::EVENT_CLOSE);
  });
}

void InterstitialCard::close() {
  if (!sized()) throw std::logic_error("the promotion card was closed before it was ever sized");
  PromotionView::close();
}

std::string CrossPromotion::xml_plenkr2() {
  return Settings::current().site + "moregames/moregames_config_v2.xml";
}

CrossPromotion::CrossPromotion(rt::Stage& stage, std::string gameName, std::string configUrl)
    : interstitial(rt::make<InterstitialCard>()),
      moreGames(rt::make<MoreGamesPanel>()),
      gameName_(std::move(gameName)),
      configUrl_(std::move(configUrl)),
      holder_(rt::make<rt::Container>()) {
  holder_->setName("crossPromotionHolder");
  stage.addChild(holder_);
}

CrossPromotion::~CrossPromotion() {
  if (holder_->parent()) holder_->parent()->removeChild(*holder_);
}

void CrossPromotion::preloadInterstitial(double width, double height) {
  interstitialRequested_ = true;
  interstitial->size(width, height);
}

void CrossPromotion::preloadMoreGames(double width, double height) {
  moreGamesRequested_ = true;
  moreGames->size(width, height);
}

bool CrossPromotion::showMoreGames(rt::Container& /*parent*/) {
  return moreGames->isReady();
}

}  // namespace brisella
