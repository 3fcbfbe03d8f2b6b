#include "dressup_test.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "game/com/utils/public_methods.hpp"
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

// A drag of the strip is no tap: 10 units between press and release still count, 11 do not.
TEST_F(DressupTest, AStripTapCountsWithinTenUnits) {
  enter("dressup");
  open("top");
  for (auto [distance, counts] : {std::pair{11.0, false}, std::pair{10.0, true}}) {
    SCOPED_TRACE(distance);
    auto aim = driver().finder().aim(*driver().finder().find("mySlider/top2"));
    ASSERT_TRUE(aim.point) << aim.problem;
    rt::Point at = *aim.point;
    auto spot = [](rt::Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    driver().press(spot(at));
    driver().move(spot({at.x, at.y + distance}));
    wait(sim::Driver::frameMs * 2);
    driver().release();
    wait(slideMs);  // the strip springs back
    EXPECT_EQ(wearing("top2"), counts);
  }
}

struct OutfitCase {
  std::string what;
  int top, bottom, dress;  // worn on arrival
  std::vector<std::string> chosen;
  int wantTop, wantBottom, wantDress;
};

class OutfitRulesTest : public DressupTest, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(OutfitRulesTest, ADressAndSeparatesNeverMeet) {
  const OutfitCase& c = GetParam();
  dressIn({{"top", c.top}, {"bottom", c.bottom}, {"dress", c.dress}});
  enter("dressup");
  for (const std::string& item : c.chosen) {
    open(publicMethods::getName2(item));
    ASSERT_TRUE(choose(item));
  }
  struct Want {
    std::string key;
    int number;
  };
  for (const Want& want :
       {Want{"top", c.wantTop}, Want{"bottom", c.wantBottom}, Want{"dress", c.wantDress}}) {
    SCOPED_TRACE(want.key);
    EXPECT_EQ(Repository::PERS1.item(want.key), want.number);
    EXPECT_EQ(saved("myPers1Dressup", want.key), want.number);
    EXPECT_EQ(shownOf(want.key), want.number ? 1 : 0);
    if (want.number) {
      EXPECT_TRUE(wearing(want.key + std::to_string(want.number)));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outfits, OutfitRulesTest,
    ::testing::Values(OutfitCase{"DressAfterSeparates", 2, 4, 0, {"dress3"}, 0, 0, 3},
                      OutfitCase{"TopAfterDressAddsBottom1", 0, 0, 1, {"top5"}, 5, 1, 0},
                      OutfitCase{"ThenABottomAddsNoTop", 0, 0, 1, {"top5", "bottom3"}, 5, 3, 0},
                      OutfitCase{"BottomAfterDressAddsTop1", 0, 0, 1, {"bottom2"}, 1, 2, 0},
                      OutfitCase{"SeparatesOnArrivalAreWhole", 3, 2, 0, {"top5"}, 5, 2, 0},
                      OutfitCase{"ATopAloneOnArrivalGetsNoSecondTop", 3, 0, 0, {"bottom2"}, 3, 2, 0}),
    [](const auto& info) { return info.param.what; });

TEST_F(DressupTest, EveryOtherChoiceSpeaksAndTheWornItemDoesNothing) {
  enter("dressup");
  open("top");
  std::vector<int> spoken;
  for (auto item : {"top1", "top2", "top3", "top4"}) {
    choose(item);
    spoken.push_back(voices());
  }
  EXPECT_EQ(spoken, (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(plays("elemSound"), 4);
  auto before = host.phone.audio.played.size();
  choose("top4");
  EXPECT_EQ(host.phone.audio.played.size(), before);
}

// A tick for each category's first choice; the seventh sets the back button pulsing. Items added by the
// outfit rules and further choices earn none.
TEST_F(DressupTest, SevenTicksSetTheBackButtonPulsing) {
  enter("dressup");
  rt::Clip& backBtn = piece("menuBtn").require<rt::Clip>("backBtn");
  std::vector<std::string> items = {"top1",      "bottom2", "overtop1", "shoes1",
                                    "bracelet1", "tattoo1", "dress2"};
  for (const std::string& item : items) {
    EXPECT_FALSE(rt::tween::isTweening(backBtn)) << item;
    open(publicMethods::getName2(item));
    choose(item);
  }
  EXPECT_EQ(plays("clingMp3"), 7);
  EXPECT_EQ(count(piece("dressupButtons"), "bifa"), 7);
  // Up to 1.1 and back to 1 each second, again and again.
  std::vector<double> scales;
  for (int frame = 0; frame < 24 * 3; ++frame) {
    wait(sim::Driver::frameMs);
    scales.push_back(backBtn.scaleX());
  }
  int rises = 0;
  for (std::size_t i = 1; i < scales.size(); ++i) rises += scales[i - 1] < 1.05 && scales[i] >= 1.05;
  EXPECT_GE(rises, 2);
  EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), 1.1, 0.01);
  EXPECT_NEAR(*std::min_element(scales.begin(), scales.end()), 1, 0.01);
  choose("dress3");
  EXPECT_EQ(plays("clingMp3"), 7);
}

TEST_F(DressupTest, ClearingTakesTheCategoryOffForGood) {
  enter("dressup");
  open("shoes");
  choose("shoes2");
  EXPECT_EQ(saved("myPers1Dressup", "shoes"), 2);
  tap("mySlider/clearCategory");
  EXPECT_EQ(shownOf("shoes"), 0);
  EXPECT_EQ(Repository::PERS1.item("shoes"), 0);
  EXPECT_EQ(saved("myPers1Dressup", "shoes"), 0);
  leaveStudio();
  enter("dressup");
  EXPECT_EQ(shownOf("shoes"), 0);
}

// Dress, top and bottom are only ever changed, never emptied: their strips have no clear button.
TEST_F(DressupTest, OnlyOptionalCategoriesHaveAClearButton) {
  enter("dressup");
  for (auto [category, clears] :
       {std::pair{"top", false}, std::pair{"dress", false}, std::pair{"overtop", true}}) {
    open(category);
    EXPECT_EQ(count(piece("mySlider"), "clearCategory"), clears ? 1 : 0) << category;
  }
}

TEST_F(DressupTest, BackLeavesForTheVillageAfterTheCurtain) {
  enter("dressup");
  back();
  EXPECT_EQ(piece("transitionAnim").currentLabel(), "fadeIn");
  wait(dressupScreen::leaveMs - 100);
  ASSERT_NE(screen(), nullptr);
  back();  // the curtain is closing: ignored
  wait(200);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(controller().garbageRequests() % 2, 0);
}

// An item number that the art lacks shows nothing and is kept for an art that has it.
TEST_F(DressupTest, AnItemTheArtLacksShowsNothingAndStaysSaved) {
  dressIn({{"top", 12}, {"bottom", 2}, {"dress", 0}});
  enter("dressup");
  EXPECT_EQ(shownOf("top"), 0);
  EXPECT_TRUE(wearing("bottom2"));
  open("shoes");
  choose("shoes1");
  leaveStudio();
  EXPECT_EQ(saved("myPers1Dressup", "top"), 12);
  EXPECT_EQ(Repository::PERS1.item("top"), 12);
}

// A drag of the make-up bar that starts on a button is no tap; the dress-up bar takes it as one.
TEST_F(DressupTest, ADragOnTheMakeupBarOpensNothing) {
  for (auto [mode, button, opens] :
       {std::tuple{"makeup", "eye", false}, std::tuple{"dressup", "shoes", true}}) {
    SCOPED_TRACE(mode);
    if (screen()) leaveStudio();
    enter(mode);
    std::string path = std::string(mode) + "Buttons/" + button;
    auto aim = driver().finder().aim(*driver().finder().find(path));
    ASSERT_TRUE(aim.point);
    rt::Point at = *aim.point;
    driver().press(std::to_string(at.x) + "," + std::to_string(at.y));
    for (double dx : {8.0, 16.0, 24.0}) {
      driver().move(std::to_string(at.x + dx) + "," + std::to_string(at.y));
      wait(sim::Driver::frameMs);
    }
    driver().release();
    wait(slideMs);
    EXPECT_EQ(piece("bgSlider").visible(), opens);
    EXPECT_EQ(plays("categorySound") > 0, opens);
  }
}

}  // namespace
}  // namespace brisella
