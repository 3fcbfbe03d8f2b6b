/*
 * Exercises sim::Driver, which plays the game by named targets, points and text commands, against
 * a tiny stage of plain blocks instead of the real game. The fixture's button counts the taps that
 * reach it, so a test can tell a tap the driver reports from one that arrived. Later tests cover
 * path lookup, event reports, command parsing and the random player's search for dead ends.
 */
#include "support/driver.hpp"

#include <gtest/gtest.h>

#include "runtime/sound.hpp"
#include "runtime/stage.hpp"
#include "support/phone_test.hpp"
#include "support/shapes.hpp"

namespace sim {
namespace {

class DriverTest : public PhoneTest {
 protected:
  DriverTest() : PhoneTest(SimOptions{.width = 1080, .height = 2400}) {
    screen = block("screen", {-160, -240, 1040, 1760}, &stage());
    button = block("playBtn", {300, 600, 120, 120}, screen.get());
    button->addEventListener(rt::events::tap, [this](rt::Event&) { ++taps; });
  }
  Driver driver{phone, runtime, nullptr};
  std::shared_ptr<Block> screen, button;
  int taps = 0;
};

TEST_F(DriverTest, ATapGoesThroughTheOrdinaryHitTest) {
  EXPECT_TRUE(driver.tap("screen/playBtn").ok);
  // The button spans 300 to 420 across and 600 to 720 down, so this point is its centre: a path
  // and a bare point must both land there.
  EXPECT_TRUE(driver.tap("360,660").ok);
  EXPECT_EQ(taps, 2);
}

TEST_F(DriverTest, ATapOnWhatCannotBeReachedFailsAndSaysWhy) {
  // Added after the button under the same parent, the cover lies above it, and its 250 to 550 by
  // 550 to 850 encloses the button entirely.
  auto cover = block("cover", {250, 550, 300, 300}, screen.get());
  Driver::Result covered = driver.tap("playBtn");
  EXPECT_FALSE(covered.ok);
  EXPECT_NE(covered.error.find("covered by cover"), std::string::npos) << covered.error;
  cover->setVisible(false);
  button->setVisible(false);
  Driver::Result hidden = driver.tap("playBtn");
  EXPECT_NE(hidden.error.find("hidden"), std::string::npos) << hidden.error;
  button->setVisible(true);
  button->setX(5000);
  EXPECT_NE(driver.tap("playBtn").error.find("off screen"), std::string::npos);
  // The refused taps must also have delivered nothing to the button.
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(driver.tap("nothing").ok);
}

TEST_F(DriverTest, WhatLiesOutsideTheWindowItIsShownThroughCannotBeTapped) {
  // A strip: items in a holder seen through a window, one scrolled out of it.
  auto window = block("window", {100, 1000, 300, 100}, screen.get());
  auto holder = rt::make<rt::Container>();
  screen->addChild(holder);
  holder->setMask(window.get());
  auto shown = block("shownItem", {120, 1000, 100, 100}, holder.get());
  auto away = block("awayItem", {450, 1000, 100, 100}, holder.get());
  EXPECT_TRUE(driver.tap("shownItem").ok);
  EXPECT_FALSE(driver.tap("awayItem").ok);
  holder->setMask(nullptr);
  // A scroll rect draws its own corner at the holder's origin, so the holder moves to 100, 1000 to
  // keep the items in place: the shown one stays at 120 - 100 + 100 = 120.
  holder->setScrollRect(rt::Rect{100, 1000, 300, 100});
  holder->setPosition(100, 1000);
  EXPECT_TRUE(driver.tap("shownItem").ok);
  EXPECT_FALSE(driver.tap("awayItem").ok);
}

TEST_F(DriverTest, PathsPreferShownThenNearerThenTopmost) {
  // This box sits one level further down, inside the button, yet screen/box finds it: a path may
  // skip levels.
  auto deep = block("box", {0, 0, 10, 10}, button.get());
  auto hiddenNear = block("box", {0, 0, 10, 10}, screen.get());
  hiddenNear->setVisible(false);
  EXPECT_EQ(driver.finder().find("screen/box"), deep.get()) << "shown before hidden";
  hiddenNear->setVisible(true);
  EXPECT_EQ(driver.finder().find("screen/box"), hiddenNear.get()) << "then the nearer level";
  auto later = block("box", {0, 0, 10, 10}, screen.get());
  EXPECT_EQ(driver.finder().find("screen/box"), later.get()) << "then the topmost";
}

TEST_F(DriverTest, GetAndEventsReportWhatTheGameShowsAndSends) {
  phone.audio.add("buttonSound", 200);
  button->addEventListener(rt::events::tap, [](rt::Event&) { rt::Sound("buttonSound").play(); });
  ASSERT_TRUE(driver.tap("playBtn").ok);
  Driver::Result got = driver.get("playBtn");
  // The bounds come back as given to block, although the parent's rectangle starts at -160, -240:
  // that corner does not shift the children.
  EXPECT_EQ(got.data["bounds"], (nlohmann::json{300, 600, 120, 120}));
  EXPECT_EQ(got.data["shown"], true);
  Driver::Result sent = driver.events();
  EXPECT_EQ(sent.data["sounds"], (nlohmann::json{"buttonSound"}));
  EXPECT_EQ(driver.events().data["sounds"], nlohmann::json::array()) << "each event is reported once";
}

TEST_F(DriverTest, CommandLinesParseAndWaitsMoveTheClock) {
  double before = phone.nowMs();
  EXPECT_TRUE(driver.run("wait 1500").ok);
  EXPECT_EQ(phone.nowMs() - before, 1500);
  EXPECT_FALSE(driver.run("wait soon").ok);
  EXPECT_FALSE(driver.run("pinch playBtn big").ok);
  EXPECT_TRUE(driver.run("pinch playBtn 1.5 30").ok);
  EXPECT_FALSE(driver.run("fly away").ok);
}

TEST_F(DriverTest, TheMonkeyFailsWhereBackAndTheDialogsButtonsDoNotLeadHome) {
  // A small game: on its one screen the back key asks whether to leave, and the dialog's yes goes to
  // the village unless that way is broken.
  for (bool yesLeaves : {true, false}) {
    SCOPED_TRACE(yesLeaves);
    std::string state = "dressupScreen";
    std::shared_ptr<Block> dialog, village;
    driver.hooks.screenName = [&] { return state; };
    auto onBack = rt::Listener([&](rt::Event& event) {
      // This comes before the early return, so that back pressed again with the dialog open does
      // not end the app either.
      event.preventDefault();  // the key would end the app
      if (dialog || state != "dressupScreen") return;
      dialog = block("quitDialog", {0, 0, 720, 1280}, &stage());
      block("yesBtn", {300, 600, 120, 120}, dialog.get())->addEventListener(rt::events::tap, [&](rt::Event&) {
        // In the broken round the dialog stays up and state never changes, which the monkey must
        // report as a dead end.
        if (!yesLeaves) return;
        state = "villageScreen";
        village = block("villageScreen", {0, 0, 720, 1280}, &stage());
      });
    });
    stage().addEventListener(rt::events::keyDown, onBack);
    Driver::Result run = driver.monkey(Driver::homeCheckEvery);
    // The listener captures this round's locals by reference, so it must be gone before they are.
    stage().removeEventListener(rt::events::keyDown, onBack);
    EXPECT_EQ(run.ok, yesLeaves) << run.error;
    EXPECT_EQ(run.error.find("dead end") != std::string::npos, !yesLeaves) << run.error;
    EXPECT_EQ(state, yesLeaves ? "villageScreen" : "dressupScreen");
    // Both rounds share the fixture's stage; a dialog left behind would put an old yesBtn in the
    // next round's way.
    if (dialog) stage().removeChild(*dialog);
    if (village) stage().removeChild(*village);
  }
}

}  // namespace
}  // namespace sim
