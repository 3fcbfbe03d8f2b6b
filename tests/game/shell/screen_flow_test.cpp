/*
 * Follows the title screen from start-up to its departure, by taps and the back key on the running
 * game. The main concern is that leaving happens once, even when a second input arrives during the
 * leave animation; the controller's garbage requests serve as the measure, since a removal makes
 * two.
 */
#include <gtest/gtest.h>

#include "game/com/data/repository.hpp"
#include "shell_test.hpp"

namespace brisella {
namespace {

class ScreenFlowTest : public ShellTest {};

TEST_F(ScreenFlowTest, TheTitleScreenIsUpFirstAndTakesTapsThroughTheSparkleLayer) {
  ASSERT_NE(titleScreen(), nullptr);
  EXPECT_EQ(Repository::GAME_STATE, "introScreen");
  // Index 0 is the bottom of the display order, so the tap below has to get through the layer
  // above it.
  EXPECT_EQ(document().getChildIndex(controller()), 0) << "the sparkle layer lies above the controller";
  wait(introScreen::loaderMs);
  EXPECT_TRUE(driver().tap("introScreen/soundBtn").ok);
  EXPECT_DOUBLE_EQ(Repository::FX_VOLUME, 0);
}

TEST_F(ScreenFlowTest, TheTitleScreenLeavesOnceWhateverFollowsThePlayTap) {
  // The first pass ends with the title gone, so the second one has to bring it back before it can
  // start.
  for (const char* second : {"tap", "back"}) {
    SCOPED_TRACE(second);
    if (!titleScreen()) {
      // Back to the title the way a player comes: the village's arrival ends the curtain's cover.
      Repository::GAME_STATE = "villageScreen";
      Repository::transitionIsOpen = false;
      back();
      auto r = driver().tap("confirmQuitScreenGame/yesBtn");
      ASSERT_TRUE(r.ok) << r.error;
      wait(codeIgniter::leaveMs + 100);
    }
    ASSERT_NE(titleScreen(), nullptr);
    wait(6000);  // past the loader
    // The counter keeps running over both passes and the trip back, so only the difference from
    // here counts.
    int collected = controller().garbageRequests();
    ASSERT_TRUE(driver().tap("introScreen/playBtn").ok);
    if (std::string(second) == "tap") {
      // The result is left unchecked, because a screen that is leaving may refuse the tap; what
      // matters is that it is not removed twice.
      driver().tap("introScreen/playBtn");
    } else {
      back();
      EXPECT_EQ(shellQuitDialog(), nullptr) << "the back key waits while the screen leaves";
    }
    wait(introScreen::leaveMs + 100);
    EXPECT_EQ(titleScreen(), nullptr);
    EXPECT_EQ(controller().garbageRequests(), collected + 2) << "removed once";
    EXPECT_EQ(count(controller(), introScreen::symbol), 0);
  }
}

}  // namespace
}  // namespace brisella
