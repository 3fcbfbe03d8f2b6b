/*
 * Plays the shop's daily pick from opening to prize and checks that date, unlock and counters
 * change together or not at all. A pick asks the date service first: the reply leads to the board,
 * to a countdown when the last prize is under a day old, or to a failure popup. The prize then
 * stores the date and unlocks one item. The date comes from the driver, so the tests set the day
 * themselves, and the stored date and the counters are compared with values known beforehand.
 */
#include <gtest/gtest.h>

#include "game/com/screens/dressup_screen.hpp"
#include "game/vorn_store/roulette/roulette_prize_popup_container.hpp"
#include "shop_test.hpp"

namespace brisella {
namespace {

// A point outside the popups, in the driver's x,y form; a tap there dismisses the countdown or the
// failure popup.
constexpr const char* dimmedArea = "360,1180";

int views(const sim::SimPhone& phone, const std::string& view) {
  auto all = phone.tracker.views();
  return static_cast<int>(std::count(all.begin(), all.end(), view));
}

TEST_F(ShopTest, ABoxGivesTheItemAndThatVeryItemIsFreeInTheStudio) {
  completeAllBut({"top"});  // the next top is the only item left: top6
  int level = DocumentStatics::myFreeElements;
  openShop();
  EXPECT_EQ(views(host.phone, Repository::GAME_ID + "/shop"), 1);
  EXPECT_TRUE(Repository::SHOP_STATE);
  startPick();
  ASSERT_TRUE(boardEnabled());
  pickBox(5);
  auto* prize = shown<RoulettePrizePopupContainer>();
  ASSERT_NE(prize, nullptr);
  EXPECT_EQ(prize->prize_id, "top6");
  EXPECT_EQ(counter("top"), 6);
  EXPECT_EQ(DocumentStatics::myFreeElements, level + 1);
  const auto& last = host.phone.tracker.entries.back();
  EXPECT_EQ(last.category + last.action, "Player Level: " + std::to_string(level + 1));
  EXPECT_EQ(storedDate(), dateOf(today));
  endPick();
  EXPECT_FALSE(pickDisplay().visible()) << "the panel shows again";
  tap("closeBtn");
  wait(openMs);
  EXPECT_FALSE(shopOpen());
  EXPECT_FALSE(Repository::SHOP_STATE);

  // Goes on in the same run without a restart, so the studio must see the unlock that the shop has
  // just made.
  Repository::SCREEN_TYPE = "dressup";
  controller().destroyIntro();
  controller().addDressupScreen();
  wait(3000);
  tap("dressupButtons/top");
  wait(1100);
  auto* six = dynamic_cast<rt::Container*>(driver().finder().find("mySlider/top6"));
  ASSERT_NE(six, nullptr);
  EXPECT_EQ(count(*six, "lacatMc"), 0) << "no padlock on the prize";
  ASSERT_TRUE(tap("mySlider/top6"));
  wait(100);
  auto* worn = driver().finder().find("pers1/top6");
  ASSERT_NE(worn, nullptr);
  EXPECT_TRUE(worn->visible());
}

// One box a pick: the press on the first locks the board at once.
TEST_F(ShopTest, TwoQuickPressesFlipOnlyTheFirstBox) {
  openShop();
  startPick();
  int level = DocumentStatics::myFreeElements;
  auto* first = dynamic_cast<rt::Clip*>(driver().finder().find("myBoxRulette1"));
  auto* second = dynamic_cast<rt::Clip*>(driver().finder().find("myBoxRulette2"));
  ASSERT_TRUE(first && second);
  rt::Point at = second->localToGlobal({0, 0});
  ASSERT_TRUE(driver().press("myBoxRulette1").ok);
  driver().release();
  driver().press(std::to_string(at.x) + "," + std::to_string(at.y));
  driver().release();
  EXPECT_GT(first->currentFrame(), 1);
  EXPECT_EQ(second->currentFrame(), 1);
  wait(prizeMs);
  EXPECT_EQ(DocumentStatics::myFreeElements, level + 1);
}

TEST_F(ShopTest, ASecondTryTheSameDayShowsTheCountdownAlsoAfterARestart) {
  openShop();
  startPick();
  pickBox(2);
  endPick();
  // Read after the first prize, so that a second one on the same day would show.
  int level = DocumentStatics::myFreeElements;
  startPick();
  EXPECT_EQ(countdown(), "Daily Reward\nWait:24:00:00") << "asked in the very second of the prize";
  EXPECT_FALSE(boardEnabled());
  EXPECT_FALSE(driver().tap("myBoxRulette2").ok) << "the countdown lies over the board";
  wait(3000);
  EXPECT_EQ(countdown(), "Daily Reward\nWait:23:59:57");
  tap(dimmedArea);
  wait(closingMs);
  EXPECT_EQ(shown<WaitPopup>(), nullptr);
  EXPECT_FALSE(pickDisplay().visible());
  EXPECT_FALSE(shop()->vornStore->rouletteManager->timeManager->timetrack) << "the countdown stopped";
  EXPECT_EQ(DocumentStatics::myFreeElements, level);

  // The first game is closed before another starts on the same data folder, so the countdown can
  // come from nowhere but what was stored.
  host.close();
  sim::PlayOptions again = withoutAds();
  again.dataDir = host.dataDir();
  sim::GameHost restarted(again);
  restarted.runtime->onEscapedError = [](const std::string& line) { ADD_FAILURE() << line; };
  // Half an hour after the prize at 10:30:00, which leaves 24:00:00 less 00:30:00, the 23:30:00
  // expected below.
  restarted.driver->date("11/0/0/15/6/2026");
  restarted.driver->wait(100);
  ASSERT_TRUE(restarted.driver->tap("shopBtn").ok);
  restarted.driver->wait(openMs);
  ASSERT_TRUE(restarted.driver->tap("unlockFreeBtn").ok);
  restarted.driver->wait(openMs);
  EXPECT_EQ(countdown(), "Daily Reward\nWait:23:30:00");
}

TEST_F(ShopTest, ADayAfterThePrizeTheBoardOpensAndAtTheEndOfAWaitItOpensByItself) {
  // Written before the shop opens. From 10:30:00 on the 14th to 10:29:59 on the 15th is 86399 of
  // the 86400 seconds of a day, which leaves the one second shown.
  vesk::DataManager(VORNStore::recordPrefix + Repository::GAME_ID)
      .saveData(TimeManager::rewardDateKey, dateOf("10/30/0/14/6/2026"));
  driver().date("10/29/59/15/6/2026");
  openShop();
  startPick();
  EXPECT_EQ(countdown(), "Daily Reward\nWait:00:00:01");
  EXPECT_FALSE(boardEnabled());
  driver().date(today);  // the service's clock moves on with the countdown
  wait(1000);
  EXPECT_EQ(countdown(), "Daily Reward\nWait:00:00:00");
  // The countdown still stands at zero here; the next second and the opening time are given for
  // the popup to close and the board to show.
  wait(1000 + openMs);
  EXPECT_EQ(shown<WaitPopup>(), nullptr) << "the countdown's popup closed";
  EXPECT_TRUE(pickDisplay().visible());
  EXPECT_TRUE(boardEnabled()) << "exactly a day after the last prize";
  pickBox(9);
  EXPECT_EQ(storedDate(), dateOf(today));
}

TEST_F(ShopTest, OfflineGivesTheFailurePopupAndChangesNothing) {
  // A copy, not a reference, so a change to the live counters would show in the comparison.
  nlohmann::json counters = DocumentStatics::myCookieElements->playerCookieData;
  driver().network(false);
  openShop();
  nlohmann::json date = storedDate();
  startPick();
  auto* failure = shown<InfoPopup>();
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->titleText->text(), RouletteManager::failureText);
  tap(dimmedArea);
  wait(closingMs);
  EXPECT_EQ(shown<InfoPopup>(), nullptr);
  EXPECT_FALSE(pickDisplay().visible());
  EXPECT_EQ(DocumentStatics::myCookieElements->playerCookieData, counters);
  EXPECT_EQ(storedDate(), date);
  driver().network(true);
  startPick();
  EXPECT_TRUE(boardEnabled()) << "the failed pick kept the day";
}

// A hotspot's login page or an empty body is no date: the pick fails instead of counting down.
TEST_F(ShopTest, AReplyThatIsNoDateTakesTheFailurePath) {
  openShop();
  // Both replies are tried in one open shop, so the second also shows that a failed pick can be
  // followed by another.
  for (const char* reply : {"<html><form>Log in to the hotspot</form></html>", ""}) {
    SCOPED_TRACE(reply);
    driver().date(reply);
    startPick();
    auto* failure = shown<InfoPopup>();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->titleText->text(), RouletteManager::failureText);
    EXPECT_EQ(shown<WaitPopup>(), nullptr);
    tap(dimmedArea);
    wait(closingMs);
  }
  // Still the date that stands in the record before a first prize.
  EXPECT_EQ(storedDate(), dateOf("0/0/0/4/5/2000"));
}

// Date and unlock are kept together or not at all: a shop closed between the press on a box and its
// prize gives nothing and keeps the day.
TEST_F(ShopTest, ClosingTheShopBeforeThePrizeKeepsTheDay) {
  nlohmann::json counters = DocumentStatics::myCookieElements->playerCookieData;
  int level = DocumentStatics::myFreeElements;
  openShop();
  startPick();
  tap("myBoxRulette4");
  wait(300);  // the box flips and the board fades: no prize yet
  back();
  // Long enough for the prize to have come had the closing not stopped it.
  wait(prizeMs);
  EXPECT_FALSE(shopOpen());
  EXPECT_EQ(storedDate(), dateOf("0/0/0/4/5/2000"));
  EXPECT_EQ(DocumentStatics::myCookieElements->playerCookieData, counters);
  EXPECT_EQ(DocumentStatics::myFreeElements, level);
  openShop();
  EXPECT_EQ(views(host.phone, Repository::GAME_ID + "/shop"), 2);
  startPick();
  EXPECT_TRUE(boardEnabled());
}

TEST_F(ShopTest, WithEverythingUnlockedTheGiftDoesNothingAndTheShopStillCloses) {
  completeAllBut({});
  openShop();
  // The request count must stay the same: with nothing left to win the pick ends before the date
  // is asked for.
  std::size_t asked = host.phone.web.requests.size();
  tap("unlockFreeBtn");
  wait(openMs);
  EXPECT_EQ(host.phone.web.requests.size(), asked) << "no date asked for";
  EXPECT_EQ(shown<InfoPopup>(), nullptr);
  EXPECT_TRUE(tap("unlockFreeBtn")) << "the panel still takes taps";
  tap("closeBtn");
  wait(openMs);
  EXPECT_FALSE(shopOpen());
  // The static pointer must be cleared with the shop, not left pointing at a screen that is gone.
  EXPECT_EQ(IgniterStatics::myShopScreen, nullptr);
}

}  // namespace
}  // namespace brisella

namespace brisella {
namespace {

class TallShopTest : public ShopTest {
 protected:
  // tall() is static because it runs for the base class's argument, before this object is built.
  TallShopTest() : ShopTest(tall()) {}
  static sim::PlayOptions tall() {
    sim::PlayOptions options = withoutAds();
    options.width = 1080;
    options.height = 2400;
    return options;
  }
  void expectCovered(const std::string& symbol) {
    SCOPED_TRACE(symbol);
    auto* sky = driver().finder().find(symbol);
    ASSERT_NE(sky, nullptr);
    // The sky may reach past the visible area but must not fall short of it on any of the four
    // edges.
    rt::Rect seen = driver().finder().visibleArea(), at = sky->getBounds(nullptr);
    EXPECT_LE(at.x, seen.x);
    EXPECT_LE(at.y, seen.y);
    EXPECT_GE(at.right(), seen.right());
    EXPECT_GE(at.bottom(), seen.bottom());
  }
};

// Each screen of the pick is laid out for the screen afresh, also the one that comes after others.
TEST_F(TallShopTest, BothSkiesCoverATallScreen) {
  openShop();
  startPick();
  expectCovered("sky_class");
  // The night sky is checked after a box has been picked, so it is laid out when the board's own
  // sky has already been up.
  pickBox(3);
  expectCovered("nightsky_class");
}

}  // namespace
}  // namespace brisella
