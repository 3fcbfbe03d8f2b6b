// Interstitial attempts: the interval, the loading screen, the own full-screen picture and the
// networks' ads, and what a broken configuration or a silent network leaves behind.

#include <cmath>

#include <gtest/gtest.h>

#include "ads_test.hpp"
#include "game/ads/ad_picture.hpp"
#include "game/ads/custom_ad_interstitial.hpp"
#include "runtime/bitmap.hpp"

namespace brisella {
namespace {

// Runs attempts through the ad manager and checks what stands on the stage and when each attempt
// is answered. A test writes the configuration and starts the manager; attempt() then asks for an
// ad, and advancing by adManager::loaderTime takes it past the loading screen to the own picture
// or to a network's ad. The counter `done` rises when an attempt ends, and also when one is
// refused, so it tells how many were answered and not how many ads were seen. The network tests
// play the network's part by firing its events by hand.
class InterstitialTest : public AdsTest {
 protected:
  explicit InterstitialTest(sim::SimOptions options = {}) : AdsTest(std::move(options)) {}

  // Own interstitials only, `cap` of them, with the interval and display time given.
  void serveOwn(const std::string& interval, const std::string& expire, int cap = 3, int width = 720,
                int height = 1280) {
    // With priority 1 and no other network named, the turn list is just `cap` turns of the own ad.
    // The interval is passed as text, like the display time below, so that a test can give one
    // that is no number.
    putConfig(config(R"(active="none")", R"(active="priority" custom=")" + site() +
                                             R"(own.xml" customPriority="1" customCap=")" +
                                             std::to_string(cap) + R"(" interval=")" + interval + R"(")"));
    put(site() + "own.xml", list(R"(<expireTime value=")" + expire + R"("/>)" +
                                 entry("i1", site() + "full.png", "https://full.example/")));
    put(site() + "full.png", pngBytes(width, height));
  }
  // One attempt; its completion counts in `done`.
  void attempt() {
    // The callback captures the fixture, so a late answer still counts; tests that make a new
    // manager set `done` back to 0.
    manager->showInterstitial([this] { ++done; });
  }
  // Dereferences without a check, so it is only for tests whose configuration has brought an own
  // interstitial.
  customAdInterstitial& own() { return *manager->ownInterstitial(); }
  // Accepts null, so it can be asked about a loading screen that is already gone.
  bool onStage(const rt::DisplayObject* object) { return object && object->parent() == &stage(); }

  int done = 0;
};

TEST_F(InterstitialTest, AnOwnInterstitialShowsBehindTheLoadingScreenAndItsCloseButtonEndsTheAttempt) {
  serveOwn("180", "8");
  start();
  manager->showBanner();
  attempt();
  EXPECT_TRUE(onStage(manager->loadingScreen()));
  advance(adManager::loaderTime);
  EXPECT_FALSE(manager->loadingScreen());
  ASSERT_TRUE(own().open());
  auto& closeBtn = *own().holder()->getChildByName("closeBtn");
  // Later children are drawn above earlier ones, so the last index keeps the button visible and
  // within reach of a finger.
  EXPECT_EQ(own().holder()->getChildIndex(closeBtn), own().holder()->numChildren() - 1)
      << "above the picture";
  tapOn(*own().loading());
  EXPECT_EQ(phone.opened, (std::vector<std::string>{"https://full.example/"}));
  // A tap on the picture opens its link but does not end the attempt; only the close button does
  // that here.
  EXPECT_EQ(done, 0);
  tapOn(closeBtn);
  EXPECT_FALSE(own().open());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(manager->bannerRequests(), 1) << "the banner came back, not as a request of the shell";
  EXPECT_TRUE(manager->bannerRequested());
}

TEST_F(InterstitialTest, AttemptsWaitForTheIntervalAndOneStandingRefusesTheNext) {
  // A display time of 500 s outlasts the interval of 180 s, so the picture still stands when the
  // interval is over.
  serveOwn("180", "500");
  start();
  attempt();
  advance(adManager::loaderTime);
  ASSERT_TRUE(own().open());
  attempt();
  EXPECT_EQ(done, 1) << "refused, answered at once";
  // Comes on top of the loading time, so the interval is over whether it is counted from the
  // attempt or from the picture's opening.
  advance(180000);
  attempt();
  EXPECT_EQ(done, 2) << "the first still stands after the interval, so this one is refused too";
  // Three turns to begin with, one taken by the first attempt and none by the two refused.
  EXPECT_EQ(manager->turns().size(), 2u) << "and took no turn";
  // Closing answers the first attempt at last, after the two refusals that came later.
  own().hideInterstitial();
  EXPECT_EQ(done, 3);
  attempt();
  advance(adManager::loaderTime);
  EXPECT_TRUE(own().open()) << "the interval has passed and nothing stands";
}

TEST_F(InterstitialTest, AnIntervalOrDisplayTimeThatIsNegativeOrNoNumberCountsAsZero) {
  for (const char* bad : {"-20", "later", ""}) {
    SCOPED_TRACE(bad);
    // A new manager for each text, so that no turn or interval is left over from the round before.
    manager = rt::make<adManager>();
    done = 0;
    serveOwn(bad, bad);
    start();
    // The phone and its log live through all the rounds, so only the rise in the count says
    // something about this one.
    int shown = logged("myLoader index is");
    attempt();
    advance(adManager::loaderTime);
    EXPECT_EQ(logged("myLoader index is"), shown + 1);
    EXPECT_FALSE(own().open()) << "shown, and closed itself at once";
    EXPECT_EQ(done, 1);
    attempt();
    advance(adManager::loaderTime + 1);
    EXPECT_EQ(done, 2) << "the next attempt was accepted and its picture closed itself";
  }
}

TEST_F(InterstitialTest, TheCapEndsTheTurnsAndLaterAttemptsCompleteAtOnce) {
  serveOwn("0", "0", 2);
  start();
  // Two attempts use up the cap of 2; the display time of 0 closes each picture by itself.
  for (int i = 0; i < 2; ++i) {
    attempt();
    advance(adManager::loaderTime + 1);
  }
  EXPECT_EQ(done, 2);
  // One request at the start and one after each of the two closes.
  EXPECT_EQ(asked[site() + "full.png"], 3) << "a list of one loads its picture again after every close";
  attempt();
  // With no turn left the answer comes inside the call, without a loading screen and without the
  // clock moving.
  EXPECT_EQ(done, 3);
  EXPECT_EQ(logged("No more interstitials to show ..."), 1);
  EXPECT_FALSE(manager->loadingScreen());
}

TEST_F(InterstitialTest, APictureNotThereInTimeIsSkippedAndTheNextOneLoads) {
  serveOwn("0", "5");
  // Replaces the good picture that serveOwn() put there, before start() asks for it.
  put(site() + "full.png", std::string("broken bytes"));
  start();
  attempt();
  advance(adManager::loaderTime / 2);
  put(site() + "full.png", pngBytes(500, 500));  // the server comes back, too late for this turn
  advance(adManager::loaderTime / 2);
  EXPECT_FALSE(own().open());
  // A skipped picture still answers its attempt, so the caller is not left waiting.
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(onStage(manager->loadingScreen()));
  advance(1);
  attempt();
  advance(adManager::loaderTime);
  EXPECT_TRUE(own().open()) << "the server is back: the next turn shows";
}

TEST_F(InterstitialTest, ABrokenOrMissingConfigurationRefusesEveryAttemptAtOnceAndShowsNothing) {
  // A document cut short, no file at all, a well-formed one without elements, and text that is no
  // XML.
  for (const char* xml : {"<ads><banner active=\"custom\"", "", "<ads/>", "plain text"}) {
    SCOPED_TRACE(xml);
    manager = rt::make<adManager>();
    done = 0;
    // Drops the configuration of the round before, which would otherwise still be served in the
    // round without a file.
    files.clear();
    // Empty text means that nothing is put, so the server answers 404.
    if (*xml) putConfig(xml);
    // Counted before the manager starts, so that a banner, veil or loading screen left behind
    // would show as a difference.
    int children = stage().numChildren();
    start();
    manager->showBanner();
    attempt();
    // A long wait between the attempts: the second must be refused like the first and not hang on
    // a configuration that never came.
    advance(60000);
    attempt();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(stage().numChildren(), children);
  }
  // The log is not cleared between rounds, so this is the count over all four.
  EXPECT_EQ(logged("XML NOT FOUND !!! "), 3) << "all but the well-formed empty one";
}

// The screen and the picture are in pixels, the shown size in stage units.
struct Shape {
  int width, height;
  double pictureWidth, pictureHeight;
  double shownWidth, shownHeight;
  rt::Point closeTopRight;  // in stage units: 5 inside the visible area's corner
};

class InterstitialShapeTest : public InterstitialTest, public ::testing::WithParamInterface<Shape> {
 protected:
  InterstitialShapeTest()
      : InterstitialTest(sim::SimOptions{.width = GetParam().width, .height = GetParam().height}) {}
};

TEST_P(InterstitialShapeTest, ThePictureFillsTheVisibleAreaCentredWithTheCloseButtonLargeInItsCorner) {
  const Shape& s = GetParam();
  // A display time of 30 s keeps the picture open through the checks, which do not move the clock.
  serveOwn("0", "30", 3, static_cast<int>(s.pictureWidth), static_cast<int>(s.pictureHeight));
  start();
  attempt();
  advance(adManager::loaderTime);
  ASSERT_TRUE(own().open());
  AdPicture& picture = *own().loading();
  EXPECT_NEAR(picture.width(), s.shownWidth, 0.01);
  EXPECT_NEAR(picture.height(), s.shownHeight, 0.01);
  EXPECT_NEAR(picture.x(), (720 - s.shownWidth) / 2, 0.01);
  EXPECT_NEAR(picture.y(), (1280 - s.shownHeight) / 2, 0.01);
  // It holds no more pixels than the screen shows of it, and still tells its own size.
  EXPECT_EQ(picture.pictureWidth(), s.pictureWidth);
  auto* pixels = dynamic_cast<rt::Bitmap*>(picture.getChildAt(0));
  ASSERT_TRUE(pixels && pixels->bitmapData());
  // The shown width times the ratio is its width in screen pixels, rounded up. A 1440 pixel
  // picture shown 720 wide, where a unit is one pixel, may keep at most 720.
  EXPECT_LE(pixels->bitmapData()->width(), std::ceil(s.shownWidth * manager->screen().ratio));
  auto& closeBtn = *own().holder()->getChildByName("closeBtn");
  // The button's position is its centre, so half its width leads to the right edge and half its
  // height to the top.
  EXPECT_NEAR(closeBtn.x() + closeBtn.width() / 2, s.closeTopRight.x, 1);
  EXPECT_NEAR(closeBtn.y() - closeBtn.height() / 2, s.closeTopRight.y, 1);
  constexpr double fingertip = 80;  // the least side of any control a child taps
  EXPECT_GE(closeBtn.width(), fingertip);
  EXPECT_GE(closeBtn.height(), fingertip);
  // The visible area is centred on the stage, so a height of 1600 units starts at (1280 - 1600) /
  // 2 = -160.
  rt::Rect visible = {(720 - manager->screen().wr) / 2, (1280 - manager->screen().hr) / 2,
                      manager->screen().wr, manager->screen().hr};
  rt::Rect veil = own().holder()->getChildByName("background")->getBounds(nullptr);
  // The veil may reach beyond the visible area but must not fall short of it by more than half a
  // unit.
  EXPECT_LE(veil.x, visible.x + 0.5);
  EXPECT_LE(veil.y, visible.y + 0.5);
  EXPECT_GE(veil.right(), visible.right() - 0.5);
  EXPECT_GE(veil.bottom(), visible.bottom() - 0.5);
}

INSTANTIATE_TEST_SUITE_P(Shapes, InterstitialShapeTest,
                         ::testing::Values(Shape{720, 1280, 1000, 1000, 720, 720, {715, 5}},
                                           Shape{720, 1280, 1440, 2560, 720, 1280, {715, 5}},
                                           Shape{1080, 2400, 720, 1280, 720, 1280, {715, -155}},
                                           Shape{768, 1024, 720, 1280, 720, 1280, {835, 5}}));

class NetworkInterstitialTest : public InterstitialTest {
 protected:
  void serveNetwork(const std::string& network, const std::string& ids) {
    // The network's name is the prefix of its attributes, so "adMob" gives adMobPriority and
    // adMobCap. This also starts the manager, so other files must be put before it.
    putConfig(config(R"(active="none")", R"(active="priority" interval="0" )" + ids + " " + network +
                                             R"(Priority="1" )" + network + R"(Cap="5")"));
    start();
  }
};

TEST_F(NetworkInterstitialTest, AnAdMobInterstitialHidesTheBannerAndItsDismissalReloadsAndCompletes) {
  serveNetwork("adMob", R"(adMob="full-unit")");
  // The first ad is loaded at the start, ahead of any attempt.
  EXPECT_EQ(phone.admobAds.calls.back(), "loadInterstitial full-unit");
  phone.admobAds.ready = true;
  attempt();
  advance(adManager::loaderTime);
  EXPECT_EQ(phone.admobAds.calls.back(), "showInterstitial");
  // Without this event the wait below would give the ad up, as the adBuddiz test shows.
  phone.admobAds.present();
  advance(adManager::networkShowGraceMs);
  EXPECT_TRUE(onStage(manager->loadingScreen())) << "the ad is up: nothing gives it up";
  phone.admobAds.dismiss();
  // The dismissal takes effect when the clock next runs, so even a step of 0 is needed before the
  // checks.
  advance(0);
  EXPECT_FALSE(manager->loadingScreen());
  EXPECT_EQ(phone.admobAds.calls.back(), "loadInterstitial full-unit");
  EXPECT_EQ(done, 1);
}

TEST_F(NetworkInterstitialTest, ANetworkThatIsNotReadyLosesItsTurnAndOneThatShowsNothingIsGivenUp) {
  serveNetwork("adBuddiz", R"(adBuddiz="key")");
  attempt();
  EXPECT_EQ(done, 1) << "not ready: over at once";
  // The cap was 5: a turn lost to a network that was not ready is spent and does not come back.
  EXPECT_EQ(manager->turns().size(), 4u);
  // Makes the network ready, so the next attempt gets as far as showing.
  phone.adbuddizAds.cached();
  advance(1);
  attempt();
  advance(adManager::loaderTime);
  EXPECT_EQ(phone.adbuddizAds.calls.back(), "showAd");
  EXPECT_TRUE(onStage(manager->loadingScreen()));
  // No event follows showAd, so when the grace time ends the attempt is closed and answered.
  advance(adManager::networkShowGraceMs);
  EXPECT_FALSE(manager->loadingScreen()) << "no screen is left that the player cannot leave";
  EXPECT_EQ(done, 2);
}

TEST_F(NetworkInterstitialTest, AnAdColonyVideoRunsFromItsStartToItsFinish) {
  serveNetwork("adColony", R"(adColony="app" adColonyVideo="zone")");
  EXPECT_EQ(phone.adcolonyAds.calls, (std::vector<std::string>{"configure 1.0 app zone"}));
  // Set before the attempt, because a network that is not ready loses its turn at once.
  phone.adcolonyAds.available = true;
  attempt();
  advance(adManager::loaderTime);
  phone.adcolonyAds.status("AdStarted");
  // The video has reported its start, so passing the grace time must not end it.
  advance(adManager::networkShowGraceMs);
  EXPECT_EQ(done, 0);
  phone.adcolonyAds.status("AdFinished|zone");
  advance(0);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(manager->loadingScreen());
}

TEST_F(NetworkInterstitialTest, TheReadyNoticeComesWhenEveryNetworkHasReportedOnce) {
  int ready = 0;
  putConfig(config(
      R"(active="none")",
      R"(active="alternative" interval="0" adMob="m" adBuddiz="k" adMobPriority="1" adMobCap="1" adBuddizPriority="2" adBuddizCap="1")"));
  // Calls init() directly, since start() passes no ready callback, and so has to advance the clock
  // itself.
  manager->init(stage(), gameId, {}, [&] { ++ready; });
  advance(0);
  // One for each of the two networks in the configuration.
  EXPECT_EQ(manager->readyCounter(), 2);
  phone.admobAds.receive(false);
  // If both adMob events counted, they would use up the count of 2 and the notice would come
  // before adBuddiz has reported.
  phone.admobAds.failToReceive(true);
  advance(0);
  EXPECT_EQ(ready, 0) << "a banner ad does not count";
  phone.adbuddizAds.cached();
  advance(0);
  EXPECT_EQ(ready, 1);
}

}  // namespace
}  // namespace brisella
