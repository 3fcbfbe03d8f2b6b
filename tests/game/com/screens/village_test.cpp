/*
 * Drives the village screen through simulated taps, drags and waits and checks where each house
 * leads. Tests run in simulated time, so nearly each expectation depends on the waits before it:
 * the start delay, the first visit's sweep, the walk, then the cover and the leave. State passes
 * between visits through the static fields of Repository, such as myHouse, SCREEN_TYPE and
 * isSelected, which tests read and sometimes set before a village is made. Some tests use the
 * village the shell puts up and follow the player to the next screen; others put up a village of
 * their own and check which callbacks it ran.
 */
#include "game/com/screens/village_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../shell/shell_test.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/mini_game_screen.hpp"
#include "game/com/utils/trailer.hpp"
#include "game/document_statics.hpp"

namespace brisella {
namespace {

constexpr double frameMs = sim::Driver::frameMs;
constexpr double walkMs = villageScreen::walkSeconds * 1000;
const std::string houseSound = "casutaMp3";

// The village as the player meets it: the title's play button, then the curtain.
class VillageTest : public ShellTest {
 protected:
  // Leaves the test with a village that has just come up and whose start delay is still running,
  // so a test that wants to tap has to wait first. The tap is checked with EXPECT because gtest's
  // ASSERT macros return from the function and can't be used in a constructor.
  VillageTest() : ShellTest(withoutHouseAds()) {
    wait(introScreen::loaderMs + 100);
    EXPECT_TRUE(tap("playBtn"));
    wait(introScreen::leaveMs + frameMs);
  }

  villageScreen& village() {
    // The test's own village wins once there is one, so part(), lookAt() and the other helpers
    // work the same for both kinds.
    if (own) return *own;
    villageScreen* up = villageUp();
    // Throwing makes gtest fail the test with this message, where a null dereference would end the
    // whole run.
    if (!up) throw std::logic_error("no village is up");
    return *up;
  }
  rt::Clip& part(const std::string& name) { return village().require<rt::Clip>(name); }
  rt::Clip& panorama() { return part("container"); }
  rt::Clip& path() { return panorama().require<rt::Clip>("myPath"); }
  rt::Clip& walker() { return path().require<rt::Clip>("myPers"); }
  // Derived from the cover clip's length, so the waits stay right when the art gets more or fewer
  // frames.
  double startDelayMs() { return part("transitionAnim").totalFrames() * villageScreen::msPerCoverFrame; }
  // The chooser while it shows, and the walk's sparkle trail while it lies in the panorama.
  rt::Clip* pannel() {
    // Searches direct children by symbol name and gives null when there is none, so tests can
    // check that the chooser is gone as well as that it is up.
    for (const auto& child : village().children()) {
      auto* clip = dynamic_cast<rt::Clip*>(child.get());
      if (clip && clip->symbolName() == villageScreen::pannelSymbol) return clip;
    }
    return nullptr;
  }
  // Looks the trail up anew at each call. The panorama owns it, so a pointer kept over a wait
  // could outlive the trail.
  Trailer* trail() {
    for (const auto& child : panorama().children())
      if (auto* found = dynamic_cast<Trailer*>(child.get())) return found;
    return nullptr;
  }
  // Past the start delay and, on the first visit of a run, past the sweep across the panorama.
  void waitForInput() { wait(startDelayMs() + villageScreen::tutorialSeconds * 1000 + 100); }

  bool tap(const std::string& target) { return driver().tap(target).ok; }
  // Lets the walk run frame by frame until she arrives; false when she has not within the walk's time.
  bool waitForArrival() {
    // The arrival is the panorama's startGame event. Time runs one frame at a time so that the
    // helper returns close to the arrival, and callers can measure the cover and leave times from
    // there. A second event within the same frame makes the result false.
    int arrivals = 0;
    auto counter = rt::Listener([&](rt::Event&) { ++arrivals; });
    panorama().addEventListener("startGame", counter);
    for (double waited = 0; arrivals == 0 && waited <= walkMs + frameMs; waited += frameMs) wait(frameMs);
    // The listener refers to a local variable, so it has to go before the function returns.
    panorama().removeEventListener("startGame", counter);
    return arrivals == 1;
  }
  // Scrolls the panorama so that the house stands in the middle of the stage.
  void lookAt(const std::string& house) {
    // 360 is half of the 720 wide stage. A house at x 500 asks for a panorama at 360 - 500 = -140.
    // Houses near an end are held by the clamp and stand off the middle, but the panorama stays in
    // its range.
    double x = 360 - panorama().require<rt::Clip>(house).x();
    panorama().setX(std::clamp(x, villageScreen::panoramaLeftmost, villageScreen::panoramaRightmost));
  }
  int bannerRequests() const { return DocumentStatics::myAds->bannerRequests(); }

  // A village of the test's own in place of the shell's, whose callbacks note their names in `calls`.
  void makeOwnVillage() {
    // The shell's village goes first, so that just one village answers taps and writes to
    // Repository. Resetting own and clearing calls lets a test call this again for its next case.
    controller().destroyVillage();
    own.reset();
    calls.clear();
    // Each callback just records its name, so no next screen is built and the order of the calls
    // can be compared.
    auto note = [this](const char* name) { return rt::Action([this, name] { calls.emplace_back(name); }); };
    own = villageScreen::create({
        .addSpaScreen = note("addSpaScreen"),
        .addJacuzziScreen = note("addJacuzziScreen"),
        .addPlayerSelectScreen = note("addPlayerSelectScreen"),
        .addCleanupScreen = note("addCleanupScreen"),
        .addHairScreen = note("addHairScreen"),
        .addDressupScreen = note("addDressupScreen"),
        .addPhotoScreen = note("addPhotoScreen"),
        .addManicureAnimScreen = note("addManicureAnimScreen"),
        .addMiniGameScreen = note("addMiniGameScreen"),
        .addDecorationScreen = note("addDecorationScreen"),
        .addMemoryGame = note("addMemoryGame"),
        .addCatcherGame = note("addCatcherGame"),
        .destroyParent = note("destroyParent"),
    });
    controller().addChild(own);
    // Waits for the start delay alone: the constructor has already brought up the run's first
    // village, so this one has no sweep. Set Repository fields such as myHouse before the call,
    // since the village places its walker by them when it is made.
    wait(startDelayMs() + 100);
  }
  // The full list expected after leaving: the creator of the next screen first, then
  // destroyParent, each once.
  std::vector<std::string> leftFor(const std::string& creator) { return {creator, "destroyParent"}; }

  // Shared with the controller, which takes it as a child. It stays set after the village has run
  // destroyParent, because that callback is just a note here.
  std::shared_ptr<villageScreen> own;
  std::vector<std::string> calls;
};

TEST_F(VillageTest, TheFirstVisitSweepsAcrossBeforeItTakesTapsAndLaterVisitsStartWhereTheyLeft) {
  EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
  EXPECT_EQ(panorama().x(), villageScreen::tutorialFromX);
  // Counted from here because the title or the shell may have asked for some already; the test
  // compares differences.
  int interstitials = DocumentStatics::myAds->interstitialRequests();
  wait(startDelayMs() - 500);  // uncovered, and still waiting
  // The driver reports the tap as delivered, yet the village must ignore it: SCREEN_TYPE doesn't
  // become "photo" and no house sound plays.
  ASSERT_TRUE(tap("photoBtn"));
  EXPECT_EQ(Repository::SCREEN_TYPE, "dressup") << "no tap counts before the sweep";
  EXPECT_EQ(plays(houseSound), 0);
  // 500 ms before the end of the delay less these 400 leaves about 100 ms, so the panorama must
  // still be at its starting place.
  wait(400);
  EXPECT_EQ(panorama().x(), villageScreen::tutorialFromX);
  // Covers the last 100 ms of the delay, the sweep itself and about 100 ms to spare.
  wait(villageScreen::tutorialSeconds * 1000 + 200);
  EXPECT_EQ(panorama().x(), villageScreen::finalPosition);
  EXPECT_EQ(DocumentStatics::myAds->interstitialRequests(), interstitials + 1) << "each arrival asks for one";

  // The walker rests at the character select on the first visit, so that house starts at once.
  villageScreen* first = &village();
  // A place set by hand, so that finding -30 again in the next village shows that the position was
  // carried over.
  panorama().setX(-30);
  ASSERT_TRUE(tap("playerSelectBtn"));
  EXPECT_EQ(Repository::SCREEN_TYPE, "playerSelect");
  EXPECT_EQ(Repository::myHouse, "playerSelect");
  EXPECT_EQ(trail(), nullptr) << "no walk";
  EXPECT_EQ(plays(houseSound), 1);
  wait(villageScreen::leaveAfterArrivalMs + frameMs);
  ASSERT_EQ(villageUp(), nullptr) << "the character select has come";
  wait(1200);  // its curtain opens, and the player goes back as she came
  back();
  wait(codeIgniter::leaveMs + frameMs);
  ASSERT_NE(villageUp(), nullptr);
  ASSERT_NE(villageUp(), first);
  EXPECT_EQ(panorama().x(), -30) << "no sweep now: the panorama is where the player left it";
  EXPECT_EQ(path().currentFrameLabel(), "playerSelect");
  // The new village puts the walker on the frame of the last house and stores that frame in
  // lastFrame.
  EXPECT_EQ(Repository::lastFrame, path().currentFrame());
  wait(startDelayMs() + 200);
  EXPECT_EQ(DocumentStatics::myAds->interstitialRequests(), interstitials + 2);
}

TEST_F(VillageTest, TheShopHouseAndMoreGamesAskTheShellAndTheVillageStaysAsItIs) {
  int shopRequests = 0;
  // Listens beside the shell, which opens the shop on the same event; the counter shows that one
  // tap sends one request.
  village().addEventListener("addShopScreen", [&](rt::Event&) { ++shopRequests; });
  wait(startDelayMs() - 500);
  // The result of this tap is left unchecked; what matters is that no page was opened on the
  // phone.
  tap("moreGamesBtn");
  EXPECT_TRUE(host.phone.opened.empty()) << "not before the village takes input";
  waitForInput();
  ASSERT_TRUE(tap("moreGamesBtn"));
  EXPECT_EQ(host.phone.opened, std::vector<std::string>{Repository::PUBLISHER_URL});
  lookAt("shopBtn");
  ASSERT_TRUE(tap("shopBtn"));
  EXPECT_EQ(shopRequests, 1);
  EXPECT_EQ(plays(houseSound), 1);
  EXPECT_TRUE(shopOpen());
  back();  // the shop closes and the village is there again
  // Gives the closing shop time to go before the house is tapped again.
  wait(500);
  ASSERT_TRUE(tap("shopBtn"));
  EXPECT_EQ(shopRequests, 2) << "the village still takes taps";
}

TEST_F(VillageTest, ATapCountsWhenTheFingerMovedAtMostTwentyUnitsAcross) {
  waitForInput();
  struct Case {
    double dx, dy;
    bool counts;
  };
  // The limit is 20 units to either side, inclusive, and height doesn't matter: the last case is
  // released at (520, 500) after a press at (540, 600) and still counts. That case has to come
  // last, because it makes the village leave.
  for (const Case& c : {Case{21, 0, false}, Case{-21, 0, false}, Case{-20, -100, true}}) {
    SCOPED_TRACE(c.dx);
    const double x = 540, y = 600;  // on the jacuzzi house
    ASSERT_TRUE(driver().press(std::to_string(x) + "," + std::to_string(y)).ok);
    driver().move(std::to_string(x + c.dx) + "," + std::to_string(y + c.dy));
    // A frame passes between the move and the release, so that the village can handle the drag
    // before the finger lifts.
    wait(frameMs);
    driver().release();
    EXPECT_EQ(part("transitionAnim").currentLabel() == "fadeIn", c.counts);
    EXPECT_EQ(plays(houseSound), c.counts ? 1 : 0);
  }
}

TEST_F(VillageTest, EachHouseLeadsToItsOwnScreen) {
  // Direct houses leave without moving the walker, so myHouse stays "start". AtOnce is the house
  // she already stands at: an arrival without a walk. Walk sends her along the path first.
  enum class Way { Direct, AtOnce, Walk };
  struct Case {
    std::string house, creator;
    Way way;
    std::string restsAt;  // the walker's house afterwards
  };
  for (const Case& c : {
           Case{"spaBtn", "addSpaScreen", Way::Direct, "start"},
           Case{"jacuzziBtn", "addJacuzziScreen", Way::Direct, "start"},
           Case{"cleanupBtn", "addCleanupScreen", Way::Direct, "start"},
           Case{"manicureBtn", "addManicureAnimScreen", Way::Direct, "start"},
           Case{"decorationBtn", "addDecorationScreen", Way::Direct, "start"},
           Case{"playerSelectBtn", "addPlayerSelectScreen", Way::AtOnce, "playerSelect"},
           Case{"makeupBtn", "addDressupScreen", Way::Walk, "makeup"},
           Case{"dressupBtn", "addDressupScreen", Way::Walk, "dressup"},
           Case{"photoBtn", "addPhotoScreen", Way::Walk, "photo"},
       }) {
    SCOPED_TRACE(c.house);
    // The case before may have left another house here, which would turn the AtOnce case into a
    // walk.
    Repository::myHouse = "start";
    makeOwnVillage();
    lookAt(c.house);
    // Sounds add up over the loop, so the list is emptied for the check of exactly one play.
    host.phone.audio.played.clear();
    ASSERT_TRUE(tap(c.house));
    EXPECT_EQ(plays(houseSound), 1);
    EXPECT_EQ(Repository::isSelected, c.way != Way::Direct) << "a walk, or an arrival on the way out";
    back();
    EXPECT_EQ(shellQuitDialog(), nullptr) << "the back key waits while the village leaves";
    if (c.way == Way::Walk) {
      ASSERT_TRUE(waitForArrival());
    }
    // Direct leaves are timed from the tap, the others from the arrival, which for AtOnce is the
    // tap as well.
    double leaveMs = c.way == Way::Direct ? villageScreen::directLeaveMs : villageScreen::leaveAfterArrivalMs;
    // The leave is pinned between 150 ms before its time, when no callback has run, and 150 ms
    // after it, when both have.
    wait(leaveMs - 150);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Repository::transitionIsOpen) << "the cover has begun";
    wait(300);
    EXPECT_EQ(calls, leftFor(c.creator));
    EXPECT_FALSE(Repository::isSelected);
    EXPECT_EQ(Repository::myHouse, c.restsAt);
  }
}

TEST_F(VillageTest, AWalkToTheDressupHouseArrivesThereAndTheStudioFollows) {
  waitForInput();
  villageScreen* first = &village();
  lookAt("dressupBtn");
  ASSERT_TRUE(tap("dressupBtn"));
  EXPECT_TRUE(Repository::isSelected);
  EXPECT_EQ(Repository::SCREEN_TYPE, "dressup");
  ASSERT_NE(trail(), nullptr);
  // Beneath the path clip and the drawing just under it.
  EXPECT_EQ(panorama().getChildIndex(*trail()), panorama().getChildIndex(path()) - 2);
  back();
  EXPECT_EQ(shellQuitDialog(), nullptr) << "the back key waits while she walks";
  // Half the walk puts her strictly between the ends of the path, with sparkles already in the
  // trail.
  wait(walkMs / 2);
  EXPECT_FALSE(trail()->particleArray().empty());
  EXPECT_GT(path().currentFrame(), 1);
  EXPECT_LT(path().currentFrame(), 163);
  ASSERT_TRUE(waitForArrival());
  EXPECT_EQ(path().currentFrame(), villageScreen::getFrameByLabel(path(), "dressupBtn"));
  EXPECT_EQ(Repository::myHouse, "dressup");
  // The size at arrival is an upper bound from here on: old sparkles may fade, but new ones would
  // raise the count.
  std::size_t sparkles = trail()->particleArray().size();
  wait(villageScreen::coverAfterArrivalMs);
  EXPECT_LE(trail()->particleArray().size(), sparkles) << "the trail makes no more";
  EXPECT_EQ(part("transitionAnim").currentLabel(), "fadeIn");
  wait(villageScreen::trailAfterCoverMs);
  EXPECT_EQ(trail(), nullptr);
  // Taken after the trail has gone, so the two requests expected below belong to the change of
  // screens.
  int collected = controller().garbageRequests();
  // The remainder of the leave time. With the two waits above, the total since the arrival is
  // leaveAfterArrivalMs.
  wait(villageScreen::leaveAfterArrivalMs - villageScreen::coverAfterArrivalMs -
       villageScreen::trailAfterCoverMs);
  EXPECT_EQ(villageUp(), nullptr);
  EXPECT_EQ(Repository::GAME_STATE, "dressupScreen") << "the studio follows";
  EXPECT_EQ(controller().garbageRequests(), collected + 2);
  EXPECT_FALSE(Repository::isSelected);
  wait(codeIgniter::leaveMs);  // the studio's curtain opens
  back();                      // out of the studio, back to a new village
  wait(codeIgniter::leaveMs + 100);
  ASSERT_NE(villageUp(), nullptr);
  EXPECT_NE(villageUp(), first);
  EXPECT_EQ(path().currentFrameLabel(), "dressup") << "she rests at the studio on the next visit";
  EXPECT_EQ(Repository::lastFrame, path().currentFrame());
}

TEST_F(VillageTest, SheTurnsRoundToWalkBackTheWaySheCame) {
  struct Case {
    std::string restsAt, house;
    bool turns;
  };
  // From the studio back to make-up she is mirrored; from make-up on to the studio she faces as
  // drawn. The frames of the two labels on the path tell which way she has to travel.
  for (const Case& c : {Case{"dressup", "makeupBtn", true}, Case{"photo", "dressupBtn", true},
                        Case{"makeup", "dressupBtn", false}, Case{"start", "photoBtn", false}}) {
    SCOPED_TRACE(c.restsAt + " to " + c.house);
    Repository::myHouse = c.restsAt;
    makeOwnVillage();
    // Both frames are read before the tap, since the walk moves the path clip's current frame.
    int from = path().currentFrame(), to = villageScreen::getFrameByLabel(path(), c.house);
    auto& pers = walker().require<rt::Clip>("pers");
    EXPECT_GT(pers.scaleX(), 0) << "each visit starts as the art has her";
    double placed = pers.x();
    lookAt(c.house);
    ASSERT_TRUE(tap(c.house));
    EXPECT_EQ(pers.scaleX() < 0, c.turns);
    // Mirroring changes the sign of scaleX and must not shift her on the path.
    EXPECT_EQ(pers.x(), placed);
    wait(walkMs / 2);
    int halfway = path().currentFrame();
    // Works for either direction: halfway has to lie strictly between the two frames.
    EXPECT_TRUE(from < to ? (halfway > from && halfway < to) : (halfway < from && halfway > to)) << halfway;
    ASSERT_TRUE(waitForArrival());
    EXPECT_EQ(path().currentFrame(), to);
    EXPECT_EQ(Repository::myHouse, Repository::SCREEN_TYPE);
    // Lets the village finish leaving, so that the next case doesn't start in the middle of it.
    wait(villageScreen::leaveAfterArrivalMs);
  }
}

TEST_F(VillageTest, TheSecondCharacterWalksWhileTheFirstAndThirdStandBy) {
  Repository::persSelected = 2;
  makeOwnVillage();
  // The walker clip shows the selected character by frame number. With 2 selected, the clip named
  // pers2 shows the first character in her place and pers3 keeps the third.
  EXPECT_EQ(walker().currentFrame(), 2);
  EXPECT_EQ(panorama().require<rt::Clip>("pers2").currentFrame(), 1);
  EXPECT_EQ(panorama().require<rt::Clip>("pers3").currentFrame(), 3);
  EXPECT_NE(walker().require<rt::Clip>("pers").child<rt::Clip>("pers2"), nullptr);
}

TEST_F(VillageTest, TheMiniGameHouseOpensTheChooserWhichKeepsTheBannerHiddenUntilItCloses) {
  waitForInput();
  lookAt("miniGameBtn");
  // Closing the chooser must add one request to this count, while opening it and answering "no"
  // must add none.
  int banners = bannerRequests();
  ASSERT_TRUE(tap("miniGameBtn"));
  EXPECT_GT(walker().require<rt::Clip>("pers").scaleX(), 0) << "forwards from the start";
  ASSERT_TRUE(waitForArrival());
  ASSERT_NE(pannel(), nullptr);
  EXPECT_TRUE(Repository::panelIsOpen);
  EXPECT_FALSE(Repository::isSelected);
  EXPECT_EQ(village().getChildIndex(*pannel()), village().getChildIndex(part("blitzEfect")) - 1)
      << "below the flare and the cover";
  // The tap itself fails here, unlike a tap during the start delay, because the chooser lies over
  // the house.
  EXPECT_FALSE(tap("photoBtn")) << "the chooser keeps the village from the finger";
  EXPECT_EQ(bannerRequests(), banners);

  ASSERT_TRUE(tap("closeBtn"));
  EXPECT_EQ(pannel(), nullptr);
  EXPECT_FALSE(Repository::panelIsOpen);
  EXPECT_EQ(bannerRequests(), banners + 1);
  int sounds = plays(houseSound);
  // She now rests at this house, so the chooser opens without a walk, and the house sound isn't
  // played a second time.
  ASSERT_TRUE(tap("miniGameBtn"));
  ASSERT_NE(pannel(), nullptr) << "open again at once";
  EXPECT_EQ(plays(houseSound), sounds);

  // Quitting with the chooser open: "no" leaves the banner hidden, "yes" goes to the title screen.
  back();
  ASSERT_TRUE(tap("confirmQuitScreenGame/noBtn"));
  EXPECT_EQ(bannerRequests(), banners + 1);
  back();
  ASSERT_TRUE(tap("confirmQuitScreenGame/yesBtn"));
  EXPECT_EQ(Repository::GAME_STATE, "introScreen");
  wait(codeIgniter::leaveMs + 100);
  EXPECT_EQ(villageUp(), nullptr);
  EXPECT_NE(titleScreen(), nullptr);
  EXPECT_FALSE(Repository::panelIsOpen);
}

TEST_F(VillageTest, AGameChosenInTheChooserStartsOnceAndTheChooserAnswersNothingMore) {
  for (const char* game : {"memoryGameBtn", "zumboGameBtn"}) {
    SCOPED_TRACE(game);
    Repository::myHouse = "miniGame";  // where she rests after a mini-game: the chooser opens at once
    makeOwnVillage();
    lookAt("miniGameBtn");
    ASSERT_TRUE(tap("miniGameBtn"));
    ASSERT_NE(pannel(), nullptr);
    ASSERT_TRUE(tap(game));
    back();
    EXPECT_EQ(shellQuitDialog(), nullptr) << "the back key waits while the village leaves";
    // Neither this tap nor the one on the other game may have an effect. If one did, the chooser
    // would be gone or calls would hold more than the one creator and destroyParent.
    tap("closeBtn");
    tap(std::string(game) == "memoryGameBtn" ? "zumboGameBtn" : "memoryGameBtn");
    ASSERT_NE(pannel(), nullptr) << "it stays under the cover";
    wait(villageScreen::coverAfterArrivalMs + frameMs);
    EXPECT_EQ(part("transitionAnim").currentLabel(), "fadeIn");
    wait(villageScreen::leaveAfterArrivalMs - villageScreen::coverAfterArrivalMs);
    EXPECT_EQ(calls, leftFor(std::string(game) == "memoryGameBtn" ? "addMemoryGame" : "addCatcherGame"));
    EXPECT_FALSE(Repository::panelIsOpen);
  }
}

TEST_F(VillageTest, TheDriverOpensTheTwoScreensThatNoHouseLeadsToFromTheVillageOnly) {
  EXPECT_FALSE(driver().open("spa").ok);
  ASSERT_TRUE(driver().open("hair").ok);
  wait(frameMs);
  EXPECT_EQ(villageUp(), nullptr);
  EXPECT_EQ(Repository::GAME_STATE, "hairScreen");
  EXPECT_FALSE(driver().open("quiz").ok) << "only from the village";
  // Swaps the screens by hand through the controller, since the test needs a village again and not
  // the way back to it.
  controller().destroyHairScreen();
  controller().addVillage();
  waitForInput();
  ASSERT_TRUE(driver().open("quiz").ok);
  EXPECT_EQ(villageUp(), nullptr);
  EXPECT_NE(sim::screenUp<miniGameScreen>(stage()), nullptr);
}

// A drag follows the finger only toward places inside the panorama's ends, and any release ends it,
// wherever the finger is by then.
TEST_F(VillageTest, ADragFollowsInsideTheEndsAndEndsWithAnyRelease) {
  waitForInput();
  auto at = [](double x, double y) { return std::to_string(x) + "," + std::to_string(y); };
  ASSERT_TRUE(driver().press(at(100, 1000)).ok);
  // Pressed at 100 and moved to 400, the finger asks for 300, right of the panorama's end at 0, so
  // the move is ignored.
  driver().move(at(400, 1000));  // would pull the panorama's left end into view
  wait(10 * frameMs);
  EXPECT_EQ(panorama().x(), 0);
  // Measured from the press, not from the last move: 50 - 100 = -50. The panorama eases toward
  // that place, hence ten frames and a tolerance of 1.
  driver().move(at(50, 1000));
  wait(10 * frameMs);
  EXPECT_NEAR(panorama().x(), -50, 1);
  driver().move(at(300, 1000));
  wait(3 * frameMs);
  EXPECT_LT(panorama().x(), 0) << "it stops at the last place inside";

  driver().move("moreGamesBtn");
  wait(frameMs);
  // Read as the panorama stands at the release, then compared exactly: after the release neither
  // the finger nor leftover easing may move it.
  double lagging = panorama().x();
  driver().release();  // over a button, not over the panorama
  wait(5 * frameMs);
  EXPECT_EQ(panorama().x(), lagging) << "it stays where it was";
  EXPECT_EQ(Repository::myPosX, lagging);
  // A press that starts on the menu button must not begin a drag, even when the finger then moves
  // across the panorama.
  ASSERT_TRUE(driver().press("menuBtn/menuBtn").ok);
  driver().move(at(600, 700));
  wait(10 * frameMs);
  driver().release();
  EXPECT_EQ(panorama().x(), lagging) << "the panorama no longer follows the finger";
  lookAt("jacuzziBtn");
  ASSERT_TRUE(tap("jacuzziBtn"));
  EXPECT_EQ(part("transitionAnim").currentLabel(), "fadeIn") << "houses take taps again";
}

}  // namespace
}  // namespace brisella
