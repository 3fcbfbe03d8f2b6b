/*
 * Fires star bursts and follows their particles frame by frame: where they are born, how long they
 * stay in view and when the emitter stops. Particles outside the stage remain children of the
 * burst, so visibility is judged by position and not by the number of children. A second test
 * checks that bursts run independently and let taps through.
 */
#include "game/com/particle_effect/star_burst.hpp"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "game/com/utils/basic_buton.hpp"
#include "game/com/widget_test.hpp"

namespace brisella {
namespace {

constexpr rt::Rect stageArea{0, 0, 720, 1280};

class StarBurstTest : public WidgetTest {
 protected:
  // The screen is ready here although it is declared last, since member initialisers run before
  // the constructor body.
  StarBurstTest() { stage().addChild(screen); }

  std::shared_ptr<StarOn> burst(int x, int y) {
    auto made = rt::make<StarOn>();
    screen->addChild(made);
    made->StartEmit(x, y);
    // Stopping at once does not cancel the burst: pairs still appear on the stage over the next
    // ten frames.
    made->StopEmit();
    return made;
  }
  // The particle pictures of a burst that lie on the stage.
  static int seen(const StarBurst& b) {
    int count = 0;
    // Child positions are local to the burst; they match stage coordinates because neither the
    // burst nor the screen is moved.
    for (const auto& child : b.children()) count += stageArea.contains({child->x(), child->y()});
    return count;
  }
  std::shared_ptr<rt::Clip> screen = rt::make<rt::Clip>();
};

TEST_F(StarBurstTest, TenFramesOfPairsFromThePointThenNothingOnTheStage) {
  auto stars = burst(360, 640);
  frames(1);
  ASSERT_EQ(stars->numChildren(), 2);
  for (const auto& child : stars->children()) {
    auto* clip = dynamic_cast<rt::Clip*>(child.get());
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->symbolName() == "bat1" || clip->symbolName() == "bat2") << clip->symbolName();
    // Born at the point, then one step of 2 time units at 5 to 15 units each.
    double from = std::hypot(child->x() - 360, child->y() - 640);
    // One step covers 2 × 5 = 10 to 2 × 15 = 30 units; one unit of slack on each side gives 9 to
    // 31.
    EXPECT_GE(from, 2 * 5 - 1);
    EXPECT_LE(from, 2 * 15 + 1);
    EXPECT_NEAR(child->scaleX(), 2.0 / 15, 1e-9);
    EXPECT_NEAR(child->alpha(), 0.2, 1e-9);
  }
  frames(6);
  // Seven frames have run by now, with two births in each: 14.
  EXPECT_EQ(seen(*stars), 14) << "nothing dies before its seventh frame";
  frames(3);
  std::set<const rt::DisplayObject*> early;
  // Remembers the children present after frame 10, at most 10 × 2 = 20. A child missing from this
  // set was born later and must lie off the stage.
  for (const auto& child : stars->children()) early.insert(child.get());
  EXPECT_LE(early.size(), 20u);
  for (int frame = 11; frame <= 30; ++frame) {
    frames(1);
    for (const auto& child : stars->children()) {
      if (!early.count(child.get())) {
        ASSERT_FALSE(stageArea.contains({child->x(), child->y()})) << frame;
      }
    }
    if (frame >= 27) {
      EXPECT_EQ(seen(*stars), 0) << "the longest life seen has run out by frame " << frame;
    }
  }
  auto frozen = stars->emitter->particles().size();
  EXPECT_GT(frozen, 0u) << "the late births stay, off the stage";
  // Another 30 frames neither add nor remove a particle, so the count must match exactly.
  frames(30);
  EXPECT_EQ(stars->emitter->particles().size(), frozen) << "the emitter stands still after frame 30";
}

TEST_F(StarBurstTest, BurstsRunApartAndNeverTakeATap) {
  auto button = art().create<BasicButon>("RoundButton");
  button->setName("target");
  button->setPosition(300, 600);
  // Index 0 puts the button beneath the bursts added afterwards, so a star really lies between
  // pointer and button.
  screen->addChildAt(button, 0);
  int taps = 0;
  button->addEventListener(rt::events::tap, [&](rt::Event&) { ++taps; });
  auto first = burst(300, 600);
  auto second = burst(500, 900);
  frames(1);
  EXPECT_EQ(first->numChildren(), 2);
  EXPECT_EQ(second->numChildren(), 2);
  const auto& star = *first->getChildAt(0);
  // The pointer works in stage coordinates, so the star's own origin is converted first.
  rt::Point at = star.localToGlobal({0, 0});
  runtime.pointerDown(0, at.x, at.y);
  runtime.pointerUp(0, at.x, at.y);
  EXPECT_EQ(taps, 1) << "the star over the button lets the tap through";
}

}  // namespace
}  // namespace brisella
