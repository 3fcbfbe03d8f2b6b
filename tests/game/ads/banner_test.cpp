// The banner: the own picture banner's rotation, size, place and taps, and the banner of each mode as
// the shell asks for it.

#include <gtest/gtest.h>

#include "ads_test.hpp"
#include "game/ads/ad_picture.hpp"
#include "game/ads/custom_ad_banner.hpp"

namespace brisella {
namespace {

// Drives the ad manager against a scripted server and a simulated clock, and judges the banner by
// the requests made, the links opened, the log and the calls that reach the ad networks. A test
// puts its files in place first, then start() fetches the configuration and, in custom mode, the
// list and a picture. After that, advance() runs the rotation. Latency, part size and files are
// changed in the middle of a test to affect only the requests that follow, so the order of those
// lines matters.
class OwnBannerTest : public AdsTest {
 protected:
  explicit OwnBannerTest(sim::SimOptions options = {}) : AdsTest(std::move(options)) {}

  // Two pictures that change every `refresh` seconds, each with its own link.
  void serveBanner(const std::string& refresh, int width = 640, int height = 100) {
    // The files form a chain: the configuration names the list, and the list names the pictures.
    // Call this before start(), which begins to fetch them.
    putConfig(config(R"(active="custom" custom=")" + site() + R"(banner.xml")", R"(active="none")"));
    put(site() + "banner.xml", list(R"(<refreshTime value=")" + refresh + R"("/>)" +
                                    entry("b1", site() + "one.png", "https://one.example/") +
                                    entry("b2", site() + "two.png", "https://two.example/")));
    put(site() + "one.png", pngBytes(width, height));
    put(site() + "two.png", pngBytes(width, height));
  }
  // Dereferences without a check, so it may be used only after the list has arrived; with no
  // latency that is after start().
  customAdBanner& banner() { return *manager->ownBanner(); }
  // Indexing the map adds a count of 0 for an address that was never asked for, so the sum holds
  // before both pictures have had their turn.
  int pictureRequests() { return asked[site() + "one.png"] + asked[site() + "two.png"]; }
};

TEST_F(OwnBannerTest, ATapOpensTheLinkOfThePictureShownWhileTheNextLoadsAndAfterItFailed) {
  serveBanner("5");
  start();
  manager->showBanner();
  advance(0);
  ASSERT_TRUE(banner().shown());
  // The order is shuffled, so either picture can come first and its link has to be read from the
  // banner.
  std::string first = banner().shown()->entry().link;

  // Asked for at 5 s, the picture would come at 13 s, but the tick at 10 s gives it up. Until then
  // the loading picture and the shown one differ.
  phone.web.latencyMs = 8000;  // the next picture is slower than the rotation
  advance(5000);
  ASSERT_NE(banner().loading(), banner().shown());
  tapOn(*banner().shown());
  EXPECT_EQ(phone.opened, (std::vector<std::string>{first}));

  // The tick at 10 s asks again and gets a 404 without delay. That is the one error logged, and
  // the old picture must keep its place and its link.
  files.clear();  // and then the server loses them
  phone.web.latencyMs = 0;
  advance(5000);
  tapOn(*banner().shown());
  EXPECT_EQ(phone.opened.back(), first);
  EXPECT_EQ(logged("There has been an error loading the image"), 1) << "the slow one was given up unheard";

  put(site() + "one.png", pngBytes(640, 100));
  put(site() + "two.png", pngBytes(640, 100));
  advance(5000);
  ASSERT_EQ(banner().shown(), banner().loading()) << "the server is back: the next tick shows a picture";
  tapOn(*banner().shown());
  EXPECT_EQ(phone.opened.back(), banner().shown()->entry().link);
}

TEST_F(OwnBannerTest, ARefreshTimeThatIsMissingOrNotPositiveKeepsTheFirstPicture) {
  for (const char* refresh : {"", "0", "-4", "soon"}) {
    SCOPED_TRACE(refresh);
    // Each text gets a new manager, since the banner and its rotation belong to it. The request
    // counts belong to the fixture and are cleared by hand.
    manager = rt::make<adManager>();
    asked.clear();
    serveBanner(refresh);
    start();
    advance(60000);
    EXPECT_EQ(pictureRequests(), 1);
    EXPECT_FALSE(banner().refreshTime());
  }
}

TEST_F(OwnBannerTest, TheBannerRotatesThroughAFreshShuffleEveryRefreshTime) {
  serveBanner("1.5");
  start();
  advance(1500 * 6);
  // One picture at the start and one at each of the six ticks.
  EXPECT_EQ(pictureRequests(), 7);
  // Three full shuffles give each picture 3 requests, and the seventh request opens a fourth
  // shuffle, so the counts are 4 and 3.
  EXPECT_EQ(std::abs(asked[site() + "one.png"] - asked[site() + "two.png"]), 1)
      << "each shuffle shows both pictures once";
}

// Each part of a picture is told in whole kilobytes of the whole, or of 0 where the reply gives no
// length; a picture given up at the rotation is heard no more.
TEST_F(OwnBannerTest, APictureArrivingInPartsLogsItsKilobytesUntilItIsGivenUp) {
  constexpr std::size_t partBytes = 4096;
  constexpr double refreshMs = 5000;
  serveBanner("5");
  // Noise hardly compresses, so even this small picture fills several parts. The asserts below
  // hold it to three or four.
  auto picture = sim::noisyPngBytes(80, 50);
  // Both addresses serve the same bytes, so the expected lines do not depend on which picture the
  // shuffle puts first.
  put(site() + "one.png", picture);
  put(site() + "two.png", picture);
  const std::size_t size = picture.size();
  // Rounds up, so a last part that is not full still counts: 12100 bytes make 3 parts of 4096.
  const std::size_t parts = (size + partBytes - 1) / partBytes;
  ASSERT_GE(parts, 3U);
  ASSERT_LE(parts, 4U) << "the first picture must come within one refresh time";
  phone.web.pieceBytes = partBytes;
  phone.web.pieceMs = 1000;
  auto told = [&](std::size_t count, std::size_t total) {
    std::vector<std::string> lines;
    // The minimum keeps the last part at the true size. For 12100 bytes the lines tell 4, 8 and 11
    // KB of 11 KB, as the division drops the rest.
    for (std::size_t k = 1; k <= count; ++k)
      lines.push_back("[CUSTOM BANNER]: Loading: " + std::to_string(std::min(size, partBytes * k) / 1024) +
                      " KB of " + std::to_string(total / 1024) + " KB.");
    return lines;
  };
  auto loadingLines = [&] {
    std::vector<std::string> lines;
    for (const auto& line : phone.logLines)
      if (line.find("Loading: ") != std::string::npos) lines.push_back(line);
    return lines;
  };
  start();
  // The first part comes within start() and the others follow 1000 ms apart, so three parts need
  // 2000 ms more.
  const double arrivalMs = 1000.0 * static_cast<double>(parts - 1);
  advance(arrivalMs);
  ASSERT_TRUE(banner().shown()) << "the whole picture has come";
  EXPECT_EQ(loadingLines(), told(parts, size));

  // The next one comes without a length and too slowly: two parts before the next tick gives it up.
  phone.logLines.clear();
  // Set before the tick, so that the next request has this pace: parts at 0 and 3000 ms after it,
  // and a third due at 6000 ms, past the tick at 5000 ms.
  phone.web.pieceMs = 3000;
  phone.web.saysLength = false;
  // The clock has already run arrivalMs since the start, so this stops exactly at the first tick.
  advance(refreshMs - arrivalMs);
  // The second picture is already on its way and keeps its pace; only the request at the next tick
  // is held back. Any further line could then come only from the picture given up.
  phone.web.latencyMs = 60000;  // and the one after that stays away
  advance(refreshMs);
  EXPECT_EQ(loadingLines(), told(2, 0));
  // The third part of the abandoned picture would have fallen due 1000 ms into this stretch.
  advance(refreshMs);
  EXPECT_EQ(loadingLines(), told(2, 0)) << "nothing after the tick";
}

TEST_F(OwnBannerTest, ShowingAndHidingSwitchTheStripAndAHiddenStripStillRotates) {
  serveBanner("2");
  start();
  ASSERT_TRUE(banner().container());
  EXPECT_FALSE(banner().container()->visible()) << "made hidden";
  // Hiding a strip that is still hidden must not spoil the request that follows.
  manager->hideBanner();
  manager->showBanner();
  EXPECT_TRUE(banner().container()->visible());
  manager->hideBanner();
  EXPECT_FALSE(banner().container()->visible());
  advance(4000);
  // The first picture and two ticks of 2 s, the strip being hidden through both.
  EXPECT_EQ(pictureRequests(), 3);
}

TEST_F(OwnBannerTest, DeadAndCorruptPicturesLeaveNothingBrokenAndTheNextTickMovesOn) {
  serveBanner("2");
  // One address now gives bytes that are no picture and the other a 404, so both kinds of failure
  // take turns.
  put(site() + "one.png", std::string("not a picture"));
  files.erase(site() + "two.png");
  start();
  manager->showBanner();
  advance(10000);
  EXPECT_FALSE(banner().shown());
  // One request at the start and five ticks in 10 s: a failure neither stops the rotation nor
  // causes extra requests.
  EXPECT_EQ(pictureRequests(), 6);
  put(site() + "two.png", pngBytes(640, 100));
  // Six requests have used up three shuffles of two. These two ticks are therefore one whole
  // shuffle, which includes the restored picture whichever comes first.
  advance(4000);
  EXPECT_TRUE(banner().shown()) << "the picture that comes back is shown";
}

// Width and height are the screen's, in pixels; the shown sizes and the two y positions are in
// units of the 720 x 1280 stage. A y below 0 lies in the margin above the stage.
struct Shape {
  int width, height;
  double pictureWidth, pictureHeight;  // pixels
  double shownWidth, shownHeight, topY, bottomY;
};

class BannerShapeTest : public OwnBannerTest, public ::testing::WithParamInterface<Shape> {
 protected:
  // The phone gets its screen size when the fixture is built, so the parameter has to go through
  // the constructor's options.
  BannerShapeTest()
      : OwnBannerTest(sim::SimOptions{.width = GetParam().width, .height = GetParam().height}) {}
};

TEST_P(BannerShapeTest, ThePictureTakesAShareOfTheHeightWithinTheWidthAtTheEdgeOfTheVisibleArea) {
  const Shape& s = GetParam();
  // A refresh time of 0 turns the rotation off, so the picture referred to below stays the one on
  // show.
  serveBanner("0", static_cast<int>(s.pictureWidth), static_cast<int>(s.pictureHeight));
  start();
  manager->showBanner();
  AdPicture& picture = *banner().shown();
  EXPECT_NEAR(picture.width(), s.shownWidth, 0.01);
  EXPECT_NEAR(picture.height(), s.shownHeight, 0.01);
  EXPECT_NEAR(picture.x(), (720 - s.shownWidth) / 2, 0.01);
  EXPECT_NEAR(picture.y(), s.topY, 0.01);
  // Asking again with another place moves the strip that already stands.
  manager->showBanner("bottom");
  EXPECT_NEAR(picture.y(), s.bottomY, 0.01);
}

// On the 1080 x 2400 screen a stage unit is 1.5 pixels, so 1600 units are visible, 160 of them
// above the stage and 160 below. The strip is 1600 / 10.41 high, starts at -160 and ends at 1440.
// In the second shape a strip of 1280 / 10.41 would be about 1475 wide, so the width of 720
// decides and the height becomes 60.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BannerShapeTest,
    ::testing::Values(
        // The stage's own shape: a 1280 / 10.41 strip at the top and the bottom.
        Shape{720, 1280, 400, 100, 400 * 1280 / 10.41 / 100, 1280 / 10.41, 0, 1280 - 1280 / 10.41},
        // Twelve times as wide as high on a screen 1.5 times the stage: held to the width.
        Shape{1080, 1920, 1200, 100, 720, 60, 0, 1220},
        // A tall phone: the strip lies in the margin above the stage.
        Shape{1080, 2400, 400, 100, 400 * 1600 / 10.41 / 100, 1600 / 10.41, -160, 1440 - 1600 / 10.41}));

class BannerModeTest : public AdsTest {};

TEST_F(BannerModeTest, AnAdMobBannerAskedForBeforeTheConfigurationIsCreatedByTheFirstRequestAfterIt) {
  putConfig(config(R"(active="adMob" adMob="banner-unit")", R"(active="none")"));
  // Holds the configuration back for 3 s, so the show and the hide below both come before it.
  phone.web.latencyMs = 3000;
  start();
  manager->showBanner();
  manager->hideBanner();
  advance(3000);
  ASSERT_TRUE(manager->config());
  // The early requests are not made up for: the arrival sets the network up but creates no banner.
  EXPECT_EQ(phone.admobAds.calls, (std::vector<std::string>{"init banner-unit", "childDirected on"}));
  // With no banner created yet, this hide must leave no call behind.
  manager->hideBanner();
  manager->showBanner("bottom");
  manager->showBanner("top");
  manager->hideBanner();
  EXPECT_EQ(phone.admobAds.calls,
            (std::vector<std::string>{"init banner-unit", "childDirected on", "showSmartBanner bottom",
                                      "setBannerVisible on", "setBannerVisible off"}))
      << "created once, where the first request after the configuration asked; then only switched";
}

TEST_F(BannerModeTest, AnAdMobBannerThatRefusesToSwitchIsLoggedAndTheGameGoesOn) {
  putConfig(config(R"(active="adMob" adMob="u")", R"(active="none")"));
  start();
  manager->showBanner();
  // Switched on only after the banner was created, so the two log lines come from the hide and the
  // show that follow.
  phone.admobAds.bannerRefuses = true;
  manager->hideBanner();
  manager->showBanner();
  EXPECT_EQ(logged("There is a problem with the adMob banner"), 2);
}

TEST_F(BannerModeTest, InAdBuddizModeEachRequestAsksForAnAdAndItsEndAsksForNone) {
  // The banner element gives only the mode; the network's key stands on the interstitial element.
  putConfig(config(R"(active="adBuddiz")",
                   R"(active="priority" adBuddiz="key" adBuddizPriority="1" adBuddizCap="2" interval="0")"));
  start();
  manager->showBanner();
  EXPECT_EQ(std::count(phone.adbuddizAds.calls.begin(), phone.adbuddizAds.calls.end(), "showAd"), 1);
  phone.adbuddizAds.hidden();
  // Lets whatever the event has queued run before the calls are counted.
  advance(0);
  phone.adbuddizAds.failToShow();
  advance(0);
  EXPECT_EQ(std::count(phone.adbuddizAds.calls.begin(), phone.adbuddizAds.calls.end(), "showAd"), 1)
      << "the end of an ad requests no banner, so no further ad";
  manager->showBanner();
  EXPECT_EQ(std::count(phone.adbuddizAds.calls.begin(), phone.adbuddizAds.calls.end(), "showAd"), 2);
}

TEST_F(BannerModeTest, NothingHidesBeforeARequestAndAnOwnBannerAskedForTooEarlyWaitsForTheNext) {
  putConfig(config(R"(active="custom" custom=")" + site() + R"(banner.xml")", R"(active="none")"));
  put(site() + "banner.xml",
      list(R"(<refreshTime value="5"/>)" + entry("b1", site() + "one.png", "https://one/")));
  put(site() + "one.png", pngBytes(640, 100));
  // The delay applies to each link of the chain: the configuration comes at 1 s, the list at 2 s
  // and the picture at 3 s.
  phone.web.latencyMs = 1000;
  // Comes before init(), when the manager has nothing to hide, and must not count as a request.
  manager->hideBanner();
  EXPECT_FALSE(manager->bannerRequested());
  start();
  manager->showBanner();
  EXPECT_EQ(logged("Custom Banner not loaded yet ...."), 0) << "before the configuration it is only noted";
  advance(1000);
  manager->showBanner();
  EXPECT_EQ(logged("Custom Banner not loaded yet ...."), 1) << "the configuration is here, the list is not";
  advance(3000);
  ASSERT_TRUE(manager->ownBanner());
  // The earlier requests are not remembered: the strip arrives hidden and waits for a new one.
  EXPECT_FALSE(manager->ownBanner()->container()->visible());
  manager->showBanner();
  EXPECT_TRUE(manager->ownBanner()->container()->visible());
}

}  // namespace
}  // namespace brisella
