/*
 * Checks the memory game from the dealing of its cards to the daily award at its end. Two plain
 * tests call the dealing functions directly; the others run on the MemoryTest fixture, which opens
 * the game on a simulated phone, finds the pairs from the cards' symbols and plays by taps and
 * waits. Time passes through those waits, so a check holds for the moment its wait has reached.
 * Tests share the static Repository and DocumentStatics state with the game, which is why counters
 * are read first and compared as differences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/ads/ad_manager.hpp"
#include "game/com/screens/village_screen.hpp"
#include "game/igniter_statics.hpp"
#include "memory_test.hpp"
#include "runtime/text.hpp"

namespace brisella {
namespace {

TEST(MemoryDeal, EveryPictureOfALevelLiesTwiceAndTheLevelsAreDistinct) {
  sim::SimPhone phone;
  rt::Runtime runtime(phone);
  for (int pairs : {3, 6, 8}) {
    for (int run = 0; run < 20; ++run) {
      auto dealt = memoryGame::deal(pairs);
      ASSERT_EQ(dealt.size(), static_cast<std::size_t>(2 * pairs));
      std::set<int> designs(dealt.begin(), dealt.end());
      // The set drops repeats, so the three checks work together: for 3 pairs there are 6 cards, 3
      // different designs, and each design is found twice, which rules out a picture lying four
      // times.
      EXPECT_EQ(designs.size(), static_cast<std::size_t>(pairs));
      for (int design : designs) {
        EXPECT_GE(design, 1);
        EXPECT_LE(design, Repository::shapesLevels);
        EXPECT_EQ(std::count(dealt.begin(), dealt.end(), design), 2);
      }
    }
  }
}

// The grid fills column by column from the right, each column from its bottom row up.
TEST(MemoryDeal, CardsFillTheGridFromTheRightColumnUp) {
  struct Case {
    int index, columns, rows, column, row;
  };
  // With 2 columns of 3 rows, index 0 is the bottom right place (1, 2), index 2 the top of that
  // column, and index 3 starts the next column to the left at (0, 2). On the 4 by 4 grid index 4
  // is the first card past a full column, hence column 2, row 3.
  for (Case c : {Case{0, 2, 3, 1, 2}, Case{2, 2, 3, 1, 0}, Case{3, 2, 3, 0, 2}, Case{5, 2, 3, 0, 0},
                 Case{4, 4, 4, 2, 3}, Case{15, 4, 4, 0, 0}}) {
    auto [column, row] = memoryGame::gridPlace(c.index, c.columns, c.rows);
    EXPECT_EQ(column, c.column) << c.index;
    EXPECT_EQ(row, c.row) << c.index;
  }
}

TEST_F(MemoryTest, TheTutorialShowsOncePerRunOverTheDealtCards) {
  enter(true);
  EXPECT_EQ(Repository::GAME_STATE, "memoryGame");
  EXPECT_FALSE(Repository::SHOP_STATE);
  EXPECT_EQ(host.phone.tracker.views().back(), Repository::GAME_ID + "/mini-game_memory");
  ASSERT_EQ(cards().size(), 6U);
  auto& screen = *game()->myMemoryScreen;
  // The cards are added when a level is dealt, so their depth has to be checked: they must stay
  // beneath this button.
  int under = screen.getChildIndex(piece("moreGamesBtn"));
  for (rt::Clip* card : cards()) {
    EXPECT_EQ(card->currentFrame(), memoryGame::faceDown);
    EXPECT_LT(screen.getChildIndex(*card), under);
  }
  EXPECT_TRUE(piece("tutorial").visible());
  // Taps through the driver itself, because the fixture's tap would report the expected refusal as
  // a failure.
  EXPECT_FALSE(driver().tap("card1").ok) << "the tutorial lies over the cards";
  int banners = DocumentStatics::myAds->bannerRequests();
  tap("tutorial/startBtn");
  EXPECT_FALSE(piece("tutorial").visible());
  EXPECT_EQ(DocumentStatics::myAds->bannerRequests(), banners + 1);

  tap("menuBtn/backBtn");
  tap("myConfirmScreen/yesBtn");
  wait(memoryGame::leaveMs + 200);
  EXPECT_EQ(game(), nullptr);
  EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
  controller().destroyVillage();
  // Opened without enter(), which would set the tutorial flag itself; here the flag must stay as
  // the first game left it.
  controller().addMemoryGame();
  wait(arrivalMs);
  EXPECT_FALSE(piece("tutorial").visible());
}

// The whole road: the village's mini-game house, its chooser, and the game behind the curtain.
TEST_F(MemoryTest, TheVillagesChooserLeadsIntoTheGameAndTheGameBackToTheVillage) {
  controller().destroyIntro();
  controller().addVillage();
  wait(6000);  // the curtain opens and the first visit's sweep ends
  auto& panorama = villageUp()->require<rt::Clip>("container");
  // Slides the panorama so that the house comes to x 360, as far as the limits allow: a button at
  // 900 asks for -540. The house has to be on the stage before it can be tapped.
  panorama.setX(std::clamp(360 - panorama.require<rt::Clip>("miniGameBtn").x(),
                           villageScreen::panoramaLeftmost, villageScreen::panoramaRightmost));
  ASSERT_TRUE(tap("miniGameBtn"));
  wait(villageScreen::walkSeconds * 1000 + 500);
  ASSERT_TRUE(tap("memoryGameBtn"));
  wait(villageScreen::leaveAfterArrivalMs + arrivalMs);
  ASSERT_NE(game(), nullptr);
  EXPECT_EQ(villageUp(), nullptr);
  EXPECT_EQ(cards().size(), 6U);
  back();
  tap("myConfirmScreen/yesBtn");
  wait(memoryGame::leaveMs + 200);
  EXPECT_EQ(game(), nullptr);
  EXPECT_NE(villageUp(), nullptr);
}

TEST_F(MemoryTest, ALoneCardTurnsBackAndTwoUnlikeCardsHoldEveryTapForHalfASecond) {
  enter();
  auto found = pairs();
  // pairs() gives one entry for each picture, so the first cards of three entries are three
  // different pictures and no two of them match.
  std::size_t a = found[0].first, b = found[1].first, c = found[2].first;
  const auto dealt = cards();
  tapCard(a);
  EXPECT_EQ(dealt[a]->currentFrame(), memoryGame::faceUp);
  // The same card twice is not a pair, although its picture equals itself; the count below must
  // stay at 0.
  tapCard(a);
  EXPECT_EQ(dealt[a]->currentFrame(), memoryGame::faceDown);
  EXPECT_EQ(game()->myMemoryScreen->require<rt::TextField>("elemNumber").text(), "0/3");

  tapCard(a);
  tapCard(b);
  EXPECT_EQ(dealt[b]->currentFrame(), memoryGame::faceUp);
  // This comes 200 ms after the second card, inside the hold. The tap itself must succeed, so it
  // is the game that ignores it, unlike a found card, which the driver cannot tap at all.
  tapCard(c);
  EXPECT_EQ(dealt[c]->currentFrame(), memoryGame::faceDown) << "no card takes a tap meanwhile";
  wait(memoryGame::mismatchMs + 100);
  for (rt::Clip* card : dealt) EXPECT_EQ(card->currentFrame(), memoryGame::faceDown);
  tapCard(c);
  EXPECT_EQ(dealt[c]->currentFrame(), memoryGame::faceUp) << "and afterwards they do again";
  // The five are a up, a down, a up, b up and the last c up. Neither the ignored tap nor the two
  // cards turning back by themselves add a sound.
  EXPECT_EQ(plays("flipCardMp3"), 5) << "a card turns with a sound, one held back does not";
}

// A pair stays out of play while a mismatch turns the others back; the count and the bar move once per
// pair.
TEST_F(MemoryTest, APairCountsOnceMovesTheBarAndLeavesPlay) {
  enter();
  auto found = pairs();
  auto& mask = piece("loadingBar").require<rt::Clip>("mask");
  auto& counter = game()->myMemoryScreen->require<rt::TextField>("elemNumber");
  EXPECT_EQ(counter.text(), "0/3");
  EXPECT_EQ(mask.x(), memoryGame::maskStartX);
  // A third of the width, as the first level has three pairs. It is taken before any match, so
  // later positions are measured from the start.
  double step = mask.width() / 3;

  tapCard(found[0].first);
  tapCard(found[0].second);
  EXPECT_EQ(counter.text(), "1/3");
  // One pair plays the sound twice.
  EXPECT_EQ(plays("okMp3"), 2);
  // Two unlike cards at once, while the pair still waits to shrink.
  tapCard(found[1].first);
  tapCard(found[2].first);
  wait(memoryGame::mismatchMs + 100);
  rt::Clip& matched = *cards()[found[0].first];
  EXPECT_EQ(matched.currentFrame(), memoryGame::faceUp);
  EXPECT_FALSE(matched.mouseEnabled()) << "out of play while the others turn back";
  // Indices count from 0 and card names from 1, so index 0 is "card1".
  EXPECT_FALSE(driver().tap("card" + std::to_string(found[0].first + 1)).ok) << "a found pair takes no tap";
  wait(pairDoneMs);
  EXPECT_NEAR(mask.x(), memoryGame::maskStartX + step, 0.5);
  EXPECT_EQ(matched.scaleX(), 0);
  EXPECT_GE(count(*game(), "StarOn"), 2) << "a burst where each card went";

  // Starts at 1 because the first pair is already gone. No wait for the shrink separates the two
  // pairs, so their animations overlap and the bar must still gain both steps.
  for (std::size_t i = 1; i < found.size(); ++i) {
    tapCard(found[i].first);
    tapCard(found[i].second);
  }
  EXPECT_EQ(counter.text(), "3/3");
  wait(pairDoneMs);
  EXPECT_NEAR(mask.x(), memoryGame::maskStartX + 3 * step, 0.5);
}

TEST_F(MemoryTest, TheLevelsDealSixTwelveAndSixteenCardsBehindTheirPanels) {
  enter();
  // Winning two levels leaves the third one dealt for the checks after the loop.
  for (int level = 1; level <= 2; ++level) {
    SCOPED_TRACE(level);
    winLevel();
    EXPECT_TRUE(piece("myWinPanel").visible());
    EXPECT_EQ(piece("myWinPanel").require<rt::Clip>("panel").currentFrame(), level);
    EXPECT_EQ(piece("myWinPanel").require<rt::Clip>("startBtn").currentFrame(), level);
    EXPECT_FALSE(Repository::showBanner);
    tap("myWinPanel/startBtn");
    EXPECT_FALSE(piece("myWinPanel").visible());
    EXPECT_TRUE(Repository::showBanner);
  }
  EXPECT_EQ(cards().size(), 16U);
  std::set<int> designs;
  for (rt::Clip* card : cards()) designs.insert(design(*card));
  EXPECT_EQ(designs.size(), 8U);
  // Every card lies on the level's grid, one to a place.
  std::set<std::pair<double, double>> places;
  // Two cards on one place would merge in the set and leave fewer than 16.
  for (rt::Clip* card : cards()) places.insert({card->x(), card->y()});
  EXPECT_EQ(places.size(), 16U);
  EXPECT_TRUE(places.count({Repository::memoryPozX3.back(), Repository::memoryPozY3.back()}));
  std::vector<std::string> levels;
  for (const auto& entry : host.phone.tracker.entries)
    if (entry.category == "Minigame_memory: ") levels.push_back(entry.action);
  // Moving on to a level is reported, the opening level is not.
  EXPECT_EQ(levels, (std::vector<std::string>{"Level 2", "Level 3"}));
}

// The end of a level stops the cards, not the menu that the player is opening at that moment.
TEST_F(MemoryTest, AMenuOpenedAsALevelEndsOpensAllTheWay) {
  enter();
  // winLevel() is no use here, since it waits until the level has ended and the menu must be
  // opened just before that.
  for (auto [a, b] : pairs()) {
    tapCard(a);
    tapCard(b);
  }
  // Uses the game's own levelEndMs, not the fixture's longer one, and stops 300 ms early so that
  // the menu is still opening when the level ends.
  wait(pairDoneMs + memoryGame::levelEndMs - 300);
  tap("menuBtn/menuBtn");
  wait(1500);
  ASSERT_TRUE(piece("myWinPanel").visible());
  auto& menu = piece("menuBtn");
  // Full alpha shows that the opening ran to its end and was not frozen halfway.
  EXPECT_EQ(menu.require<rt::Clip>("photoBtn").alpha(), 1);
  EXPECT_EQ(menu.require<rt::Clip>("myBg").alpha(), 1);
}

// One award a day, judged on the game's own date: the daily pick-a-box and the catcher game keep theirs.
TEST_F(MemoryTest, TheLastLevelGivesOneItemADayOnTheGamesOwnDate) {
  driver().date("10/30/0/14/5/2027");
  enter();
  int total = counterTotal();
  int level = DocumentStatics::myFreeElements;
  winGame();
  ASSERT_NE(prizePopup(), nullptr) << "the first award of the game is given";
  EXPECT_TRUE(Repository::popupOpen);
  EXPECT_EQ(counterTotal(), total + 1);
  // The symbol's name is the element's key followed by a number, so cutting off the key leaves the
  // number that the counter must now hold: "wing4" with the key "wing" gives 4.
  EXPECT_EQ(DocumentStatics::myCookieElements->counter(Repository::myElement),
            std::stoi(Repository::symbolName.substr(Repository::myElement.size())));
  EXPECT_EQ(DocumentStatics::myFreeElements, level + 1);
  EXPECT_EQ(host.phone.tracker.entries.back().action, std::to_string(level + 1));
  EXPECT_EQ(storedDate(memoStore)["day"], 14) << "stored while the prize shows";
  EXPECT_EQ(storedDate(catcherStore)["year"], 2000);
  EXPECT_FALSE(host.phone.store.read("VORN_STORE_air.com.vornmedia.brisella").has_value());

  tap("ContainerPopupMc2");
  EXPECT_FALSE(Repository::popupOpen);
  wait(memoryGame::leaveMs + 200);
  EXPECT_EQ(Repository::GAME_STATE, "villageScreen");

  // Again that day, a minute short of a day later: the final panel and nothing more.
  for (const char* date : {"18/0/0/14/5/2027", "10/29/0/15/5/2027"}) {
    // The replies run hour, minute, second, day, month, year. The second one is 23 hours 59
    // minutes after the award and already on the next calendar day, so what counts is the time
    // gone by, not the change of day.
    SCOPED_TRACE(date);
    driver().date(date);
    controller().destroyVillage();
    controller().addMemoryGame();
    wait(arrivalMs);
    winGame();
    EXPECT_EQ(prizePopup(), nullptr);
    EXPECT_EQ(piece("myWinPanel").require<rt::Clip>("panel").currentFrame(), 3);
    EXPECT_EQ(counterTotal(), total + 1);
    tap("myWinPanel/startBtn");
    wait(memoryGame::leaveMs + 200);
  }

  // A whole day after: the next award.
  driver().date("10/30/0/15/5/2027");
  controller().destroyVillage();
  controller().addMemoryGame();
  wait(arrivalMs);
  winGame();
  // Exactly 24 hours are enough. It also shows that the refused attempts stored no date, or this
  // one would come a minute after the last.
  EXPECT_NE(prizePopup(), nullptr);
  EXPECT_EQ(counterTotal(), total + 2);
  EXPECT_EQ(storedDate(memoStore)["day"], 15);
}

// No date, or no proper one, ends the attempt in the final panel and changes nothing.
TEST_F(MemoryTest, WithoutADateTheFinalPanelShowsAndNothingIsStored) {
  struct Case {
    const char* name;
    bool online;
    const char* reply;
  };
  // The offline case has a proper reply, so the missing network alone must stop the award; the
  // others are online with a reply that cannot be read as six numbers.
  for (Case c :
       {Case{"offline", false, "10/30/0/14/5/2027"}, Case{"login page", true, "<html>Sign in</html>"},
        Case{"empty", true, ""}, Case{"five numbers", true, "10/30/0/14/5"}}) {
    SCOPED_TRACE(c.name);
    driver().date(c.reply);
    enter();
    int total = counterTotal();
    // May be a null value when nothing is stored yet; the comparison after the game covers that
    // too.
    nlohmann::json before = storedDate(memoStore);
    driver().network(c.online);
    winGame();
    EXPECT_EQ(prizePopup(), nullptr);
    EXPECT_TRUE(piece("myWinPanel").visible());
    EXPECT_EQ(piece("myWinPanel").require<rt::Clip>("startBtn").currentFrame(), 3);
    EXPECT_EQ(counterTotal(), total);
    EXPECT_EQ(storedDate(memoStore), before);
    driver().network(true);
    tap("myWinPanel/startBtn");
    wait(memoryGame::leaveMs + 200);
    EXPECT_EQ(game(), nullptr);
    controller().destroyVillage();
    // The next round's enter() begins by destroying the intro, so it has to be there again.
    controller().addIntroScreen();
  }
}

TEST_F(MemoryTest, WithEverythingUnlockedNoDateIsAskedAndTheGameEnds) {
  auto& cookie = *DocumentStatics::myCookieElements;
  for (const auto& key : cookie.myElements) {
    // Climbs from the present count to the last symbol that follows without a gap: with symbols up
    // to 5 and a count of 2 it tries 3, 4 and 5, finds no 6 and saves 5.
    int n = cookie.counter(key);
    while (rt::Runtime::current().library().has(key + std::to_string(n + 1))) ++n;
    cookie.saveData(key, n);
  }
  enter();
  // Counted before play, so that requests made earlier do not matter.
  int asked = dateRequests();
  winGame();
  EXPECT_EQ(dateRequests(), asked);
  EXPECT_TRUE(piece("myWinPanel").visible());
  tap("myWinPanel/startBtn");
  wait(memoryGame::leaveMs + 200);
  EXPECT_EQ(Repository::GAME_STATE, "villageScreen");

  // The next game allows the banner again, though the last one ended on its final panel.
  controller().destroyVillage();
  controller().addMemoryGame();
  wait(arrivalMs);
  back();
  // Read with the dialog already open, so the one added request belongs to closing it.
  int banners = DocumentStatics::myAds->bannerRequests();
  tap("myConfirmScreen/noBtn");
  EXPECT_EQ(DocumentStatics::myAds->bannerRequests(), banners + 1);
}

TEST_F(MemoryTest, TheBackKeyAsksBeforeLeavingAndLeavesAtOnceWhileThePrizeShows) {
  enter();
  back();
  EXPECT_TRUE(piece("myConfirmScreen").visible());
  tap("myConfirmScreen/noBtn");
  EXPECT_FALSE(piece("myConfirmScreen").visible());
  EXPECT_EQ(Repository::GAME_STATE, "memoryGame");

  winGame();
  // Without the prize the back key would ask first, and the checks below would test another road.
  ASSERT_TRUE(Repository::popupOpen);
  back();
  wait(memoryGame::leaveMs + 200);
  EXPECT_EQ(game(), nullptr);
  EXPECT_FALSE(Repository::popupOpen);
  EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
}

// A reply that comes after the player has left the game unlocks nothing.
TEST_F(MemoryTest, AReplyAfterTheGameHasGoneChangesNothing) {
  // Set before the game asks for the date, so that its reply is still on the way when the player
  // leaves.
  host.phone.web.latencyMs = 5000;
  enter();
  int total = counterTotal();
  nlohmann::json before = storedDate(memoStore);
  winGame();
  tap("menuBtn/backBtn");
  tap("myConfirmScreen/yesBtn");
  // Waits out the whole delay as well as the leaving, so the reply has come by the time of the
  // checks.
  wait(memoryGame::leaveMs + 5000);
  EXPECT_EQ(game(), nullptr);
  EXPECT_EQ(counterTotal(), total);
  EXPECT_EQ(storedDate(memoStore), before);
  EXPECT_FALSE(Repository::popupOpen);
}

}  // namespace
}  // namespace brisella
