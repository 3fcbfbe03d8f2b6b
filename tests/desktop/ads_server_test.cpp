// The ad manager against a real ad server on loopback, through the desktop's HTTP client: the three
// turn orders, the interval between attempts, the banner's rotation, and pictures that come back after
// the server was down.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "../game/ads/ads_test.hpp"
#include "desktop/curl_http.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_picture.hpp"
#include "game/ads/custom_ad_banner.hpp"
#include "game/ads/custom_ad_interstitial.hpp"
#include "game/settings.hpp"

namespace brisella {
namespace {

// Serves files from a map on a background thread while the simulated phone fetches them through
// the real client, so a test decides with put and setDown what the manager finds. The handler runs
// on the server's thread, and files_, asked_ and down_ are shared with the test's thread, so both
// sides take mutex_.
class AdServerTest : public sim::PhoneTest {
 protected:
  AdServerTest() {
    runtime.library().loadFolder(std::filesystem::path(BRISELLA_ASSETS_DIR) / "art");
    // One pattern catches every path. A request is counted before the down check, so asked()
    // includes those answered with 503 or 404.
    server_.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      ++asked_[request.path];
      auto found = files_.find(request.path);
      if (down_ || found == files_.end()) {
        response.status = down_ ? 503 : 404;
        return;
      }
      response.set_content(found->second, "application/octet-stream");
    });
    // The port is bound before the thread starts, so base() can name it. The wait below keeps
    // requests, and stop(), from coming before the server listens.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http_ = std::make_unique<desktop::CurlHttp>(nullptr);
    phone.setHttp(http_.get(), [this] { http_->poll(); });
    // The settings are shared by the whole process, so the old ones are kept here and put back by
    // the destructor.
    saved_ = Settings::current();
    Settings settings = saved_;
    settings.site = base();
    Settings::use(settings);
    manager = rt::make<adManager>();
  }
  ~AdServerTest() override {
    // The manager goes first, while the server and its settings still stand. stop() must precede
    // join(), since the thread ends only when listen_after_bind returns.
    manager.reset();
    Settings::use(saved_);
    server_.stop();
    thread_.join();
  }

  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // Paths are given without the leading slash that request.path carries: "own.xml" is stored as
  // "/own.xml". Putting the same path again replaces its body.
  void put(const std::string& path, const std::string& body) {
    std::lock_guard lock(mutex_);
    files_["/" + path] = body;
  }
  void putPicture(const std::string& path, int width, int height) {
    auto bytes = pngBytes(width, height);
    put(path, std::string(bytes.begin(), bytes.end()));
  }
  // A path nobody asked for counts as 0, since operator[] adds a missing entry with that value.
  int asked(const std::string& path) {
    std::lock_guard lock(mutex_);
    return asked_["/" + path];
  }
  void setDown(bool down) {
    std::lock_guard lock(mutex_);
    down_ = down;
  }
  void start() {
    manager->init(stage(), "served.game");
    // Fetches follow one another, the list only after the configuration that names it, so several
    // rounds are given. Advancing by 0 leaves the simulated clock where it was.
    for (int i = 0; i < 4; ++i) phone.advance(0);
  }
  static std::string config(const std::string& banner, const std::string& interstitial) {
    return "<ads><banner " + banner + "/><interstitial " + interstitial + "/></ads>";
  }

  std::shared_ptr<adManager> manager;

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::map<std::string, int> asked_;
  bool down_ = false;
  std::unique_ptr<desktop::CurlHttp> http_;
  Settings saved_;
};

TEST_F(AdServerTest, EachListModeGivesTheNetworksTheirTurnsInItsOrder) {
  struct Case {
    const char* mode;
    std::vector<std::string> expected;  // empty: any order of the alternating turns
  };
  // The caps 2, 1 and 2 add up to the five turns played. Alternating gives adMob, adBuddiz,
  // custom, then adMob and custom again, as adBuddiz has used its one turn. By priority each
  // network uses up its cap before the next is asked.
  const std::vector<std::string> alternating{"adMob", "adBuddiz", "custom", "adMob", "custom"};
  for (const Case& c : {Case{"priority", {"adMob", "adMob", "adBuddiz", "custom", "custom"}},
                        Case{"alternative", alternating}, Case{"random", {}}}) {
    SCOPED_TRACE(c.mode);
    // Each mode gets a new manager, so turns counted against the caps in one mode do not carry
    // into the next.
    manager = rt::make<adManager>();
    put("SistemReclameXML/served.game.xml",
        config(
            R"(active="none")",
            std::string(R"(active=")") + c.mode + R"(" interval="0" adMob="m" adBuddiz="k" custom=")" +
                base() +
                R"(own.xml" adMobPriority="1" adMobCap="2" adColonyPriority="0" )"
                R"(adColonyCap="4" adBuddizPriority="2" adBuddizCap="1" customPriority="3" customCap="2")"));
    put("own.xml",
        R"(<l><expireTime value="60"/><i1 image=")" + base() + R"(full.png" link="https://x/"/></l>)");
    putPicture("full.png", 720, 1280);
    start();
    phone.admobAds.ready = true;
    phone.adbuddizAds.ready = true;
    std::vector<std::string> shown;
    for (int turn = 0; turn < 5; ++turn) {
      // The phone and its call lists outlive each mode, so a turn is recognised by a count that
      // grew, not by the count itself.
      auto admobShows =
          std::count(phone.admobAds.calls.begin(), phone.admobAds.calls.end(), "showInterstitial");
      auto buddizShows = std::count(phone.adbuddizAds.calls.begin(), phone.adbuddizAds.calls.end(), "showAd");
      manager->showInterstitial();
      // An accepted attempt shows its ad only after the loading time, so the clock has to pass it
      // before looking.
      phone.advance(adManager::loaderTime);
      if (std::count(phone.admobAds.calls.begin(), phone.admobAds.calls.end(), "showInterstitial") >
          admobShows) {
        shown.push_back("adMob");
        phone.admobAds.dismiss();
        phone.advance(1);
        phone.admobAds.ready = true;  // the next one has arrived
      } else if (std::count(phone.adbuddizAds.calls.begin(), phone.adbuddizAds.calls.end(), "showAd") >
                 buddizShows) {
        shown.push_back("adBuddiz");
        phone.adbuddizAds.hidden();
        phone.adbuddizAds.ready = true;
      } else if (manager->ownInterstitial() && manager->ownInterstitial()->open()) {
        shown.push_back("custom");
        manager->ownInterstitial()->hideInterstitial();
      }
      phone.advance(1);
    }
    // The random order cannot be foretold, but sorting both lists still checks that each network
    // had exactly its cap of turns.
    if (c.expected.empty()) {
      std::vector<std::string> sorted = shown, all = alternating;
      std::sort(sorted.begin(), sorted.end());
      std::sort(all.begin(), all.end());
      EXPECT_EQ(sorted, all);
    } else {
      EXPECT_EQ(shown, c.expected);
    }
  }
}

TEST_F(AdServerTest, TheIntervalSpacesAttemptsAndTheBannerRotatesAndPicturesReturnWithTheServer) {
  put("SistemReclameXML/served.game.xml", config(R"(active="custom" custom=")" + base() + R"(house.xml")",
                                                 R"(active="priority" interval="3" custom=")" + base() +
                                                     R"(house.xml" customPriority="1" customCap="9")"));
  put("house.xml", R"(<l><refreshTime value="1"/><expireTime value="0.5"/>)"
                   R"(<b1 image=")" +
                       base() + R"(b1.png" link="https://b1/"/><b2 image=")" + base() +
                       R"(b2.png" link="https://b2/"/><i1 image=")" + base() +
                       R"(i1.png" link="https://i1/"/></l>)");
  putPicture("b1.png", 640, 100);
  putPicture("b2.png", 640, 100);
  putPicture("i1.png", 720, 1280);
  // The server goes down before start(), so the configuration itself is answered with 503 and its
  // list is never asked for.
  setDown(true);
  start();
  EXPECT_EQ(asked("house.xml"), 0) << "the configuration itself failed: nothing is set up";
  manager->showInterstitial();
  EXPECT_FALSE(manager->attemptStanding());

  manager = rt::make<adManager>();
  setDown(false);
  start();
  EXPECT_EQ(asked("house.xml"), 1) << "one list feeds both own ads";
  manager->showBanner("bottom");
  phone.advance(0);
  customAdBanner& banner = *manager->ownBanner();
  ASSERT_TRUE(banner.shown());
  setDown(true);
  for (int second = 0; second < 3; ++second) phone.advance(1000);
  ASSERT_TRUE(banner.shown()) << "the picture shown stays while the server is down";
  setDown(false);
  // Requests refused while the server was down were counted too, so the baseline is taken now.
  // With a refreshTime of 1, four seconds add four requests over the two pictures together.
  int before = asked("b1.png") + asked("b2.png");
  for (int second = 0; second < 4; ++second) phone.advance(1000);  // each reply comes before the next tick
  EXPECT_EQ(asked("b1.png") + asked("b2.png"), before + 4) << "one picture a second";
  EXPECT_EQ(banner.shown(), banner.loading()) << "the server is back: the newest picture shows";

  int done = 0;
  manager->showInterstitial([&] { ++done; });
  phone.advance(adManager::loaderTime);
  ASSERT_TRUE(manager->ownInterstitial()->open());
  // The list's expireTime is 0.5 seconds, hence 500 ms.
  phone.advance(500);
  EXPECT_EQ(done, 1) << "closed itself after half a second";
  // A refused attempt still calls its handler, at once, so done reaches 2 without the clock
  // moving.
  manager->showInterstitial([&] { ++done; });
  EXPECT_EQ(done, 2) << "refused within three seconds of the last attempt";
  EXPECT_FALSE(manager->loadingScreen());
  phone.advance(500);
  // The interval counts from the last accepted attempt: had the refusal 500 ms ago restarted it,
  // this one would be refused too.
  manager->showInterstitial([&] { ++done; });
  EXPECT_TRUE(manager->loadingScreen()) << "accepted once three seconds have passed";
}

}  // namespace
}  // namespace brisella
