// The catcher game's way in and out and its saved record: title, stage panel and field by real taps,
// coins and girls kept at once, the leave dialog.

#include <filesystem>

#include "catcher_test.hpp"
#include "game/settings.hpp"
#include "support/temp_dir.hpp"

namespace brisella {
namespace {

// Entering alone must write the record, before any stage is played. The whole object is compared,
// so an extra or missing default key fails the test as well as a wrong value.
TEST_F(CatcherTest, TheFirstVisitWritesTheRecordsDefaultsAndThePanelShowsTheFirstGirl) {
  enter();
  EXPECT_EQ(Repository::GAME_STATE, "catcherGame");
  EXPECT_EQ(saved(), (nlohmann::json{{"bestRecord", 0}, {"storedCoins", 0}, {"selectedChar", 1}}));
  // Reads off what was reported while entering, so that the list compared after the tap holds that
  // tap's page alone.
  driver().events();
  ASSERT_TRUE(tap("opening/btn_rate"));
  const std::string& store = Settings::current().sisterStore;
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // the address begins with this prefix.
  EXPECT_EQ(store.rfind("market://details?id=", 0), 0u) << store;
  EXPECT_EQ(driver().events().data["opened"], nlohmann::json::array({store}))
      << "the sister game's store page, as the build sets it";
  ASSERT_TRUE(tap("opening/btn_play"));
  frame();
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(text("ready_loading/stage_txt"), "Stage\n1");
  EXPECT_EQ(text("coin_bar/stored_coin_txt"), "0");
  // A best record of 0 is shown as no text at all, while 0 coins are shown as "0".
  EXPECT_EQ(text("coin_bar/best_record_txt"), "");
  auto& stars = panel()->require<rt::Clip>("char_select");
  // A star counts as lit when its clip stands on frame 2. Checking a lit star together with its
  // unlit neighbour pins the edge of a rating: for hp, star 5 is lit and star 6 is not.
  auto lit = [&](const char* group, int star) {
    return stars.require<rt::Clip>(group).require<rt::Clip>("star" + std::to_string(star)).currentFrame() ==
           2;
  };
  EXPECT_TRUE(lit("performance_hp", 5) && !lit("performance_hp", 6));
  EXPECT_TRUE(lit("performance_power", 3) && !lit("performance_power", 4));
  EXPECT_TRUE(lit("performance_speed", 2) && !lit("performance_speed", 3));
  EXPECT_TRUE(panel()->require<rt::Clip>("btn_play").visible());
  EXPECT_FALSE(panel()->require<rt::Clip>("btn_unlock").visible());
}

TEST_F(CatcherTest, BrowsingWrapsAndALockedGirlShowsHerPriceOnly) {
  enter();
  tap("opening/btn_play");
  frame();
  press("btn_chooseleft");
  EXPECT_EQ(panel()->currentChar, 3);
  EXPECT_EQ(text("btn_unlock/cost_txt"), "7000");
  EXPECT_FALSE(panel()->require<rt::Clip>("btn_play").visible());
  // From girl 3 the first press wraps round to 1 and the second reaches 2.
  press("btn_chooseright");
  press("btn_chooseright");
  EXPECT_EQ(panel()->currentChar, 2);
  EXPECT_EQ(text("btn_unlock/cost_txt"), "5000");
  press("btn_unlock");
  EXPECT_TRUE(panel()->require<rt::Clip>("not_enough").visible()) << "too few coins: only the message";
  EXPECT_EQ(saved()["storedCoins"], 0);
  press("btn_chooseright");
  EXPECT_FALSE(panel()->require<rt::Clip>("not_enough").visible());
}

// A girl bought for exactly her price is hers at once, on disk: what a killed app leaves behind is the
// data folder as it stands, and a new start on a copy of it finds her bought.
TEST(CatcherKill, AGirlBoughtForExactlyHerPriceIsStillOwnedAfterAKillAndARestart) {
  sim::TempDir played("brisella-catcher"), killed("brisella-catcher-killed");
  // The fixture drives a single host, and this test needs two in turn, so the controller is looked
  // up in the host given. It returns a reference, hence the throw when no main clip is found.
  auto controllerOf = [](sim::GameHost& host) -> codeIgniter& {
    for (const auto& child : host.runtime->stage().children())
      if (auto* document = dynamic_cast<DocumentClass*>(child.get())) return *document->myCodeIgniter;
    throw std::logic_error("no main clip");
  };
  auto tap = [](sim::GameHost& host, const std::string& target, bool press = false) {
    auto result = press ? host.driver->press(target) : host.driver->tap(target);
    if (press) host.driver->release();
    EXPECT_TRUE(result.ok) << target << ": " << result.error;
  };
  {
    sim::GameHost host({.dataDir = played.path()});
    host.driver->wait(100);
    // Written before the game is created, so that the visit starts with exactly the 5000 coins
    // that girl 2 costs: 5000 - 5000 leaves the 0 checked after the restart.
    rt::records::write(catcherScreen::recordName,
                       {{"storedCoins", 5000}, {"bestRecord", 2}, {"selectedChar", 1}});
    controllerOf(host).destroyIntro();
    controllerOf(host).addCatcherGame();
    host.driver->wait(CatcherTest::arrivalMs);
    tap(host, "opening/btn_play");
    host.driver->wait(CatcherTest::frameMs);
    tap(host, "btn_chooseright", true);
    tap(host, "btn_unlock", true);
    tap(host, "ready_loading/btn_play");
    host.driver->wait(CatcherTest::frameMs);
    // The copy is taken while the host is still alive, so nothing written during its shutdown can
    // reach the copied folder.
    std::filesystem::copy(
        played.path(), killed.path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  sim::GameHost again({.dataDir = killed.path()});
  again.driver->wait(100);
  // Read before the game is entered again, so the values come from the copied folder and not from
  // anything the new visit writes.
  auto record = rt::records::read(catcherScreen::recordName);
  EXPECT_EQ(record["storedCoins"], 0);
  EXPECT_EQ(record["char2Unlocked"], true);
  EXPECT_EQ(record["selectedChar"], 2);
  controllerOf(again).destroyIntro();
  controllerOf(again).addCatcherGame();
  again.driver->wait(CatcherTest::arrivalMs);
  tap(again, "opening/btn_play");
  again.driver->wait(CatcherTest::frameMs);
  auto* panel = catcherGame::myGameScreen->child<ready_loading_1563>("ready_loading");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->currentChar, 2) << "the panel opens on the girl played last";
  EXPECT_TRUE(panel->require<rt::Clip>("btn_play").visible());
  EXPECT_FALSE(panel->require<rt::Clip>("btn_unlock").visible());
}

TEST_F(CatcherTest, TheLeaveDialogAsksAndYesReturnsToTheVillage) {
  enter();
  back();
  auto& dialog = root().require<rt::Clip>("confirmationScreen");
  EXPECT_TRUE(dialog.visible());
  // The back key must not toggle the dialog: only its buttons are used to answer it here.
  back();
  EXPECT_TRUE(dialog.visible()) << "a second press leaves it shown";
  ASSERT_TRUE(tap("confirmationScreen/noBtn"));
  EXPECT_FALSE(dialog.visible());
  startStage();
  ASSERT_TRUE(tap("menuBtn/backBtn"));
  EXPECT_TRUE(dialog.visible()) << "the field's menu asks too";
  ASSERT_TRUE(tap("confirmationScreen/yesBtn"));
  // A back press while the leave is already running must not stop it; the game still has to be
  // gone after the wait.
  back();
  wait(catcherGame::leaveMs + 100);
  EXPECT_EQ(catcherGame::myGameScreen, nullptr);
  EXPECT_EQ(controller().myCatcherGameScreen, nullptr);
  EXPECT_NE(villageUp(), nullptr);
}

// Both menus, the root's and the field's, open the shop over the game; closing it returns to the game.
TEST_F(CatcherTest, BothMenusOpenTheShopAboveTheGame) {
  // The order matters: the first pass leaves a game up at its title, which the second pass removes
  // and creates again before it starts a stage. Both passes tap the same path, and the state of
  // the game decides which menu answers.
  for (bool inField : {false, true}) {
    SCOPED_TRACE(inField ? "the field's menu" : "the root's menu");
    if (!inField) enter();
    if (inField) {
      destroyAndEnterAgain();
      startStage();
    }
    ASSERT_TRUE(tap("menuBtn/menuBtn"));
    wait(1000);
    ASSERT_TRUE(tap("menuBtn/shopBtn"));
    wait(1000);
    EXPECT_TRUE(shopOpen());
    // With the shop on top, the back key closes the shop and leaves the game itself standing.
    back();
    wait(1000);
    EXPECT_FALSE(shopOpen());
    EXPECT_NE(catcherGame::myGameScreen, nullptr);
  }
}

}  // namespace
}  // namespace brisella
