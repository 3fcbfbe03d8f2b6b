#pragma once
// adManager: the game's one ad manager, held by DocumentClass and started at start-up when ads are on.
// It fetches the game's ad configuration from the ad server, sets up the networks it names (the
// device's ad networks, the maker's own image banner and interstitial), and then answers the shell's
// banner requests and interstitial attempts. Every picture it puts up lies directly on the stage, above
// the screens. Until the configuration has come, banner requests are only noted and interstitial
// attempts are refused.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/ad_config.hpp"
#include "game/ads/ad_screen.hpp"
#include "game/ads/interstitial_turns.hpp"
#include "game/ads/load_xml_asset.hpp"
#include "runtime/event.hpp"
#include "runtime/timing.hpp"

namespace rt {
class Stage;
class Container;
class DisplayObject;
class AdMob;
class AdColony;
class AdBuddiz;
}  // namespace rt

namespace brisella {

class customAdBanner;
class customAdInterstitial;

class adManager : public rt::Object {
 public:
  using Notice = std::function<void()>;

  adManager();
  ~adManager() override;

  // Settings, fixed at creation.
  std::string xmlSite;  // the ad server's configuration folder
  bool allowTrace = true;
  static constexpr double loaderTime = 2000;  // ms the loading screen stands before an interstitial
  double bannerRatioPortrait = 10.41;
  double bannerRatioLandscape = 10;
  // How long a network may take to put up an ad it said it had, before the attempt is given up.
  static constexpr double networkShowGraceMs = 10000;

  // The screen as init found it, read by the own banner and interstitial.
  static inline double StageFullScreenWidth = 0;
  static inline double StageFullScreenHeight = 0;
  static inline double StageWidth = 0;
  static inline double StageHeight = 0;
  static inline bool StageShowAll = true;
  static AdScreen screen();

  // Starts the manager and asks for the configuration named after the game; nothing waits for it.
  void init(rt::Stage& stage, std::string gameId, Notice bannerReady = {}, Notice interstitialReady = {});
  void loadXML();
  void destroyAds() {}
  void customTrace(std::string_view line) const;

  // Asks for the banner at "top" (no position) or "bottom"; hides it again.
  void showBanner(std::string_view position = {});
  void hideBanner();
  // One interstitial attempt; `done` runs once the attempt is over, whichever way it ends.
  void showInterstitial(Notice done = {}, std::shared_ptr<rt::Container> customInterstitalHolder = nullptr,
                        std::shared_ptr<rt::DisplayObject> customLoaderHolder = nullptr);

  // What the shell and its tests read.
  bool started() const { return stage_ != nullptr; }
  const std::string& gameId() const { return gameId_; }
  bool bannerRequested() const { return showActive_; }
  const std::string& bannerPosition() const { return bannerPosition_; }
  int bannerRequests() const { return bannerRequests_; }
  int interstitialRequests() const { return interstitialRequests_; }
  const std::optional<AdConfig>& config() const { return config_; }
  const std::vector<std::string>& turns() const { return interstitialArrayFinal_; }
  bool attemptsAllowed() const { return canShowInterstitial_; }
  bool attemptStanding() const { return attemptStanding_; }
  int readyCounter() const { return interstitalConterReady_; }
  customAdBanner* ownBanner() const { return myCustomAdBanner_.get(); }
  // How far down the stage a banner at the top may reach in this run, whatever the shape of its
  // pictures (stage y of the strip's lower edge); nothing before a banner has been asked for, or when
  // none can show at the top.
  std::optional<double> bannerBottom() const;
  customAdInterstitial* ownInterstitial() const { return myCustomAdInterstitial_.get(); }
  rt::DisplayObject* loadingScreen() const { return myLoadingScreen_.get(); }

 private:
  // Set-up from the configuration.
  std::shared_ptr<Load_xml_asset> request(const std::string& address, Load_xml_asset::Done done);
  void configurationArrived(bool ok, const XmlDocument& xml);
  void buildData();
  void populateAdObjects();
  bool hasTurns(std::string_view network) const;
  void setUpNetworks();
  void initAdMobBanner();
  void initAdMobInterstitial();
  void listenToAdMob(const std::string& unitId);
  void initAdColony();
  void initAdBuddiz();
  void initCustomInterstitial();
  void ownBannerArrived(bool ok, const XmlDocument& xml);
  void makeOwnInterstitial(const XmlDocument& xml);
  void stepReadyDown();
  template <class Fn>
  auto guarded(Fn handler) const;

  // Network notices.
  void adMobFailed(bool interstitial, const std::string& reason);
  void adMobReceived(bool interstitial, int width, int height);
  void adMobPresented();
  void adMobDismissed();
  void adColonyStatus(const std::string& code);
  void adBuddizHidden();
  void adBuddizFailed();
  void networkShowing();

  void requestBanner(std::string_view position);

  // Interstitial schedule.
  bool networkReady(const std::string& network);
  void putUpLoadingScreen(std::shared_ptr<rt::DisplayObject> customLoaderHolder);
  void showInterstitialAfterDelay(std::shared_ptr<rt::Container> customInterstitalHolder);
  void watchNetworkShow();
  void endAttempt();
  void reShowBanner();
  void callComplete();
  void removeLoadingScreen();
  void ownInterstitialDismissed();

  rt::Stage* stage_ = nullptr;  // the runtime's; the manager goes before it
  std::string gameId_;
  Notice bannerReady_, interstitialReady_;
  bool firstReceiveAdMob_ = true;
  bool adMobInitialized_ = false;
  bool adMobListening_ = false;
  int interstitalConterReady_ = 0;
  AdScreen screen_;
  XmlDocument xml_;
  std::optional<AdConfig> config_;
  std::vector<std::shared_ptr<Load_xml_asset>> requests_;
  std::shared_ptr<customAdBanner> myCustomAdBanner_;
  std::shared_ptr<customAdInterstitial> myCustomAdInterstitial_;
  bool interstitialWaitsForBanner_ = false;
  rt::AdMob* adMob_ = nullptr;  // the device's networks; they outlive the game
  rt::AdColony* adColony_ = nullptr;
  bool adColonyConfigured_ = false;
  rt::AdBuddiz* adBuddiz_ = nullptr;

  // Banner state.
  bool showActive_ = false;
  bool adMobBannerAsked_ = false;  // the AdMob banner was asked for once the configuration had come
  std::string bannerPosition_;
  int bannerRequests_ = 0;

  // Interstitial state.
  AdNetworkRecord adMobObject_, adColonyObject_, adBuddizObject_, customObject_;
  std::vector<std::string> interstitialArrayFinal_;
  bool canShowInterstitial_ = false;
  bool attemptStanding_ = false;
  rt::TimeoutId myInterstitialTimer_ = 0;
  std::string interstisialActive_;
  Notice onCompleteInterstitial_;
  std::shared_ptr<rt::DisplayObject> myLoadingScreen_;
  rt::TimeoutId loadTimer_ = 0;
  rt::TimeoutId showWatch_ = 0;
  int interstitialRequests_ = 0;
};

}  // namespace brisella
