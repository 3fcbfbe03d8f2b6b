// The promotion of other games against a real server on loopback, through the desktop's HTTP client:
// the card over the title, the more-games panel with its dragged grid and its tracking, and what a bad
// or absent server leaves behind.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "game/com/data/repository.hpp"
#include "game/igniter_statics.hpp"
#include "game/more_games/cross_promotion.hpp"
#include "game/more_games/game_tiles.hpp"
#include "game/more_games/z_banner.hpp"
#include "support/game_host.hpp"

namespace {

using brisella::IgniterStatics;
using brisella::Repository;

constexpr double settle = 6000;  // ms of play: a quick server has answered and the title's loader is gone

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The maker's promotion server: the configuration and pictures of the bundled site, with the
// configuration and the failures a test sets.
class PromotionServer {
 public:
  PromotionServer() {
    server_.Get("/moregames/moregames_config_v2.xml",
                [this](const httplib::Request&, httplib::Response& res) {
                  std::lock_guard lock(mutex_);
                  ++configRequests;
                  if (failuresLeft > 0) {
                    --failuresLeft;
                    res.status = 503;
                    return;
                  }
                  if (slowMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(slowMs));
                  res.set_content(config, "text/xml");
                });
    server_.Get(R"(/pictures/(.+))", [](const httplib::Request& req, httplib::Response& res) {
      std::string name = req.matches[1];
      if (name == "corrupt.png") return res.set_content("not a picture at all", "image/png");
      auto file = std::filesystem::path(BRISELLA_ASSETS_DIR) / "site" / "moregames" / name;
      if (!std::filesystem::exists(file)) {
        res.status = 404;
        return;
      }
      res.set_content(fileText(file), "image/png");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PromotionServer() {
    server_.stop();
    thread_.join();
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::string picture(const std::string& name) const { return base() + "pictures/" + name; }

  std::string config;
  int failuresLeft = 0;
  int slowMs = 0;
  std::atomic<int> configRequests = 0;

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  int port_ = 0;
};

struct Game {
  std::string icon, apk;
  bool isNew = false;
};

std::string configWith(const PromotionServer& server, const std::vector<Game>& games, bool card) {
  std::ostringstream xml;
  xml << "<moregames><banner_config>"
      << "<banner image=\"" << server.picture("strip_cupcake.png")
      << "\" link=\"https://example.com/b0\" apk=\"b.zero\"/>"
      << "<banner image=\"" << server.picture("strip_dead.png")
      << "\" link=\"https://example.com/b1\" apk=\"b.one\"/>"
      << "</banner_config><more_games>";
  for (std::size_t i = 0; i < games.size(); ++i) {
    xml << "<game image=\"" << server.picture(games[i].icon) << "\" name=\"Game " << i
        << "\" link=\"https://example.com/g" << i << "\" apk=\"" << games[i].apk << "\" new_tag=\""
        << (games[i].isNew ? "true" : "True") << "\"/>";
  }
  xml << "</more_games><interstitial_portrait>";
  if (card) {
    xml << "<banner image=\"" << server.picture("card_portrait_dead.png")
        << "\" link=\"https://example.com/c0\" apk=\"c.zero\"/>"
        << "<banner image=\"" << server.picture("card_portrait_flower.png")
        << "\" link=\"https://example.com/c1\" apk=\"c.one\"/>";
  }
  xml << "</interstitial_portrait></moregames>";
  return xml.str();
}

class PromotionTest : public ::testing::Test {
 protected:
  void start(std::vector<std::string> installed = {}) {
    host.emplace(sim::PlayOptions{.site = server.base(), .installedApps = std::move(installed)});
  }
  sim::Driver& driver() { return *host->driver; }
  brisella::CrossPromotion& promotion() { return *IgniterStatics::myVorn; }
  // The tracking events of the promotion's own property, as category and action.
  std::vector<std::pair<std::string, std::string>> tracked() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : host->phone.tracker.entries) {
      if (e.property == brisella::CrossPromotion::TRACK_ID) {
        EXPECT_EQ(e.label, e.category == "Installed games number" ? "event" : "From:" + Repository::GAME_ID);
        out.emplace_back(e.category, e.action);
      }
    }
    return out;
  }
  bool wasTracked(const std::string& category, const std::string& action) const {
    auto all = tracked();
    return std::find(all.begin(), all.end(), std::pair{category, action}) != all.end();
  }

  PromotionServer server;
  std::optional<sim::GameHost> host;
};

TEST_F(PromotionTest, TheCardOpensOverTheTitleSkipsADeadPictureAndAPressOpensItsGame) {
  server.config = configWith(server, {{"icon_fish.png", "g.zero"}}, true);
  start();
  driver().wait(settle);
  auto& card = *promotion().interstitial;
  ASSERT_TRUE(card.isActive());
  EXPECT_TRUE(Repository::isLoaded);
  EXPECT_EQ(card.track_link, "https://example.com/c1") << "the dead first picture is never shown";
  EXPECT_TRUE(wasTracked("interstitial", "c.one/view/interstitial"));

  ASSERT_TRUE(driver().tap("promotionCard/cardPicture").ok);
  EXPECT_EQ(host->phone.opened, std::vector<std::string>{"https://example.com/c1"});
  EXPECT_TRUE(wasTracked("interstitial", "c.one/click/interstitial"));
  driver().wait(brisella::more_games::Interstitial::closeMs + 50);
  EXPECT_FALSE(card.isActive());
  EXPECT_EQ(card.parent(), nullptr);
  EXPECT_FALSE(Repository::isLoaded);
  EXPECT_TRUE(driver().tap("playBtn").ok) << "the title takes taps again";
}

TEST_F(PromotionTest, TheCardOfAnInstalledGameNeverOpens) {
  server.config = configWith(server, {{"icon_fish.png", "g.zero"}}, true);
  start({"c.one"});
  driver().wait(settle);
  EXPECT_TRUE(promotion().interstitial->isReady());
  EXPECT_FALSE(promotion().interstitial->isActive());
  EXPECT_FALSE(Repository::isLoaded);
  EXPECT_TRUE(driver().tap("playBtn").ok) << driver().tap("playBtn").error;
}

// Eight games, the first two installed, icons dead and corrupt among them: a complete grid of two rows
// that scrolls, installed games last, and every tap tracked by the game's own index.
TEST_F(PromotionTest, ThePanelsDraggedGridPutsInstalledGamesLastAndTracksEveryTap) {
  std::vector<Game> games = {{"icon_fish.png", "g.zero"},      {"icon_puppy.png", "g.one"},
                             {"icon_dead.png", "g.two", true}, {"corrupt.png", "g.three"},
                             {"icon_flower.png", "g.four"},    {"icon_cupcake.png", "g.five"},
                             {"icon_fish.png", "g.six"},       {"icon_puppy.png", ""}};
  server.config = configWith(server, games, false);
  start({"g.zero", "g.one"});
  driver().wait(settle);
  auto& panel = *promotion().moreGames;
  ASSERT_TRUE(panel.isReady());
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(wasTracked("panel-more-games-icon",
                           (i == 7 ? "" : games[i].apk) + "/view/icon-p" + std::to_string(i)))
        << i;
  EXPECT_TRUE(wasTracked("Installed games number", "2"));

  auto& list = *panel.slideList;
  ASSERT_EQ(list.gameList.size(), 8u);
  EXPECT_EQ(list.gameList[0]->index, 2);
  EXPECT_EQ(list.gameList[6]->index, 0);
  EXPECT_EQ(list.gameList[7]->index, 1);
  EXPECT_TRUE(list.gameList[0]->new_ribbon->visible());
  EXPECT_FALSE(list.gameList[1]->new_ribbon->visible()) << "only \"true\" shows the ribbon";

  ASSERT_TRUE(driver().tap("moreGamesBtn").ok) << driver().tap("moreGamesBtn").error;
  driver().wait(brisella::more_games::MoreGames::openMs + 50);
  EXPECT_TRUE(Repository::showMG);

  // A drag moves the grid and the release that ends it is no tap.
  double before = list.container->y();
  auto bounds = driver().get("slideList/game2").data["bounds"];
  double x = bounds[0].get<double>() + bounds[2].get<double>() / 2;
  double y = bounds[1].get<double>() + bounds[3].get<double>() / 2;
  ASSERT_TRUE(driver().press("slideList/game2").ok);
  for (int step = 1; step <= 6; ++step) {
    ASSERT_TRUE(driver().move(std::to_string(x) + "," + std::to_string(y - 20 * step)).ok);
    driver().wait(20);
  }
  driver().release();
  driver().wait(500);
  EXPECT_LT(list.container->y(), before);
  EXPECT_GE(list.container->y(), list.topY);
  EXPECT_TRUE(host->phone.opened.empty());

  // A tap on an installed game launches it; on another opens its store page.
  driver().wait(500);
  host->phone.opened.clear();
  ASSERT_TRUE(driver().tap("slideList/game0").ok);
  EXPECT_EQ(host->phone.apps.launched, std::vector<std::string>{"g.zero"});
  EXPECT_TRUE(wasTracked("panel-more-games-icon", "g.zero/click/icon-p0/play"));
  ASSERT_TRUE(driver().tap("slideList/game4").ok);
  EXPECT_EQ(host->phone.opened, std::vector<std::string>{"https://example.com/g4"});
  EXPECT_TRUE(wasTracked("panel-more-games-icon", "g.four/click/icon-p4/go-to-market"));

  // The strip turns to its dead second picture, shown as the stand-in with that entry's link.
  driver().wait(brisella::more_games::Z_Banner::showMs + 500);
  EXPECT_TRUE(wasTracked("panel-more-games-banner", "b.one/view/banner"));
  host->phone.opened.clear();
  ASSERT_TRUE(driver().tap("bannerStrip").ok);
  EXPECT_EQ(host->phone.opened, std::vector<std::string>{"https://example.com/b1"});

  // The close button keeps a fingertip's size however far the panel is scaled down to fit.
  constexpr double fingertip = 80;
  auto close = driver().get("moreGamesPanel/closeBtn").data["bounds"];
  EXPECT_GE(close[2].get<double>(), fingertip);
  EXPECT_GE(close[3].get<double>(), fingertip);
  ASSERT_TRUE(driver().tap("moreGamesPanel/closeBtn").ok);
  driver().wait(brisella::more_games::MoreGames::closeMs + 50);
  EXPECT_FALSE(Repository::showMG);
  EXPECT_EQ(panel.parent(), nullptr);
}

TEST_F(PromotionTest, BrokenXmlLeavesThePanelUnreadyAndMoreGamesOpensTheStoreSearch) {
  server.config = "<moregames><more_games><game image=";
  start();
  driver().wait(settle);
  EXPECT_FALSE(promotion().moreGames->isReady());
  EXPECT_FALSE(promotion().interstitial->isReady());
  ASSERT_TRUE(driver().tap("moreGamesBtn").ok) << driver().tap("moreGamesBtn").error;
  EXPECT_EQ(host->phone.opened, std::vector<std::string>{Repository::PUBLISHER_URL});
  EXPECT_TRUE(driver().tap("playBtn").ok) << driver().tap("playBtn").error;
}

TEST_F(PromotionTest, AServerThatFailsAndComesBackIsAskedAgainUntilThePanelIsReady) {
  server.config = configWith(server, {{"icon_fish.png", "g.zero"}}, false);
  server.failuresLeft = 4;  // also the probe: the promotion waits for the server to answer
  start();
  driver().wait(settle);
  EXPECT_FALSE(promotion().moreGames->isReady());
  // The retries are answered by a real server, in real time: play in short steps, each of which waits
  // for the answers in flight, so that a loaded machine sees the same retries as an idle one.
  constexpr double probeAndRetries = 20000, step = 250;
  for (double played = 0; played < probeAndRetries; played += step) driver().wait(step);
  EXPECT_TRUE(promotion().moreGames->isReady());
  EXPECT_GE(server.configRequests.load(), 5);
}

TEST_F(PromotionTest, ASlowServerHoldsNoFrameUp) {
  server.config = configWith(server, {{"icon_fish.png", "g.zero"}}, false);
  server.slowMs = 1500;
  start();
  auto begin = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 20; ++frame) {
    auto one = std::chrono::steady_clock::now();
    driver().wait(16);
    EXPECT_LT(std::chrono::steady_clock::now() - one, std::chrono::milliseconds(500));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(3));
  driver().wait(settle);
  EXPECT_TRUE(promotion().moreGames->isReady()) << "the slow answer still counts";
}

}  // namespace
