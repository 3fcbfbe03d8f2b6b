/*
 * Plays the cover and reveal animations on a live stage and checks what the rest of the game sees
 * of them: the open flag, blocked taps, banner requests and the delayed interstitial event. The
 * fixture installs an ad manager and a game state in statics; a test then places a screen, jumps
 * its transition to a label and steps frames. Flares and the older transition are driven the same
 * way, but built straight from the art. Frame counts come mostly from the classes' own constants,
 * so a check lands exactly on the frame where something happens.
 */
#include "game/clips/symbol47_1562.hpp"

#include <gtest/gtest.h>

#include "game/ads/ad_manager.hpp"
#include "game/clips/photo_flare.hpp"
#include "game/com/widget_test.hpp"
#include "game/tranzition_anim.hpp"
#include "runtime/input.hpp"

namespace brisella {
namespace {

class TransitionTest : public WidgetTest {
 protected:
  // The banner test below shows "villageScreen" to be a state in which an uncover requests a
  // banner; the first test relies on that when it expects one more request.
  TransitionTest() {
    DocumentStatics::myAds = rt::make<adManager>();
    Repository::GAME_STATE = "villageScreen";
  }
  ~TransitionTest() override { DocumentStatics::myAds.reset(); }

  // A screen on the stage that counts the taps on its photo button and its "showInterstitial" events.
  struct Screen {
    std::shared_ptr<rt::Clip> clip;
    // Points into the tree that clip keeps alive, so use it only while this Screen exists.
    Symbol47_1562* transition;
    int taps = 0, interstitials = 0;
  };
  std::unique_ptr<Screen> place() {
    auto screen = std::make_unique<Screen>();
    screen->clip = art().create("WidgetScreen");
    screen->transition = &screen->clip->require<Symbol47_1562>("transitionAnim");
    // The listeners keep this raw pointer. The Screen lives on the heap, so its address survives
    // the return, but the caller must hold the result for as long as the clip can still send
    // events.
    auto* counts = screen.get();
    screen->clip->require<rt::Clip>("photoBtn").addEventListener(rt::events::tap, [counts](rt::Event&) {
      ++counts->taps;
    });
    screen->clip->addEventListener(Symbol47_1562::showInterstitial,
                                   [counts](rt::Event&) { ++counts->interstitials; });
    stage().addChild(screen->clip);
    return screen;
  }
  void tapPhotoButton() {
    runtime.pointerDown(0, 100, 200);
    runtime.pointerUp(0, 100, 200);
  }
  // A running total for the current ad manager, so tests compare it with a value read beforehand.
  int bannerShows() { return DocumentStatics::myAds->bannerRequests(); }
};

TEST_F(TransitionTest, TheFlagHoldsAndTapsAreTakenFromCoverStartToRevealEnd) {
  auto leaving = place();
  frames(2);
  EXPECT_EQ(leaving->transition->currentFrame(), 1) << "a resting transition stays on frame 1";
  tapPhotoButton();
  EXPECT_EQ(leaving->taps, 1);

  leaving->transition->gotoAndPlay("fadeIn");
  // The flag is already up before a single frame has run, which leaves no gap for a tap.
  EXPECT_TRUE(Repository::transitionIsOpen);
  frames(40);
  EXPECT_EQ(leaving->transition->currentFrame(), Symbol47_1562::coveredFrame);
  tapPhotoButton();
  EXPECT_EQ(leaving->taps, 1) << "the cover takes the tap";
  // And every other one, out to the edges of the widest and tallest screens.
  for (rt::Point corner : {rt::Point{-150, -230}, rt::Point{870, 1510}}) {
    EXPECT_EQ(&runtime.input().targetAt(corner), leaving->transition);
  }

  stage().removeChild(*leaving->clip);
  auto arriving = place();
  arriving->transition->gotoAndPlay("fadeOut");
  int shownBefore = bannerShows();
  // Checks come before the step, so they cover revealStart up to the frame before revealEnd. The
  // last step lands on revealEnd itself, where the flag must be down and the banner requested.
  for (int frame = Symbol47_1562::revealStart; frame < Symbol47_1562::revealEnd; ++frame) {
    ASSERT_TRUE(Repository::transitionIsOpen) << "frame " << frame;
    tapPhotoButton();
    ASSERT_EQ(arriving->taps, 0) << "frame " << frame;
    frames(1);
  }
  EXPECT_EQ(arriving->transition->currentFrame(), Symbol47_1562::revealEnd);
  EXPECT_FALSE(Repository::transitionIsOpen);
  EXPECT_EQ(bannerShows(), shownBefore + 1);
  tapPhotoButton();
  EXPECT_EQ(arriving->taps, 1);
}

TEST_F(TransitionTest, AnUncoverTellsItsScreenOnceAShortWhileAfterItsEnd) {
  auto screen = place();
  screen->transition->gotoAndPlay("fadeOut");
  frames(Symbol47_1562::interstitialFrame - Symbol47_1562::revealStart);
  EXPECT_EQ(screen->transition->currentFrame(), Symbol47_1562::interstitialFrame);
  // Brackets the delay: 10 ms before it nothing has been sent, and 20 ms later, 10 ms past it, the
  // event has arrived.
  advance(Symbol47_1562::interstitialDelayMs - 10);
  EXPECT_EQ(screen->interstitials, 0);
  advance(20);
  EXPECT_EQ(screen->interstitials, 1);
  // Long enough to run past the end and back to frame 1, showing that the wrap sends no second
  // event.
  frames(60);
  EXPECT_EQ(screen->interstitials, 1);
  EXPECT_EQ(screen->transition->currentFrame(), 1) << "it plays on, wraps and rests";
}

TEST_F(TransitionTest, TheBannerReturnsOnlyWhereTheScreenAllowsIt) {
  struct Case {
    const char* state;
    bool ads, interstitialOpen, shown;
  };
  // Only the first row expects a banner: its state allows one, ads are on and no interstitial is
  // open.
  for (auto [state, ads, interstitialOpen, shown] : {Case{"villageScreen", true, false, true},
                                                     {"photoScreen", true, false, false},
                                                     {"memoryGame", true, false, false},
                                                     {"introScreen", true, true, false},
                                                     {"villageScreen", false, false, false}}) {
    Repository::GAME_STATE = state;
    Repository::ads = ads;
    Repository::isLoaded = interstitialOpen;
    auto screen = place();
    int before = bannerShows();
    screen->transition->gotoAndPlay("fadeOut");
    frames(30);
    EXPECT_EQ(bannerShows() - before, shown ? 1 : 0) << state << " ads " << ads;
    // The Screen is destroyed at the end of each pass while its clip's listeners still point at
    // it, so the clip leaves the stage first.
    stage().removeChild(*screen->clip);
  }
}

TEST_F(TransitionTest, AFlareReportsEachRunOnce) {
  auto screen = art().create("WidgetScreen");
  stage().addChild(screen);
  auto& flare = screen->require<Symbol34_1561>("blitzEfect");
  int done = 0;
  flare.addEventListener(PhotoFlare::blitzDone, [&](rt::Event&) { ++done; });
  frames(30);
  EXPECT_EQ(done, 0) << "a flare rests until played";
  for (int run = 1; run <= 2; ++run) {
    flare.gotoAndPlay(PhotoFlare::blinkStart);
    frames(Symbol34_1561::doneFrame - PhotoFlare::blinkStart);
    EXPECT_EQ(done, run);
    // Lets the run finish and return to rest by itself. A repeated report in this stretch would
    // make the next count too high.
    frames(30);
    EXPECT_EQ(flare.currentFrame(), 1);
  }
  auto shortFlare = art().create<Symbol34_1717>("Symbol34_1717");
  stage().addChild(shortFlare);
  shortFlare->addEventListener(PhotoFlare::blitzDone, [&](rt::Event&) { ++done; });
  shortFlare->gotoAndPlay(PhotoFlare::blinkStart);
  // Has its own doneFrame but shares the counter: two runs of the first flare plus this one make
  // 3.
  frames(Symbol34_1717::doneFrame - PhotoFlare::blinkStart);
  EXPECT_EQ(done, 3);
}

TEST_F(TransitionTest, TheOlderTransitionStopsClosedAndReportsBothEnds) {
  auto old = art().create<tranzitionAnim>("tranzitionAnim");
  stage().addChild(old);
  std::vector<std::string> heard;
  for (auto type : {tranzitionAnim::closed, tranzitionAnim::opened}) {
    // The type is captured by value because the loop variable changes, while heard is shared so
    // that it records the order of both events.
    old->addEventListener(type, [&heard, type](rt::Event&) { heard.emplace_back(type); });
  }
  frames(5);
  EXPECT_EQ(old->currentFrame(), 1);
  old->play();
  // More frames than closing needs; the clip must halt on closedFrame by itself until play is
  // called again.
  frames(60);
  EXPECT_EQ(old->currentFrame(), tranzitionAnim::closedFrame);
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
  old->play();
  frames(tranzitionAnim::openedFrame - tranzitionAnim::closedFrame);
  EXPECT_EQ(heard, (std::vector<std::string>{"closed", "opened"}));
}

}  // namespace
}  // namespace brisella
