#include "game/ads/ad_manager.hpp"

namespace brisella {

void adManager::init(rt::Stage& stage, std::string gameId, Notice /*bannerReady*/,
                     Notice /*interstitialReady*/) {
  stage_ = &stage;
  gameId_ = std::move(gameId);
}

void adManager::showBanner(std::string_view /*position*/) {
  bannerRequested_ = true;
  ++bannerRequests_;
}

void adManager::hideBanner() {}

void adManager::showInterstitial(Notice /*done*/) {
  ++interstitialRequests_;
}

}  // namespace brisella
