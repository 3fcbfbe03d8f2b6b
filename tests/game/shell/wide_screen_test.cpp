// The game on a screen wider than its art, where what lies behind a dialog shows beside it.

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "game/com/data/repository.hpp"
#include "game/com/screens/photo_screen.hpp"
#include "game/com/screens/village_screen.hpp"
#include "runtime/runtime.hpp"
#include "shell_test.hpp"

namespace brisella {
namespace {

class WideScreenTest : public ShellTest {
 public:
  // For the table's steps.
  using ShellTest::controller;
  using ShellTest::driver;
  using ShellTest::wait;

  WideScreenTest() : ShellTest(withoutHouseAds(sim::PlayOptions{.width = 1920, .height = 1080})) {}

  void toVillage() {
    wait(introScreen::loaderMs + 100);
    ASSERT_TRUE(driver().tap("playBtn").ok);
    wait(introScreen::leaveMs + 8000);  // the curtain and the first visit's sweep
    ASSERT_EQ(Repository::GAME_STATE, "villageScreen");
  }

  rt::Clip& villagePart(const char* name) { return villageUp()->require<rt::Clip>(name); }
  rt::Clip& photoPart(const char* name) {
    for (const auto& child : controller().children())
      if (auto* photo = dynamic_cast<photoScreen*>(child.get())) return photo->require<rt::Clip>(name);
    throw std::logic_error("no photo studio");
  }

  static rt::Point centre(const rt::DisplayObject& object) {
    rt::Rect b = object.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void tapAt(rt::Point p) { ASSERT_TRUE(driver().tap(std::to_string(p.x) + "," + std::to_string(p.y)).ok); }
};

// A control that stands beside a dialog's drawn dimmer: how the dialog comes, the control, whether it
// answered a tap, and the dialog's no button.
struct Beside {
  const char* where;
  std::function<void(WideScreenTest&)> open;  // from the village; ends on the screen that asks
  std::function<rt::DisplayObject&(WideScreenTest&)> control;
  std::function<bool(WideScreenTest&)> answered;
  const char* noButton;
};

void PrintTo(const Beside& row, std::ostream* out) {
  *out << row.where;
}

class DialogBackdropTest : public WideScreenTest, public ::testing::WithParamInterface<Beside> {};

// The dimmers of the dialogs' art reach from x = -160 to 880; the visible area reaches far past them.
constexpr double dimmerLeft = -160, dimmerRight = 880;

TEST_P(DialogBackdropTest, AControlBesideTheDialogTakesNoTapUntilTheDialogHasGone) {
  const Beside& row = GetParam();
  toVillage();
  row.open(*this);
  back();
  ASSERT_EQ(Repository::GAME_STATE, "quitScreen");
  rt::Point at = centre(row.control(*this));
  ASSERT_TRUE(at.x < dimmerLeft || at.x > dimmerRight) << "the control lies under the drawn dimmer";
  tapAt(at);
  wait(villageScreen::directLeaveMs + 1000);
  EXPECT_FALSE(row.answered(*this)) << "the control took the tap";
  EXPECT_EQ(Repository::GAME_STATE, "quitScreen");
  ASSERT_TRUE(driver().tap(row.noButton).ok);
  tapAt(at);
  wait(villageScreen::directLeaveMs + 1000);
  EXPECT_TRUE(row.answered(*this)) << "and takes it once the dialog has gone";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogBackdropTest,
    ::testing::Values(Beside{"village", [](WideScreenTest&) {},
                             [](WideScreenTest& t) -> rt::DisplayObject& {
                               // The spa house moved left of the dimmer.
                               auto& panorama = t.villagePart("container");
                               auto& spa = panorama.require<rt::Clip>("spaBtn");
                               panorama.setX(dimmerLeft - 140 - spa.x());
                               return spa;
                             },
                             [](WideScreenTest&) { return Repository::GAME_STATE == "spaScreen"; },
                             "confirmQuitScreenGame/noBtn"},
                      Beside{"photo",
                             [](WideScreenTest& t) {
                               t.controller().addPhotoScreen();
                               t.controller().destroyVillage();
                               t.wait(photoScreen::leaveMs);
                               ASSERT_TRUE(t.driver().tap("tutorialScreen").ok);
                             },
                             [](WideScreenTest& t) -> rt::DisplayObject& {
                               return t.photoPart("menuBtn").require<rt::Clip>("menuBtn");
                             },
                             // The menu opens over its backdrop.
                             [](WideScreenTest& t) {
                               return t.photoPart("menuBtn").require<rt::Clip>("myBg").visible();
                             },
                             "confirmQuitScreen/noBtn"}),
    [](const ::testing::TestParamInfo<Beside>& info) { return std::string(info.param.where); });

}  // namespace
}  // namespace brisella
