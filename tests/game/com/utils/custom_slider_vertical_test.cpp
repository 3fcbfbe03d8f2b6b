#include "game/com/utils/custom_slider_vertical.hpp"

#include <gtest/gtest.h>

#include "strip_world.hpp"

namespace brisella::testing {
namespace {

constexpr double stripHeight = 1000;  // ten items of 100 in the fixture
constexpr double frameMs = 1000.0 / 24;

struct ItemScreen {
  explicit ItemScreen(StripWorld& world, const std::string& symbol = "ItemScreen")
      : screen(world.show(symbol)),
        strip(screen.require<CustomSliderVertical>("mySlider")),
        background(screen.require<rt::DisplayObject>("bgSlider")),
        mask(screen.require<rt::DisplayObject>("mymask")) {}
  rt::Clip& screen;
  CustomSliderVertical& strip;
  rt::DisplayObject& background;
  rt::DisplayObject& mask;
};

TEST(VerticalStrip, SetsItsLimitsAndPlacesItsBackgroundAndMaskByBannerAndScreenWidth) {
  struct Row {
    Shape shape;
    const char* screen;
    double top, bottom, backgroundY, stripX, backgroundX;
  };
  const Row rows[] = {
      // With a banner the strip rests at 406; without, 50 higher, its background and mask with it.
      {{720, 1280, true}, "ItemScreen", 406, 874 - stripHeight, 406, 640, 560},
      {{720, 1280, false}, "ItemScreen", 356, 974 - stripHeight, 356, 640, 560},
      // A 3:4 screen is 960 units wide: strips keep their distance to the nearer side edge.
      {{960, 1280, true}, "ItemScreen", 406, 874 - stripHeight, 406, 760, 680},
      {{960, 1280, true}, "ShortItemScreen", 406, 874 - 300, 406, -20, -80},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.screen) + (row.shape.ads ? " with ads, " : " without ads, ") +
                 std::to_string(row.shape.width));
    StripWorld world(row.shape);
    ItemScreen item(world, row.screen);
    EXPECT_EQ(CustomSliderVertical::topLimit, row.top);
    EXPECT_EQ(CustomSliderVertical::botLimit, row.bottom);
    EXPECT_EQ(item.background.y(), row.backgroundY);
    EXPECT_EQ(item.mask.y(), row.backgroundY);
    EXPECT_EQ(item.strip.x(), row.stripX);
    EXPECT_EQ(item.background.x(), row.backgroundX);
    EXPECT_EQ(item.mask.x(), row.backgroundX);
    // It slides in from its lower limit to its upper one.
    EXPECT_EQ(item.strip.y(), row.bottom);
    world.advance(1000 + frameMs);
    EXPECT_EQ(item.strip.y(), row.top);
  }
}

TEST(VerticalStrip, OnlyTheItemsInsideTheMaskTakeTaps) {
  StripWorld world({720, 1280, false});
  ItemScreen item(world);
  world.advance(1100);
  // Without a banner the window rises 50 units with the strip: its top edge is now at 356.
  EXPECT_EQ(world.runtime.input().targetAt({640, 360}).name(), "item1");
  item.strip.setY(item.strip.y() - 40);  // item1 now reaches above the window
  EXPECT_EQ(world.runtime.input().targetAt({640, 340}).name(), world.stage().name());
}

TEST(VerticalStrip, FollowsTheFingerWithoutBoundsAndFlingsOnFromTheLastSample) {
  StripWorld world;
  ItemScreen item(world);
  world.advance(1100);
  ASSERT_EQ(item.strip.y(), 406);

  world.press({640, 500});
  world.moveTo({640, 300});
  world.advance(300);  // the sampler has seen the strip at 206
  EXPECT_EQ(item.strip.y(), 206);
  world.moveTo({640, 260});
  world.advance(50);  // no sample since
  EXPECT_EQ(item.strip.y(), 166);
  world.release();
  // On by half as much again as it moved since the last sample: 166 - 1.5 * 40.
  world.advance(300 + frameMs);
  EXPECT_DOUBLE_EQ(item.strip.y(), 106);
  world.advance(1000);
  EXPECT_DOUBLE_EQ(item.strip.y(), 106);

  // Pulled far below its upper limit it follows the finger; released there it springs back without a
  // fling (a fling would overshoot and come back later).
  world.press({640, 500});
  world.moveTo({640, 1200});
  world.advance(frameMs);
  EXPECT_DOUBLE_EQ(item.strip.y(), 806);
  world.release();
  world.advance(500 + frameMs);
  EXPECT_EQ(item.strip.y(), 406);
}

TEST(VerticalStrip, AShortStripTravelsBetweenItsLimitsAtEachRelease) {
  StripWorld world;
  ItemScreen item(world, "ShortItemScreen");
  world.advance(1100);
  ASSERT_EQ(item.strip.y(), 406);
  ASSERT_GT(CustomSliderVertical::botLimit, CustomSliderVertical::topLimit);
  // A release at rest flings by nothing, and the limit check sends it down to its lower limit.
  world.drag({100, 450}, {100, 450});
  world.advance(500 + frameMs);
  EXPECT_EQ(item.strip.y(), 574);
  // Resting there it lies beyond its upper limit, so the next release sends it back up.
  world.drag({100, 600}, {100, 600});
  world.advance(500 + frameMs);
  EXPECT_EQ(item.strip.y(), 406);
}

TEST(VerticalStrip, APressTakesOverASpringBack) {
  StripWorld world;
  ItemScreen item(world);
  world.advance(1100);
  world.drag({640, 500}, {640, 900});
  world.advance(200);  // springing back to 406
  double y = item.strip.y();
  ASSERT_GT(y, 406);
  world.press({640, 800});
  world.moveTo({640, 850});
  world.advance(500);
  EXPECT_DOUBLE_EQ(item.strip.y(), y + 50);
}

TEST(VerticalStrip, TellsATapFromADragByTenUnitsAlongItsAxis) {
  StripWorld world;
  ItemScreen item(world);
  world.advance(1100);
  std::vector<bool> counted;
  item.strip.addEventListener(rt::events::tap, [&](rt::Event& event) {
    counted.push_back(item.strip.tapCounts(*event.as<rt::PointerEvent>()));
  });
  const rt::Point moves[] = {{0, 10}, {0, -10}, {0, 11}, {40, 0}};
  for (rt::Point move : moves) {
    world.drag({640, 500}, {640 + move.x, 500 + move.y});
    world.advance(1000);
  }
  EXPECT_EQ(counted, (std::vector<bool>{true, true, false, true}));
}

TEST(VerticalStrip, LeavingTheStageEndsADrag) {
  StripWorld world;
  ItemScreen item(world);
  world.advance(1100);
  world.press({640, 500});
  auto held = item.screen.removeChild(item.strip);
  world.moveTo({640, 300});
  world.advance(500);
  world.release();
  world.advance(500);
  EXPECT_EQ(held->y(), 406);
}

}  // namespace
}  // namespace brisella::testing
