// The banner side of the ad manager: the shell's requests to show and hide the banner of the
// configured kind.

#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_position.hpp"
#include "game/ads/custom_ad_banner.hpp"
#include "runtime/device.hpp"

namespace brisella {
namespace {

constexpr std::string_view bannerAdMob = "adMob";
constexpr std::string_view bannerCustom = "custom";
constexpr std::string_view bannerAdBuddiz = "adBuddiz";

}  // namespace

void adManager::showBanner(std::string_view position) {
  ++bannerRequests_;
  requestBanner(position);
}

void adManager::requestBanner(std::string_view position) {
  bannerPosition_ = std::string(position.empty() ? adPosition::TOP : position);
  const std::string mode = config_ ? config_->bannerActive : std::string();
  customTrace("bannerPosition " + bannerPosition_);
  customTrace("bannerType " + (config_ ? mode : std::string("null")));
  if (mode == bannerAdMob) {
    // The first request after the configuration has come creates the banner where it asks; later
    // ones only make it visible.
    if (adMobBannerAsked_) {
      try {
        if (adMob_) adMob_->setBannerVisible(true);
      } catch (const std::exception&) {
        customTrace("There is a problem with the adMob banner");
        customTrace("Can't make AdMob banner visible");
      }
    } else if (adMob_) {
      if (bannerPosition_ == adPosition::TOP) {
        adMob_->showSmartBanner(rt::AdMob::HAlign::Centre, rt::AdMob::VAlign::Top);
      } else if (bannerPosition_ == adPosition::BOTTOM) {
        adMob_->showSmartBanner(rt::AdMob::HAlign::Centre, rt::AdMob::VAlign::Bottom);
      }
    }
    adMobBannerAsked_ = true;
    customTrace("show adMob banner request!!!");
  } else if (mode == bannerAdBuddiz) {
    customTrace("Show AdBuddiz ...");
    if (adBuddiz_) adBuddiz_->showAd();
  } else if (mode == bannerCustom) {
    if (myCustomAdBanner_) {
      myCustomAdBanner_->showBanner(bannerPosition_);
    } else {
      customTrace("Custom Banner not loaded yet ....");
    }
  }
  showActive_ = true;
}

void adManager::hideBanner() {
  if (!showActive_ || !config_) return;
  if (config_->bannerActive == bannerAdMob) {
    if (!adMobBannerAsked_ || !adMob_) return;
    try {
      adMob_->setBannerVisible(false);
    } catch (const std::exception&) {
      customTrace("There is a problem with the adMob banner");
      customTrace("Can't make AdMob banner invizible");
    }
  } else if (config_->bannerActive == bannerCustom && myCustomAdBanner_) {
    myCustomAdBanner_->hideBanner();
  }
}

std::optional<double> adManager::bannerBottom() const {
  if (!showActive_ || !config_ || bannerPosition_ != adPosition::TOP) return std::nullopt;
  const std::string& mode = config_->bannerActive;
  if (!(mode == bannerAdMob || (mode == bannerCustom && myCustomAdBanner_))) return std::nullopt;
  AdScreen shape = screen();
  double divisor = shape.landscape() ? bannerRatioLandscape : bannerRatioPortrait;
  return shape.visible().y + shape.fullHeight / divisor / shape.ratio;
}

// After an ad, the banner comes back if one was asked for in the run. An AdBuddiz "banner" is itself a
// full-screen ad, so asking again at its end would chain ads without end.
void adManager::reShowBanner() {
  if (!showActive_) return;
  if (config_ && config_->bannerActive == bannerAdBuddiz) return;
  requestBanner(std::string(bannerPosition_));
}

}  // namespace brisella
