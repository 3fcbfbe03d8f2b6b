#pragma once
// The statics of codeIgniter that screens call: the ad banner, the more-games panel, the analytics
// facade, the cross-promotion object, the shop panel and the running catcher game. They live in this
// small base so that screens reach them without including the controller that creates them.

#include <memory>
#include <string_view>

namespace rt {
class DisplayObject;
}

namespace brisella {

namespace more_games {
class CrossPromotion;
}
using more_games::CrossPromotion;
class TrackManager;
class shopScreen;
class catcherGame;

struct IgniterStatics {
  // What a screen dispatches on itself to ask the controller for the shop panel or the rate panel.
  static constexpr std::string_view addShopScreenEvent = "addShopScreen";
  static constexpr std::string_view addRateScreenEvent = "addRateScreen";

  static inline std::shared_ptr<catcherGame> myCatcherGameScreen;
  static inline std::shared_ptr<shopScreen> myShopScreen;
  static inline std::shared_ptr<CrossPromotion> myVorn;
  // None when tracking is off: test before sending.
  static inline std::shared_ptr<TrackManager> myTrackManager;

  // The banner at the top, when ads are on.
  static void showBanner();
  static void hideBanner();
  // Something the player let go of under the banner's strip comes down until it lies below it, so that a
  // finger can take it again while the banner shows. Without a banner it stays where it was let go.
  static void keepClearOfBanner(rt::DisplayObject& dropped);
  // The more-games panel when it is ready, otherwise the publisher's list in the store.
  static void showMoreGamesFunction();
};

}  // namespace brisella
