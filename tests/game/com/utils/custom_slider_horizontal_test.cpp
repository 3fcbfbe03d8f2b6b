#include "game/com/utils/custom_slider_horizontal.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/tween.hpp"

#include "strip_world.hpp"

namespace brisella::testing {
namespace {

constexpr double frameMs = 1000.0 / 24;
constexpr double barWidth = 1200;             // twelve categories of 100 in the fixture
constexpr double stickerWidth = 300;          // three stickers
constexpr double startMs = 60 * 1000.0 / 30;  // the fixture's transition clip has 60 frames

struct BarScreen {
  BarScreen(StripWorld& world, const std::string& gameState) {
    Repository::GAME_STATE = gameState;
    screen = &world.show("BarScreen");
    bar = &screen->require<CustomSliderHorizontal>("dressupButtons");
    stickers = &screen->require<CustomSliderHorizontal>("stickerSlider");
  }
  rt::Clip* screen;
  CustomSliderHorizontal* bar;
  CustomSliderHorizontal* stickers;
};

TEST(HorizontalStrip, WaitsForTheTransitionThenSlidesInWhateverTheFrameRate) {
  for (double fps : {24.0, 12.0}) {
    SCOPED_TRACE(fps);
    StripWorld world;
    world.stage().setFrameRate(fps);
    BarScreen bars(world, "dressupScreen");
    double joined = world.phone.nowMs();
    bars.bar->setX(15);
    world.advance(startMs / 2);
    // Before its start it neither moves nor answers a drag.
    world.drag({300, 1100}, {100, 1100});
    world.advance(joined + startMs - 10 - world.phone.nowMs());
    EXPECT_EQ(bars.bar->x(), 15);
    world.advance(10);
    EXPECT_EQ(bars.bar->rightLimit(), 720 - barWidth);
    EXPECT_EQ(bars.bar->x(), 720 - barWidth);
    world.advance(1000 + 2000 / fps);
    EXPECT_EQ(bars.bar->x(), 0);
  }
}

TEST(HorizontalStrip, ARemovedStripNeverStarts) {
  StripWorld world;
  BarScreen bars(world, "manicureScreen");
  world.advance(startMs / 2);
  auto held = bars.screen->removeChild(*bars.bar);
  world.advance(startMs * 2);
  EXPECT_EQ(held->x(), 0);
  EXPECT_FALSE(rt::tween::isTweening(*held));
}

TEST(HorizontalStrip, LeftLimitsFollowTheScreen) {
  struct Row {
    const char* gameState;
    double left;
  };
  for (const Row& row : {Row{"photoScreen", 168}, Row{"decorationGame", 60}, Row{"dressupScreen", 0}}) {
    SCOPED_TRACE(row.gameState);
    StripWorld world;
    BarScreen bars(world, row.gameState);
    world.advance(startMs + 1100);
    EXPECT_EQ(bars.bar->leftLimit, row.left);
    EXPECT_EQ(bars.bar->rightLimit(), 720 - barWidth - row.left);
    EXPECT_EQ(bars.bar->x(), row.left);
  }
}

// The fling compares the sizes of the two places, so it follows the drag where the strip lies left of 0
// and goes against it right of 0.
TEST(HorizontalStrip, FlingsByTheMagnitudesOfTheSampledAndReleasedPlaces) {
  struct Row {
    const char* gameState;
    double firstMove, secondMove;  // from rest, then after a sample
    double flung;                  // where the fling ends
    double rests;                  // where the strip comes to rest
  };
  const Row rows[] = {
      // 128, sampled at 168: flung right past its rest, and brought back by the check at the fling's end.
      {"photoScreen", 0, -40, 188, 168},
      {"dressupScreen", -200, -40, -300, -300},  // further left
      {"dressupScreen", -200, 40, -100, -100},   // further right
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.gameState) + " " + std::to_string(row.firstMove) + " " +
                 std::to_string(row.secondMove));
    StripWorld world;
    BarScreen bars(world, row.gameState);
    world.advance(startMs + 1100);
    double rest = bars.bar->x();
    world.press({400, 1100});
    world.moveTo({400 + row.firstMove, 1100});
    world.advance(300);
    world.moveTo({400 + row.firstMove + row.secondMove, 1100});
    world.advance(50);
    double released = rest + row.firstMove + row.secondMove;
    ASSERT_EQ(bars.bar->x(), released);
    world.release();
    // The furthest the strip gets in the fling's direction is where the fling ends.
    double furthest = released;
    bars.screen->addEventListener(rt::events::enterFrame, [&](rt::Event&) {
      double x = bars.bar->x();
      furthest = row.flung > released ? std::max(furthest, x) : std::min(furthest, x);
    });
    world.advance(2000);
    EXPECT_DOUBLE_EQ(furthest, row.flung);
    EXPECT_EQ(bars.bar->x(), row.rests);
  }
}

TEST(HorizontalStrip, ANarrowStripGoesToItsRightLimitAtEveryRelease) {
  StripWorld world;
  BarScreen bars(world, "dressupScreen");
  world.advance(startMs + 1100);
  ASSERT_EQ(bars.stickers->x(), 0);
  ASSERT_EQ(bars.stickers->rightLimit(), 720 - stickerWidth);
  // At rest on its left limit.
  world.drag({100, 900}, {100, 900});
  world.advance(1000);
  EXPECT_EQ(bars.stickers->x(), 420);
  // Between the limits both tests hold; the later tween wins.
  world.drag({500, 900}, {300, 900});
  world.advance(1000);
  EXPECT_EQ(bars.stickers->x(), 420);
}

}  // namespace
}  // namespace brisella::testing
