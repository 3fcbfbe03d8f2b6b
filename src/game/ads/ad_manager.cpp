/*
 * Fetches the ad configuration and sets up the banner and the interstitial networks that it names.
 * Control runs from init through loadXML and configurationArrived to buildData, which needs the
 * stored document, then works out the list of turns and starts each network on it. Network notices
 * and loaded lists come back later through guarded handlers. A shared counter goes up for each
 * network set up and down with stepReadyDown; when it reaches zero the owner is told that
 * interstitials are ready.
 */
#include "game/ads/ad_manager.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "game/ads/custom_ad_banner.hpp"
#include "game/ads/custom_ad_interstitial.hpp"
#include "game/settings.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"

namespace brisella {
namespace {

constexpr std::string_view configFolder = "SistemReclameXML/";
constexpr std::string_view adColonyAppVersion = "1.0";
constexpr std::string_view bannerAdMob = "adMob";
constexpr std::string_view bannerCustom = "custom";

}  // namespace

// The folder is joined on without a separator, so the site setting has to end in a slash.
adManager::adManager() : xmlSite(Settings::current().site + std::string(configFolder)) {}

adManager::~adManager() {
  rt::clearTimeout(myInterstitialTimer_);
  rt::clearTimeout(loadTimer_);
  rt::clearTimeout(showWatch_);
}

// Uses the stage measures that init stores, so it gives real values only after init has filled
// them in.
AdScreen adManager::screen() {
  return AdScreen::of(StageFullScreenWidth, StageFullScreenHeight, StageWidth, StageHeight, StageShowAll);
}

// The flag is tested only here, so callers build their text even while tracing is off.
void adManager::customTrace(std::string_view line) const {
  if (allowTrace) rt::log("[ADS XML]: {}", line);
}

// The networks call back through plain functions; they fall silent once the manager is gone.
template <class Fn>
auto adManager::guarded(Fn handler) const {
  // The handlers capture a bare pointer to the manager, so the life token is tested before each
  // call; after destruction the call does nothing. Arguments are passed on as lvalues, so a
  // handler has to take them by value or const reference. The return type is deduced, so this
  // definition must stand above its first use.
  return [life = life(), handler = std::move(handler)](auto&&... args) {
    if (!life.expired()) handler(args...);
  };
}

void adManager::init(rt::Stage& stage, std::string gameId, Notice bannerReady, Notice interstitialReady) {
  // Only the address is kept, and the own ads are built on this stage when their lists arrive, so
  // the stage must still exist then.
  stage_ = &stage;
  gameId_ = std::move(gameId);
  bannerReady_ = std::move(bannerReady);
  interstitialReady_ = std::move(interstitialReady);
  firstReceiveAdMob_ = true;
  StageFullScreenWidth = stage.fullScreenWidth();
  StageFullScreenHeight = stage.fullScreenHeight();
  StageWidth = stage.stageWidth();
  StageHeight = stage.stageHeight();
  StageShowAll = stage.scaleMode() == "showAll";
  loadXML();
  screen_ = screen();
}

std::shared_ptr<Load_xml_asset> adManager::request(const std::string& address, Load_xml_asset::Done done) {
  auto loader = rt::make<Load_xml_asset>();
  // The list shares ownership of the loader, so callers may drop the returned pointer, as the ones
  // here do, while the load is still under way.
  requests_.push_back(loader);
  loader->loadXml(address, std::move(done));
  return loader;
}

void adManager::loadXML() {
  // A cache breaker keeps a stale copy from answering for the server.
  std::string address = xmlSite + gameId_ + ".xml?" + std::to_string(rt::Runtime::current().random());
  customTrace("XML_PATH " + address);
  // An exception thrown out of the request is traced and goes no further, so init still runs to
  // its end, with no configuration set.
  try {
    request(address, guarded([this](bool ok, const XmlDocument& xml) { configurationArrived(ok, xml); }));
  } catch (const std::exception& error) {
    customTrace(std::string("Error loading xml ") + error.what());
  }
}

void adManager::configurationArrived(bool ok, const XmlDocument& xml) {
  if (!ok || config_) return;  // the configuration is read once and fixed for the run
  // Stored before buildData runs, because that reads the document through this member.
  xml_ = xml;
  customTrace("XML Load Complete " + Load_xml_asset::textOf(*xml));
  buildData();
}

void adManager::buildData() {
  customTrace("Value is " + AdConfig::testModeText(*xml_));
  config_ = AdConfig::read(*xml_);
  customTrace(std::string("Testing mode is ") + (config_->testing ? "true" : "false"));
  rt::Device& device = rt::Runtime::current().device();
  // Both are fetched before any set-up below: listenToAdMob and initAdBuddiz return early on a
  // null pointer. AdColony is fetched in its own set-up instead.
  adMob_ = device.admob();
  adBuddiz_ = device.adbuddiz();
  // The banner comes before the interstitial networks, so that initAdMobInterstitial finds AdMob
  // already initialised with the banner's identifier and does not initialise it again.
  if (config_->bannerActive == bannerAdMob) {
    initAdMobBanner();
  } else if (config_->bannerActive == bannerCustom) {
    request(config_->customAdBannerLink,
            guarded([this](bool ok, const XmlDocument& list) { ownBannerArrived(ok, list); }));
  }
  populateAdObjects();
  auto random = [] { return rt::Runtime::current().random(); };
  customTrace("generateInterstitialArray " + config_->interstitialActive);
  customTrace("interstitialActive " + config_->interstitialActive);
  // The ad objects are copied into this call, so populateAdObjects has to run first. The result
  // must be stored before setUpNetworks, which asks hasTurns about each network.
  interstitialArrayFinal_ = generateInterstitialArray(
      config_->interstitialActive, {adMobObject_, adColonyObject_, adBuddizObject_, customObject_}, random,
      [this](const std::string& line) { customTrace(line); });
  // Any other list mode leaves attempts refused for the run.
  const std::string& mode = config_->interstitialActive;
  if (mode == "priority" || mode == "alternative" || mode == "random") {
    setUpNetworks();
    canShowInterstitial_ = true;  // the interval wait starts at the first accepted attempt
  }
}

void adManager::populateAdObjects() {
  customTrace("populateAdObjects " + std::to_string(config_->adMobPriority));
  adMobObject_ = {config_->adMobPriority, config_->adMobCap, "adMob"};
  adColonyObject_ = {config_->adColonyPriority, config_->adColonyCap, "adColony"};
  adBuddizObject_ = {config_->adBuddizPriority, config_->adBuddizCap, "adBuddiz"};
  customObject_ = {config_->customPriority, config_->customCap, "custom"};
}

// Compares exact text, so a name has to be spelt alike, capitals included, here, in setUpNetworks
// and in the list of turns.
bool adManager::hasTurns(std::string_view network) const {
  return std::find(interstitialArrayFinal_.begin(), interstitialArrayFinal_.end(), network) !=
         interstitialArrayFinal_.end();
}

// Every network with a turn is set up, in a fixed order; each one counts once towards readiness.
void adManager::setUpNetworks() {
  using SetUp = void (adManager::*)();
  const std::pair<std::string_view, SetUp> order[] = {{"adColony", &adManager::initAdColony},
                                                      {"adMob", &adManager::initAdMobInterstitial},
                                                      {"adBuddiz", &adManager::initAdBuddiz},
                                                      {"custom", &adManager::initCustomInterstitial}};
  for (const auto& [network, setUp] : order) {
    if (!hasTurns(network)) continue;
    // Counted before the set-up runs, so that a ready notice given during the set-up finds its own
    // network already in the count.
    ++interstitalConterReady_;
    (this->*setUp)();
  }
}

void adManager::listenToAdMob(const std::string& unitId) {
  if (!adMob_) return;
  adMob_->init(unitId);
  adMob_->setChildDirected(true);
  if (config_->testing) {
    adMob_->enableTestDevices(adMob_->testDeviceIds());
    customTrace("testing enabled adMob...");
  }
  // The notices serve banner and interstitial alike, with a flag telling them apart where it
  // matters, so they are installed only once.
  if (adMobListening_) return;
  adMobListening_ = true;
  rt::AdMob::Notices notices;
  notices.failedToReceive =
      guarded([this](bool interstitial, const std::string& reason) { adMobFailed(interstitial, reason); });
  notices.received = guarded([this](bool interstitial, int w, int h) { adMobReceived(interstitial, w, h); });
  notices.presented = guarded([this] { adMobPresented(); });
  notices.dismissed = guarded([this] { adMobDismissed(); });
  notices.leftApp = guarded([this] { customTrace("Leave Application."); });
  adMob_->setNotices(std::move(notices));
}

void adManager::initAdMobBanner() {
  adMobInitialized_ = true;
  listenToAdMob(config_->adMobBanner);
}

void adManager::initAdMobInterstitial() {
  // With an AdMob banner active, initialisation and notices are already in place and only the load
  // is left. Otherwise the interstitial's own identifier initialises the network first.
  if (!adMobInitialized_) listenToAdMob(config_->adMobInterstitial);
  if (adMob_) adMob_->loadInterstitial(config_->adMobInterstitial, false);
}

void adManager::initAdColony() {
  rt::AdColony* access = rt::Runtime::current().device().adcolony();
  adColony_ = access;
  if (!access || !access->supported()) return;
  customTrace("AdColony isSuported initializing ...");
  customTrace("adColonyId ... " + config_->adColonyId);
  customTrace("adColonyVideoId ... " + config_->adColonyVideoId);
  // The listener is set before configure, so that a status sent while configuring is heard. The
  // configured flag is set last and stays false where AdColony is absent or unsupported, even
  // though the pointer may be set.
  access->setStatusListener(guarded([this](const std::string& code) { adColonyStatus(code); }));
  access->configure(std::string(adColonyAppVersion), config_->adColonyId, config_->adColonyVideoId);
  adColonyConfigured_ = true;
}

void adManager::initAdBuddiz() {
  customTrace("initAdBuddiz ... " + config_->adBuddizInterstitial);
  if (!adBuddiz_) return;
  // Key and test mode are set before caching starts, so that the first ads are already requested
  // under them.
  adBuddiz_->setPublisherKey(config_->adBuddizInterstitial);
  if (config_->testing) adBuddiz_->setTestMode();
  adBuddiz_->cacheAds();
  rt::AdBuddiz::Notices notices;
  notices.cached = guarded([this] {
    customTrace("AdBuddiz Cashed!");
    stepReadyDown();
  });
  notices.hidden = guarded([this] { adBuddizHidden(); });
  notices.failedToShow = guarded([this] { adBuddizFailed(); });
  notices.shown = guarded([this] { networkShowing(); });
  adBuddiz_->setNotices(std::move(notices));
}

void adManager::initCustomInterstitial() {
  // One list may feed both own ads; then it is asked for once, by the banner.
  if (config_->customAdInterstitialLink == config_->customAdBannerLink &&
      config_->bannerActive == bannerCustom) {
    interstitialWaitsForBanner_ = true;
    return;
  }
  request(config_->customAdInterstitialLink, guarded([this](bool ok, const XmlDocument& list) {
            if (!ok) return;
            customTrace("XML Load Complete Interstitial " + Load_xml_asset::textOf(*list));
            makeOwnInterstitial(list);
          }));
}

void adManager::ownBannerArrived(bool ok, const XmlDocument& xml) {
  if (!ok) return;
  customTrace("XML Load Complete Banner " + Load_xml_asset::textOf(*xml));
  myCustomAdBanner_ = rt::make<customAdBanner>(*stage_);
  myCustomAdBanner_->setParent(*this);
  // Set before init, so that the banner's set-up already runs with the manager's trace setting.
  myCustomAdBanner_->allowTrace = allowTrace;
  myCustomAdBanner_->init(xml);
  if (bannerReady_) bannerReady_();
  if (interstitialWaitsForBanner_) {
    // Lowered before use, so one banner list makes at most one interstitial. Both ads are built
    // from the same document.
    interstitialWaitsForBanner_ = false;
    customTrace("Xml Load Interstitial - Same as banner");
    makeOwnInterstitial(xml);
  }
}

void adManager::makeOwnInterstitial(const XmlDocument& xml) {
  myCustomAdInterstitial_ = rt::make<customAdInterstitial>(*stage_);
  myCustomAdInterstitial_->allowTrace = allowTrace;
  // The first action handles the ad's dismissal; the second counts the own ad towards readiness,
  // as the cached notice does for AdBuddiz.
  myCustomAdInterstitial_->init(xml, rt::Action(*this, [this] { ownInterstitialDismissed(); }),
                                rt::Action(*this, [this] { stepReadyDown(); }));
}

void adManager::stepReadyDown() {
  --interstitalConterReady_;
  // Tells the owner only when the count lands exactly on zero: with three networks counted, the
  // third step down does it. A further step goes below zero and calls nothing.
  if (interstitalConterReady_ == 0 && interstitialReady_) interstitialReady_();
}

}  // namespace brisella
