// The game on a screen wider than its art, where the village shows beside the dialogs that lie over it.

#include <gtest/gtest.h>

#include "game/com/data/repository.hpp"
#include "game/com/screens/village_screen.hpp"
#include "shell_test.hpp"

namespace brisella {
namespace {

class WideScreenTest : public ShellTest {
 protected:
  WideScreenTest() : ShellTest(withoutHouseAds(sim::PlayOptions{.width = 1920, .height = 1080})) {}
};

TEST_F(WideScreenTest, AHouseBesideTheVillageQuitDialogStartsNothingWhileItAsks) {
  wait(introScreen::loaderMs + 100);
  ASSERT_TRUE(driver().tap("playBtn").ok);
  wait(introScreen::leaveMs + 8000);  // the curtain and the first visit's sweep
  ASSERT_EQ(Repository::GAME_STATE, "villageScreen");
  back();
  ASSERT_EQ(Repository::GAME_STATE, "quitScreen");
  // The spa house stands left of the dialog's backdrop, which ends at x = -160.
  auto& panorama = controller().village()->require<rt::Clip>("container");
  auto& spa = panorama.require<rt::Clip>("spaBtn");
  panorama.setX(-300 - spa.x());
  auto tapped = driver().tap("spaBtn");
  ASSERT_TRUE(tapped.ok) << tapped.error;
  wait(villageScreen::directLeaveMs + 1000);
  EXPECT_EQ(Repository::GAME_STATE, "quitScreen") << "the house took the tap";
  ASSERT_NE(controller().village(), nullptr);
  ASSERT_TRUE(driver().tap("confirmQuitScreenGame/noBtn").ok);
  EXPECT_EQ(controller().quitDialog(), nullptr);
  ASSERT_TRUE(driver().tap("spaBtn").ok);
  wait(villageScreen::directLeaveMs + 1000);
  EXPECT_EQ(Repository::GAME_STATE, "spaScreen") << "and takes it once the dialog has gone";
}

}  // namespace
}  // namespace brisella
