/*
 * Presses the simulated phone's back key in several shell states and checks which dialog or panel
 * answers. The static Repository fields steer the routing, so the tests set them directly instead
 * of playing up to each screen. Where a quit dialog hangs tells the two kinds apart: on the stage
 * its yes ends the app, inside the controller it leads back to the title. Banner requests are
 * compared as differences, because the ad manager's counter only serves as a baseline taken just
 * before a step.
 */
#include <gtest/gtest.h>

#include "game/ads/ad_manager.hpp"
#include "game/com/data/repository.hpp"
#include "game/more_games/cross_promotion.hpp"
#include "shell_test.hpp"

namespace brisella {
namespace {

// Serves both as the symbol name to count and as the first part of the tap paths to the dialog's
// buttons.
constexpr std::string_view quitDialog = "confirmQuitScreenGame";

class BackKeyTest : public ShellTest {
 protected:
  int bannerRequests() const { return DocumentStatics::myAds->bannerRequests(); }
  // Counts through the whole display tree, so a dialog is found on the stage and in the controller
  // alike.
  int quitDialogs() { return count(stage(), quitDialog); }
};

TEST_F(BackKeyTest, TheKeyIsRoutedByTheActiveScreen) {
  enum class Dialog { None, Title, Village };
  struct Case {
    std::string state;
    bool transition = false, walking = false;
    Dialog dialog;
    std::string stateAfter;
  };
  // A dialog is expected only for the title and the village, and only with both flags false. The
  // village's dialog also moves the state to quitScreen, which is why the state afterwards is
  // listed separately.
  for (const Case& c : {
           Case{"introScreen", false, false, Dialog::Title, "introScreen"},
           Case{"villageScreen", false, false, Dialog::Village, "quitScreen"},
           Case{"introScreen", true, false, Dialog::None, "introScreen"},
           Case{"villageScreen", false, true, Dialog::None, "villageScreen"},
           Case{"quitScreen", false, false, Dialog::None, "quitScreen"},
           Case{"spa", false, false, Dialog::None, "spa"},
       }) {
    SCOPED_TRACE(c.state);
    // The title screen made at start-up stays on display for every row; only the state string
    // changes, which shows that the key follows the state and not what is drawn.
    Repository::GAME_STATE = c.state;
    Repository::transitionIsOpen = c.transition;
    Repository::isSelected = c.walking;
    back();
    EXPECT_FALSE(host.phone.exited) << "the key never leaves the app by itself";
    EXPECT_EQ(Repository::GAME_STATE, c.stateAfter);
    rt::Clip* dialog = shellQuitDialog();
    EXPECT_EQ(dialog != nullptr, c.dialog != Dialog::None);
    if (dialog) {
      EXPECT_EQ(quitEndsApp(), c.dialog == Dialog::Title);
      // The title's dialog lies on the stage over everything, the village's inside the controller.
      EXPECT_EQ(dialog->parent(),
                c.dialog == Dialog::Title ? static_cast<rt::Container*>(&stage()) : &controller());
      // Answering no removes the dialog, so the next row starts without one and its null check
      // means something.
      driver().tap(std::string(quitDialog) + "/noBtn");
      EXPECT_EQ(shellQuitDialog(), nullptr);
    }
    Repository::transitionIsOpen = Repository::isSelected = false;
  }
}

TEST_F(BackKeyTest, OnTheTitleScreenBackOpensOneQuitDialogWhoseYesEndsTheApp) {
  EXPECT_EQ(Repository::GAME_STATE, "introScreen");
  back();
  back();
  EXPECT_EQ(quitDialogs(), 1);
  // The highest child index is drawn last, so this says that nothing on the stage covers the
  // dialog.
  EXPECT_EQ(stage().getChildIndex(*shellQuitDialog()), stage().numChildren() - 1);
  int banners = bannerRequests();
  driver().tap("confirmQuitScreenGame/noBtn");
  EXPECT_EQ(quitDialogs(), 0);
  EXPECT_EQ(bannerRequests(), banners) << "the title's dialog leaves the banner alone";
  back();
  EXPECT_FALSE(host.phone.exited);
  EXPECT_TRUE(driver().hooks.avoid(*driver().finder().find("confirmQuitScreenGame/yesBtn")))
      << "the monkey keeps off the yes that ends the app";
  EXPECT_FALSE(driver().hooks.avoid(*driver().finder().find("confirmQuitScreenGame/noBtn")));
  ASSERT_TRUE(driver().tap("confirmQuitScreenGame/yesBtn").ok);
  EXPECT_TRUE(host.phone.exited);
}

TEST_F(BackKeyTest, TheVillageQuitDialogReturnsToTheTitleScreenOnce) {
  // The start-up title has to go first; otherwise the later checks could not tell a returning
  // title from the one that was there all along. No village screen is added: the state alone
  // stands for it.
  controller().destroyIntro();
  Repository::GAME_STATE = "villageScreen";
  back();
  back();
  EXPECT_EQ(quitDialogs(), 1) << "a second back does nothing while the dialog shows";
  int banners = bannerRequests();
  // The same no button is tapped with the flag set and then cleared: the first tap leaves the
  // banner count unchanged, the second raises it by one.
  Repository::panelIsOpen = true;
  driver().tap("confirmQuitScreenGame/noBtn");
  EXPECT_EQ(bannerRequests(), banners) << "the open mini-game chooser keeps the banner hidden";
  EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
  Repository::panelIsOpen = false;
  back();
  driver().tap("confirmQuitScreenGame/noBtn");
  EXPECT_EQ(bannerRequests(), banners + 1);

  back();
  // Unlike on the title, this yes only changes the screen, so the monkey may tap it.
  EXPECT_FALSE(driver().hooks.avoid(*driver().finder().find("confirmQuitScreenGame/yesBtn")));
  driver().tap("confirmQuitScreenGame/yesBtn");
  // The state switches as soon as yes is tapped, while the title screen itself is added only after
  // the leave time.
  EXPECT_EQ(Repository::GAME_STATE, "introScreen");
  back();  // while the village leaves, neither a second yes nor the back key sends it again
  EXPECT_EQ(quitDialogs(), 0);
  // The two waits bracket the arrival: 100 ms before the leave time has passed there is no title
  // yet, and 100 ms after it there must be one.
  wait(codeIgniter::leaveMs - 100);
  EXPECT_EQ(titleScreen(), nullptr);
  wait(200);
  ASSERT_NE(titleScreen(), nullptr);
  EXPECT_EQ(count(controller(), "introScreen"), 1);
  EXPECT_FALSE(host.phone.exited);
  back();
  EXPECT_TRUE(quitEndsApp()) << "the back key answers again once the title is up";
}

TEST_F(BackKeyTest, OpenPanelsCloseFirstAndBringTheBannerBack) {
  titleScreen()->dispatch("addRateScreen");
  ASSERT_NE(rateScreen(), nullptr);
  int banners = bannerRequests();
  back();
  EXPECT_EQ(rateScreen(), nullptr);
  EXPECT_EQ(shellQuitDialog(), nullptr) << "the screen under the panel is not told";
  EXPECT_EQ(bannerRequests(), banners + 1);

  // The more-games panel open on a screen other than the title closes, and its end shows the banner.
  Repository::GAME_STATE = "villageScreen";
  Repository::showMG = true;
  back();
  // Closing takes time: the flag stays true after the key and falls only when closeMs has run out,
  // so a check straight after the key must still see true.
  EXPECT_TRUE(Repository::showMG);
  wait(more_games::MoreGames::closeMs + 50);
  EXPECT_FALSE(Repository::showMG);
  EXPECT_EQ(bannerRequests(), banners + 2);
  // On the title screen the quit dialog opens above the panel instead.
  Repository::GAME_STATE = "introScreen";
  Repository::showMG = true;
  back();
  EXPECT_TRUE(quitEndsApp());
}

}  // namespace
}  // namespace brisella
