/*
 * Checks how a button places itself on joining the stage and how it answers the finger. Placement
 * depends on shared settings, the screen width in DocumentStatics::wr and the banner flag
 * Repository::ads, and on the names of the button and its parent, so these have to be set before
 * the button is placed. Press feedback is read from the button's scale and from the sounds the
 * simulated phone has played.
 */
#include "game/com/utils/basic_buton.hpp"

#include <gtest/gtest.h>

#include "game/com/widget_test.hpp"

namespace brisella {
namespace {

class BasicButonTest : public WidgetTest {
 protected:
  // A button of the name at (x, y) in a parent of the name, placed on the stage.
  std::shared_ptr<BasicButon> place(const char* name, double x, double y, const char* parentName = "screen") {
    // The order matters: names and position are set while the parent is off the stage, and adding
    // the parent last lets the button see its final name, place and parent when it adjusts itself.
    auto parent = rt::make<rt::Clip>();
    parent->setName(parentName);
    auto button = art().create<BasicButon>("RoundButton");
    button->setName(name);
    button->setPosition(x, y);
    parent->addChild(button);
    stage().addChild(parent);
    return button;
  }
  void press(double x, double y) { runtime.pointerDown(0, x, y); }
  void release(double x, double y) { runtime.pointerUp(0, x, y); }
};

TEST_F(BasicButonTest, OnAWideScreenButtonsMoveOutwardsByTheMarginUnlessTheyAreKeptInPlace) {
  // The stage is 720 wide, so 800 leaves a margin of (800 - 720) / 2 = 40 on each side. A button
  // at 100 goes to 60 and one at 600 to 640; one at exactly 360 counts as on the right and goes to
  // 400.
  DocumentStatics::wr = 800;
  struct Case {
    const char* name;
    const char* parent;
    double x, shownX;
  };
  for (auto [name, parent, x, shownX] : {Case{"menuBtn", "screen", 100, 60},
                                         {"menuBtn", "screen", 600, 640},
                                         {"menuBtn", "screen", 360, 400},
                                         {"cancelBtn", "screen", 100, 60},
                                         {"bgBtn", "screen", 100, 100},
                                         {"saveBtnn", "screen", 600, 600},
                                         {"closeBtn", "screen", 100, 100},
                                         {"menuBtn", "shopScreen", 100, 100}}) {
    EXPECT_EQ(place(name, x, 500, parent)->x(), shownX) << name << " in " << parent << " at " << x;
  }
  // At the stage's own width the margin is 0 and the button stays where it was put.
  DocumentStatics::wr = 720;
  EXPECT_EQ(place("menuBtn", 100, 500)->x(), 100);
}

TEST_F(BasicButonTest, WithoutABannerButtonsOfTheTopBandRiseUnlessTheyAreKeptThere) {
  Repository::ads = false;
  struct Case {
    const char* name;
    const char* parent;
    double y, shownY;
  };
  // A button at 150 rises by 90 to 60, while 0, 400 and 900 stay. The exceptions differ from those
  // for the margin: bgBtn rises here though it keeps its x, and cancelBtn keeps its y though it
  // moves sideways. A parent named shopScreen stops both shifts.
  for (auto [name, parent, y, shownY] : {Case{"menuBtn", "screen", 150, 60},
                                         {"menuBtn", "screen", 0, 0},
                                         {"menuBtn", "screen", 400, 400},
                                         {"menuBtn", "screen", 900, 900},
                                         {"closeBtn", "screen", 150, 150},
                                         {"cancelBtn", "screen", 150, 150},
                                         {"bgBtn", "screen", 150, 60},
                                         {"menuBtn", "shopScreen", 150, 150}}) {
    EXPECT_EQ(place(name, 100, y, parent)->y(), shownY) << name << " in " << parent << " at " << y;
  }
  Repository::ads = true;
  EXPECT_EQ(place("menuBtn", 100, 150)->y(), 150);
}

TEST_F(BasicButonTest, APressShrinksAndSoundsAndAReleaseOrSlidingOffRestoresFullSize) {
  auto button = place("menuBtn", 200, 600);
  // An odd starting scale shows that a release sets the scale to 1 and doesn't bring back the 1.4.
  button->setScale(1.4);
  int taps = 0;
  button->addEventListener(rt::events::tap, [&](rt::Event&) { ++taps; });
  press(200, 600);
  EXPECT_EQ(button->scaleX(), BasicButon::pressedScale);
  EXPECT_EQ(phone.audio.played, std::vector<std::string>{"buttonSound"});
  release(200, 600);
  EXPECT_EQ(button->scaleX(), 1);
  EXPECT_EQ(taps, 1);

  press(200, 600);
  // The finger leaves the button while still down: full size returns at once, and the later
  // release outside is no tap.
  runtime.pointerMove(0, 500, 1000);
  EXPECT_EQ(button->scaleY(), 1) << "sliding off";
  release(500, 1000);
  EXPECT_EQ(taps, 1);
}

TEST_F(BasicButonTest, AButtonPlacedAgainKeepsItsPlaceAndLosesItsFeedback) {
  DocumentStatics::wr = 800;
  auto button = place("menuBtn", 100, 600);
  ASSERT_EQ(button->x(), 60);
  auto* parent = button->parent();
  // The button stays alive through the shared pointer held here, and the parent through the stage.
  parent->removeChild(*button);
  parent->addChild(button);
  // 60 and not 20: the margin of 40 is applied the first time the button is placed and not again.
  EXPECT_EQ(button->x(), 60);
  press(60, 600);
  EXPECT_EQ(button->scaleX(), 1);
  EXPECT_TRUE(phone.audio.played.empty());
}

TEST_F(BasicButonTest, OnlyTheCatcherGamesMoreGamesButtonActsByItself) {
  auto button = place("moreGamesBtn", 200, 600);
  Repository::GAME_STATE = "villageScreen";
  press(200, 600);
  release(200, 600);
  EXPECT_TRUE(phone.opened.empty());
  // The button looks at GAME_STATE when it is tapped, so the same button acts once the state has
  // changed.
  Repository::GAME_STATE = "catcherGame";
  press(200, 600);
  release(200, 600);
  EXPECT_EQ(phone.opened, std::vector<std::string>{Repository::PUBLISHER_URL});
}

}  // namespace
}  // namespace brisella
