#include <gtest/gtest.h>

#include "render_support.hpp"
#include "runtime/clip.hpp"
#include "runtime/graphics.hpp"
#include "runtime/renderer.hpp"
#include "support/phone_test.hpp"

namespace {

using namespace rt;
using drawing::hex;

constexpr std::uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff;

// A 4 x 4 picture, red on its left half and blue on its right.
std::shared_ptr<BitmapData> halves() {
  auto b = std::make_shared<BitmapData>(4, 4);
  b->fillRect({0, 0, 2, 4}, kRed);
  b->fillRect({2, 0, 2, 4}, kBlue);
  return b;
}

// Pixels of a clip's drawing in its own units, on transparent pixels.
std::unique_ptr<BitmapData> pictureOf(Clip& clip, int w = 100, int h = 60) {
  auto out = std::make_unique<BitmapData>(w, h);
  out->draw(clip);
  return out;
}

// A painting of the kinds of records a brush leaves and shapes add.
void paintSample(Graphics& g, const std::shared_ptr<BitmapData>& brush) {
  g.lineStyle(20);
  g.lineBitmapStyle(brush, Matrix::translation(5, 5), false, true);
  g.moveTo(10, 10);
  for (int i = 1; i <= 8; ++i) g.lineTo(10 + i * 9, 10 + (i % 2) * 12);
  g.curveTo(90, 50, 40, 45);
  g.lineStyle(2, 0x336699);
  g.beginFill(0xffcc00, 0.8);
  g.drawCircle(30, 35, 12);
  g.drawRoundRect(55, 30, 30, 20, 6);
  g.endFill();
}

TEST(Graphics, PatternWithoutRepeatContinuesItsEdgePixels) {
  auto clip = rt::make<Clip>();
  clip->graphics().beginBitmapFill(halves(), {}, false, false);
  clip->graphics().drawRect(0, 0, 40, 10);
  auto padded = pictureOf(*clip);
  EXPECT_EQ(hex(padded->getPixel32(1, 5)), hex(kRed));
  EXPECT_EQ(hex(padded->getPixel32(5, 5)), hex(kBlue));  // beyond the picture: its right edge goes on
  EXPECT_EQ(hex(padded->getPixel32(38, 8)), hex(kBlue));
  clip->graphics().clear();
  clip->graphics().beginBitmapFill(halves(), {}, true, false);
  clip->graphics().drawRect(0, 0, 40, 10);
  auto tiled = pictureOf(*clip);
  EXPECT_EQ(hex(tiled->getPixel32(5, 5)), hex(kRed));  // the picture again from x 4
  EXPECT_EQ(hex(tiled->getPixel32(7, 5)), hex(kBlue));
}

TEST(Graphics, FilledShapesGetTheirOutline) {
  auto clip = rt::make<Clip>();
  clip->graphics().lineStyle(6, 0x0000ff);
  clip->graphics().beginFill(0xff0000);
  clip->graphics().drawRoundRect(10, 10, 80, 40, 10);
  clip->graphics().drawCircle(50, 30, 5);
  clip->graphics().endFill();
  auto picture = pictureOf(*clip);
  EXPECT_TRUE(drawing::near(picture->getPixel32(50, 10), kBlue, 8)) << hex(picture->getPixel32(50, 10));
  EXPECT_TRUE(drawing::near(picture->getPixel32(30, 30), kRed, 8)) << hex(picture->getPixel32(30, 30));
}

TEST(Graphics, ReplayedRecordsDrawTheSamePixels) {
  auto original = rt::make<Clip>();
  paintSample(original->graphics(), halves());
  Drawing records = original->graphics().readGraphicsData();
  // The picture joins the line style it follows: one record, as a stored painting holds it.
  ASSERT_TRUE(std::holds_alternative<gfx::LineStyle>(records[0]));
  EXPECT_TRUE(std::get<gfx::LineStyle>(records[0]).pattern.has_value());
  EXPECT_TRUE(std::holds_alternative<gfx::MoveTo>(records[1]));

  auto copy = rt::make<Clip>();
  copy->graphics().drawGraphicsData(records);
  EXPECT_EQ(copy->graphics().bounds(), original->graphics().bounds());
  auto a = pictureOf(*original), b = pictureOf(*copy);
  EXPECT_EQ(drawing::differingPixels(*a, *b), 0);
  EXPECT_EQ(hex(a->getPixel32(30, 35)), "ccffcc00");  // a fill shows where no line lies over it
}

TEST(Graphics, BoundsHoldHalfTheLineAndCurvesAndHitsFollowPaint) {
  auto clip = rt::make<Clip>();
  Graphics& g = clip->graphics();
  g.lineStyle(4);
  g.moveTo(0, 0);
  g.curveTo(50, 100, 100, 0);  // the curve reaches down to y 50
  EXPECT_EQ(g.bounds(), (Rect{-2, -2, 104, 54}));
  EXPECT_TRUE(g.hits({50, 50}));
  EXPECT_FALSE(g.hits({50, 20}));  // under the arch: no fill
  g.beginFill(0x00ff00);
  g.drawRect(200, 0, 50, 50);
  g.drawRect(210, 10, 30, 30);  // inside the first: a hole
  g.endFill();
  EXPECT_TRUE(g.hits({205, 25}));
  EXPECT_FALSE(g.hits({225, 25}));
  g.clear();
  EXPECT_TRUE(g.bounds().empty());
  EXPECT_FALSE(g.hits({50, 50}));
}

class PaintingTest : public sim::PhoneTest {};

TEST_F(PaintingTest, StrokesAddedFrameByFramePaintOnlyWhatIsNew) {
  runtime.stage().setScaleMode("noScale");
  phone.resize(120, 80);
  BitmapData screen(120, 80);
  auto canvas = rt::make<Clip>();
  runtime.stage().addChild(canvas);
  canvas->setScrollRect(Rect{0, 0, 100, 60});
  Graphics& g = canvas->graphics();
  g.lineStyle(20);
  g.lineBitmapStyle(halves(), {}, false, true);
  g.moveTo(10, 10);
  runtime.render(screen);
  std::uint64_t rasterised = runtime.renderer().stats().rasterised;
  constexpr int kSegments = 40;
  for (int i = 1; i <= kSegments; ++i) {
    g.lineTo(10 + (i * 37) % 80, 10 + (i * 23) % 40);
    ASSERT_TRUE(runtime.render(screen));
  }
  // A painting that grows gets room once or twice, not a new raster for every line.
  EXPECT_LE(runtime.renderer().stats().rasterised - rasterised, 3u);
  // What was painted piece by piece matches the whole painted at once.
  Renderer fresh;
  BitmapData whole(120, 80, false, runtime.bandColor);
  fresh.capture(runtime.stage(), whole, {});
  EXPECT_EQ(drawing::differingPixels(screen, whole, 8), 0);
}

}  // namespace
