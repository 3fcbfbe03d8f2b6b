#include <gtest/gtest.h>

#include "manicure_test.hpp"

namespace brisella {
namespace {

// The designer opens on the first hand, every nail bare in form 1 on its character's frame, with the
// hand-wide form strip open.
TEST_F(ManicureTest, ItOpensOnTheFirstHandWithBareNails) {
  for (int pers = 1; pers <= 3; ++pers) {
    SCOPED_TRACE(pers);
    enter(pers);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(Repository::GAME_STATE, "manicureScreen");
    EXPECT_EQ(screen()->manicureState, "game");
    EXPECT_EQ(screen()->getChildByName("nail11"), nullptr) << "ten nails";
    EXPECT_TRUE(nail(1).getChildByName("masks3") && !nail(1).getChildByName("masks4")) << "three forms";
    for (int n = 1; n <= 10; ++n) {
      EXPECT_EQ(nail(n).shown(), n <= 5) << n;
      EXPECT_EQ(nail(n).currentFrame(), pers);
      EXPECT_TRUE(nail(n).require<rt::Clip>("masks1").visible());
      EXPECT_FALSE(nail(n).require<rt::Clip>("masks2").visible());
      EXPECT_EQ(paintAt(n, nail(n).localToGlobal({0, 0})), bare);
      EXPECT_FALSE(nail(n).require<rt::Clip>("tips1").visible());
    }
    EXPECT_EQ(hand(2).currentFrame(), pers);
    EXPECT_TRUE(shown("pers1") && shown("sliderZoomOut") && shown("tapHere") && shown("menuBtn"));
    for (auto hidden : {"pers2", "finger", "sliderZoomIn", "backBtn", "saveBtn", "bgBtn"})
      EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_FALSE(hand(1).require<rt::Clip>("ring1").visible());
    EXPECT_FALSE(hand(1).require<rt::Clip>("tattoo1").visible());
    ASSERT_NE(strip(), nullptr);
    EXPECT_EQ(strip()->symbolName(), "formSlider");
    EXPECT_EQ(piece("sliderSecound").alpha(), 1);
    controller().destroyManicureScreen();
  }
}

// A nail of the first hand comes close up upright, one of the second turned by half a turn; back at the
// hand each nail rests where it was, and the close-up's back button goes again.
TEST_F(ManicureTest, TheCloseUpAndBackOnEitherHand) {
  enter();
  struct Case {
    int nail;
    rt::Point at;
    double rotation;
  };
  rt::Point rest{nail(2).x(), nail(2).y()};
  double restScale = nail(2).scaleX();
  for (Case c : {Case{2, {378, 506}, 0}, Case{8, {350, 498}, 180}}) {
    SCOPED_TRACE(c.nail);
    if (c.nail > 5) tap("nextBtn");
    closeUp(c.nail);
    EXPECT_EQ(screen()->manicureState, "fingerMode");
    rt::Clip& one = nail(c.nail);
    EXPECT_DOUBLE_EQ(one.x(), c.at.x);
    EXPECT_DOUBLE_EQ(one.y(), c.at.y);
    EXPECT_DOUBLE_EQ(one.scaleX(), 0.835);
    EXPECT_DOUBLE_EQ(std::abs(one.rotation()), c.rotation);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(nail(n).shown(), n == c.nail) << n;
    EXPECT_TRUE(shown("finger") && shown("sliderZoomIn") && shown("backBtn") && shown("moreGamesBtn"));
    for (auto hidden : {"pers1", "pers2", "sliderZoomOut", "menuBtn", "nextBtn", "tapHere"})
      EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_EQ(strip(), nullptr);
    EXPECT_EQ(piece("sliderSecound").alpha(), 0);
    // The nail no longer opens: a tap on it is no tap on a nail.
    driver().tap(spot(one.localToGlobal({0, 0})));
    EXPECT_EQ(screen()->manicureState, "fingerMode");

    tap("backBtn");
    EXPECT_EQ(screen()->manicureState, "game");
    EXPECT_FALSE(shown("backBtn"));
    EXPECT_TRUE(shown("menuBtn") && shown("nextBtn") && shown("sliderZoomOut"));
    EXPECT_FALSE(shown("finger"));
    int first = c.nail > 5 ? 6 : 1;
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(nail(n).shown(), n >= first && n < first + 5) << n;
  }
  EXPECT_DOUBLE_EQ(nail(2).x(), rest.x);
  EXPECT_DOUBLE_EQ(nail(2).y(), rest.y);
  EXPECT_DOUBLE_EQ(nail(2).scaleX(), restScale);
  EXPECT_NEAR(std::abs(nail(8).rotation()), 180, 1e-9);
  EXPECT_FALSE(shown("tapHere"));  // gone for good
}

// The finished view shows both hands and all ten nails in one layout, takes no nail taps and only steps
// through the backgrounds; it has no way back to editing.
TEST_F(ManicureTest, TheFinishedViewLaysOutBothHands) {
  enter();
  tap("nextBtn");
  EXPECT_TRUE(shown("pers2") && !shown("pers1"));
  tap("nextBtn");
  EXPECT_EQ(screen()->manicureState, "done");
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(nail(n).shown()) << n;
  EXPECT_TRUE(shown("pers1") && shown("pers2") && shown("saveBtn") && shown("bgBtn") && shown("menuBtn"));
  for (auto hidden : {"nextBtn", "tapHere", "sliderZoomOut", "sliderZoomIn", "finger"})
    EXPECT_FALSE(shown(hidden)) << hidden;
  // The layout's hands and nails keep their places on each other, drawn smaller about the stage's middle
  // so that the little fingers' nails lie inside the stage.
  EXPECT_NEAR(hand(2).scaleY() / hand(1).scaleY(), 0.689148 / 0.67244, 1e-9);
  EXPECT_NEAR((nail(3).x() - hand(1).x()) / hand(1).scaleX(), (213.4 - 219.85) / 0.67244, 1e-9);
  EXPECT_NEAR((nail(10).y() - hand(2).y()) / hand(2).scaleY(), (861.35 - 889.1) / 0.689148, 1e-9);
  EXPECT_NEAR(nail(10).scaleX() / hand(2).scaleX(), 0.133 / 0.689148, 1e-9);
  EXPECT_LT(hand(1).scaleX(), 0.67244);
  for (int n : {1, 6}) {
    rt::Rect box = nail(n).getBounds(nullptr);
    EXPECT_GE(box.x, 0) << n;
    EXPECT_LE(box.x + box.width, Repository::GAME_WIDTH) << n;
  }
  EXPECT_NEAR(std::abs(nail(7).rotation()), 180, 1e-9);
  EXPECT_EQ(strip(), nullptr);

  driver().tap(spot(nail(3).localToGlobal({0, 0})));
  EXPECT_EQ(screen()->manicureState, "done");
  auto& bg = piece("myBg");
  for (int frame : {2, 3, 4, 1}) {
    tap("bgBtn");
    EXPECT_EQ(bg.currentFrame(), frame);
  }
}

// The next button moves on to the second hand with the strip left open, which then acts on that hand.
TEST_F(ManicureTest, TheSecondHandKeepsTheOpenStrip) {
  enter();
  tap("nextBtn");
  ASSERT_NE(strip(), nullptr);
  tap("formSlider/form2");
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(nail(n).require<rt::Clip>("masks2").visible(), n > 5) << n;
    EXPECT_EQ(nail(n).require<rt::Clip>("masks1").visible(), n <= 5) << n;
  }
}

class TallManicureTest : public ManicureTest {
 protected:
  TallManicureTest() : ManicureTest(tall()) {}
  static sim::PlayOptions tall() {
    sim::PlayOptions options;
    options.width = 1080;
    options.height = 2400;
    return options;
  }
};

// On a screen taller than the stage the tray, its bars and buttons and the strips in it keep to the
// visible bottom, and the strip still sits in its window and takes taps there.
TEST_F(TallManicureTest, TheTrayKeepsToTheVisibleBottom) {
  enter();
  rt::Rect seen = driver().finder().visibleArea();
  ASSERT_GT(seen.bottom(), Repository::GAME_HEIGHT);
  for (auto name : {"nextBtn", "sliderZoomOut"}) {
    rt::Rect at = piece(name).getBounds(nullptr);
    EXPECT_GT(at.bottom(), Repository::GAME_HEIGHT) << name;
    EXPECT_LE(at.bottom(), seen.bottom() + 1) << name;
    EXPECT_GE(at.bottom(), seen.bottom() - 20) << name;
  }
  choose("tips", "tips2");
  rt::Rect item = strip()->require<rt::Clip>("tips2").getBounds(nullptr);
  rt::Rect window = piece("sliderMask").getBounds(nullptr);
  EXPECT_NEAR(item.y + item.height / 2, window.y + window.height / 2, 10);
  EXPECT_TRUE(nail(1).require<rt::Clip>("tips2").visible());
}

}  // namespace
}  // namespace brisella
