#include "dressup_test.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/tween.hpp"

namespace brisella {
namespace {

struct ModeCase {
  std::string mode;
  int bgFrame;
  std::string bar, hiddenBar, view;
  double x, y, scale;
  bool bobs;
};

class StudioModeTest : public DressupTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(StudioModeTest, ArrivalShowsTheModesRoomBarAndCharacter) {
  const ModeCase& mode = GetParam();
  enter(mode.mode, 2);
  EXPECT_EQ(Repository::GAME_STATE, "dressupScreen");
  EXPECT_EQ(piece("bg").currentFrame(), mode.bgFrame);
  EXPECT_TRUE(piece(mode.bar).visible());
  EXPECT_FALSE(piece(mode.hiddenBar).visible());
  EXPECT_FALSE(piece("bgSlider").visible());
  EXPECT_FALSE(piece("suport").visible());
  EXPECT_FALSE(piece("pers1").visible());
  EXPECT_TRUE(piece("pers2").visible());
  EXPECT_FALSE(piece("pers3").visible());
  EXPECT_EQ(host.phone.tracker.views().back(), Repository::GAME_ID + mode.view);
  // Character 2 on a first run wears her own dress (dress-up) or her own eyes and hair (make-up).
  EXPECT_TRUE(wearing(mode.mode == "makeup" ? "eyeB1" : "dress2"));
  EXPECT_EQ(pers().x(), mode.x);
  EXPECT_EQ(pers().scaleX(), mode.scale);
  // The arrival waited 3 s: the bob is on its way down from its top, 50 above home, at 4 s.
  double top = pers().y();
  wait(1000);
  if (mode.bobs) {
    EXPECT_NEAR(pers().y(), mode.y, 1);
    wait(2000);
    EXPECT_NEAR(pers().y(), mode.y - 50, 1);
    EXPECT_LT(top, mode.y);
  } else {
    EXPECT_EQ(pers().y(), mode.y);
    EXPECT_EQ(top, mode.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, StudioModeTest,
                         ::testing::Values(ModeCase{"dressup", 2, "dressupButtons", "makeupButtons",
                                                    "/dressup", -54, 315, 0.4, true},
                                           ModeCase{"makeup", 1, "makeupButtons", "dressupButtons", "/makeup",
                                                    -410, 370, 1, false}));

TEST_F(DressupTest, ItemsAboveTheCounterArePadlockedAndOpenTheShop) {
  struct Case {
    int counter;
    bool sixLocked;
  };
  enter("dressup");
  int shopRequests = 0;
  screen()->addEventListener("addShopScreen", [&](rt::Event&) { ++shopRequests; });
  for (Case c : {Case{5, true}, Case{6, false}}) {
    SCOPED_TRACE(c.counter);
    // The counter is read as the strip is built: a second tap on the category builds it anew.
    setCounter("top", c.counter);
    open("top");
    EXPECT_EQ(count(piece("mySlider"), "lacatMc"), 7 - c.counter);
    auto* six = dynamic_cast<rt::Container*>(driver().finder().find("mySlider/top6"));
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(count(*six, "lacatMc"), c.sixLocked ? 1 : 0);
    shopRequests = 0;
    ASSERT_TRUE(choose("top6"));
    EXPECT_EQ(shopRequests, c.sixLocked ? 1 : 0);
    EXPECT_EQ(wearing("top6"), !c.sixLocked);
  }
}

}  // namespace
}  // namespace brisella
