#include <gtest/gtest.h>

#include "render_support.hpp"
#include "runtime/renderer.hpp"
#include "runtime/stage.hpp"
#include "runtime/svg.hpp"
#include "support/phone_test.hpp"

namespace {

using namespace rt;
using drawing::box;
using drawing::disc;
using drawing::hex;
using drawing::near;
using drawing::opaque;

constexpr std::uint32_t kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00ff00, kBand = 0xff202020;

sim::SimOptions smallScreen() {
  sim::SimOptions options;
  options.width = options.height = 100;
  return options;
}

// A 100 x 100 screen on which stage units are pixels.
class RenderTest : public sim::PhoneTest {
 protected:
  RenderTest() : sim::PhoneTest(smallScreen()) {
    stage().setScaleMode("noScale");
    runtime.bandColor = kBand;
  }
  // Composes a frame; returns whether the runtime composed it.
  bool frame() { return runtime.render(screen); }
  std::uint32_t at(int x, int y) { return screen.getPixel32(x, y); }
  Renderer& renderer() { return runtime.renderer(); }
  // The pixels of the screen that differ from a picture of the stage taken afresh.
  int differingFromCapture() {
    BitmapData fresh(100, 100, false, kBand);
    Renderer().capture(stage(), fresh, {});
    return drawing::differingPixels(screen, fresh);
  }
  template <class T>
  T& add(std::shared_ptr<T> o, Container* parent = nullptr) {
    (parent ? *parent : static_cast<Container&>(stage())).addChild(o);
    return *o;
  }

  BitmapData screen{100, 100, false};
};

TEST_F(RenderTest, MaskShowsOnlyWhereTheMaskHasPaintAndIsDrawnNowhere) {
  auto& red = add(box({0, 0, 100, 100}, kRed));
  auto& mask = add(disc({50, 50}, 20, kGreen));
  red.setMask(&mask);
  ASSERT_TRUE(frame());
  EXPECT_EQ(hex(at(50, 50)), hex(opaque(kRed)));  // under the mask: the masked red, not the green mask
  EXPECT_EQ(hex(at(5, 5)), hex(kBand));           // outside it: nothing
  EXPECT_EQ(hex(at(50, 25)), hex(kBand));         // in the mask's bounds, outside its paint
  // Taking the mask away shows the whole object, and the former mask draws again.
  red.setMask(nullptr);
  frame();
  EXPECT_EQ(hex(at(5, 5)), hex(opaque(kRed)));
  EXPECT_EQ(hex(at(50, 50)), hex(opaque(kGreen)));
}

TEST_F(RenderTest, OpacityOfAGroupFadesItsChildrenTogether) {
  auto group = rt::make<Container>();
  add(group);
  add(box({0, 0, 60, 100}, kRed), group.get());
  add(box({40, 0, 60, 100}, kBlue), group.get());
  group->setAlpha(0.5);
  frame();
  // Where the two overlap only the blue one shows, at half strength over the band colour.
  std::uint32_t halfBlue = 0xff000000 | (0x10 << 16) | (0x10 << 8) | (0x20 + 0xff) / 2;
  EXPECT_TRUE(near(at(50, 50), halfBlue, 3)) << hex(at(50, 50));
  group->setAlpha(0);
  frame();
  EXPECT_EQ(hex(at(50, 50)), hex(kBand));
  EXPECT_EQ(hex(at(10, 50)), hex(kBand));
}

TEST_F(RenderTest, GlowLiesAroundTheShapeAndFadesOut) {
  auto& shape = add(box({30, 30, 40, 40}, kBlue));
  shape.setGlow(Glow{.color = kGreen, .alpha = 1, .blurX = 16, .blurY = 16, .strength = 2});
  frame();
  EXPECT_EQ(hex(at(50, 50)), hex(opaque(kBlue)));  // the shape itself is untouched
  std::uint32_t beside = at(27, 50);
  EXPECT_GT((beside >> 8) & 0xff, 0x80u) << hex(beside);                            // green close outside
  EXPECT_EQ(hex(at(5, 5)), hex(kBand));                                             // nothing far away
  EXPECT_TRUE(near(at(27, 50), at(72, 50), 2) && near(at(50, 27), at(50, 72), 2));  // all around alike
}

TEST_F(RenderTest, InnerGlowTintsTheShapeInsideItsEdge) {
  auto& shape = add(box({30, 30, 40, 40}, kBlue));
  shape.setGlow(Glow{.color = kGreen, .blurX = 8, .blurY = 8, .strength = 2, .inner = true});
  frame();
  EXPECT_GT((at(31, 50) >> 8) & 0xff, 0x60u) << hex(at(31, 50));
  EXPECT_EQ(hex(at(50, 50)), hex(opaque(kBlue)));
  EXPECT_EQ(hex(at(27, 50)), hex(kBand));
}

TEST_F(RenderTest, ScrollRectShowsItsWindowAtTheOrigin) {
  auto holder = rt::make<Container>();
  add(holder);
  add(box({0, 0, 50, 50}, kRed), holder.get());
  add(box({50, 50, 50, 50}, kBlue), holder.get());
  holder->setPosition(10, 10);
  holder->setScrollRect(Rect{40, 40, 20, 20});
  frame();
  EXPECT_EQ(hex(at(12, 12)), hex(opaque(kRed)));   // window point (42, 42)
  EXPECT_EQ(hex(at(28, 28)), hex(opaque(kBlue)));  // window point (58, 58)
  EXPECT_EQ(hex(at(31, 20)), hex(kBand));          // beside the window
  EXPECT_EQ(hex(at(9, 20)), hex(kBand));
}

TEST_F(RenderTest, TranslationSnapsToWholePixelsAndTurnedDrawingsStillShow) {
  auto& shape = add(box({0, 0, 10, 10}, kRed));
  shape.setPosition(20.4, 30.4);
  frame();
  EXPECT_EQ(hex(at(20, 30)), hex(opaque(kRed)));  // crisp edges, no half-covered pixels
  EXPECT_EQ(hex(at(29, 39)), hex(opaque(kRed)));
  EXPECT_EQ(hex(at(30, 30)), hex(kBand));
  shape.setPosition(50, 20);
  shape.setRotation(45);
  frame();
  EXPECT_EQ(hex(at(50, 27)), hex(opaque(kRed)));  // the centre of the turned square
  EXPECT_EQ(hex(at(45, 21)), hex(kBand));
}

TEST_F(RenderTest, ATurnedDrawingInFlightIsUnfilteredUntilItRests) {
  auto& sparkle = add(box({0, 0, 30, 30}, kRed));
  sparkle.setRotation(30);
  sparkle.setPosition(40, 20);
  auto differsFromAPicture = [&] {
    BitmapData fresh(100, 100, false, kBand);
    Renderer().capture(stage(), fresh, {});
    return drawing::differingPixels(screen, fresh, 2);
  };
  frame();  // its angle is new: unfiltered at first
  advance(200);
  EXPECT_TRUE(frame());
  EXPECT_EQ(differsFromAPicture(), 0);
  for (int i = 1; i <= 3; ++i) {
    sparkle.setPosition(40 + 3 * i, 20 + 2 * i);
    advance(40);
    frame();
    EXPECT_TRUE(renderer().settling());
    EXPECT_GT(differsFromAPicture(), 0) << "step " << i;
  }
  advance(200);
  EXPECT_TRUE(frame());  // composed again by itself once the place rests
  EXPECT_FALSE(renderer().settling());
  EXPECT_EQ(differsFromAPicture(), 0);
}

TEST_F(RenderTest, UnchangedFrameIsNotComposed) {
  auto& shape = add(box({0, 0, 10, 10}, kRed));
  EXPECT_TRUE(frame());
  std::uint64_t frames = renderer().stats().frames;
  EXPECT_FALSE(frame());
  EXPECT_EQ(renderer().stats().frames, frames);
  shape.setX(5);
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
}

TEST_F(RenderTest, OnlyWhatChangedIsComposedAgain) {
  add(box({0, 0, 100, 100}, kGreen));
  auto& red = add(box({0, 0, 10, 10}, kRed));
  red.setPosition(10, 10);
  frame();
  red.setPosition(50, 50);
  frame();
  // Where the box was and is, and at most the pixel of anti-aliasing around that.
  Rect area = renderer().stats().lastArea;
  EXPECT_EQ(area.united({10, 10, 50, 50}), area);
  EXPECT_EQ(area.united({9, 9, 52, 52}), (Rect{9, 9, 52, 52}));
  EXPECT_EQ(hex(at(15, 15)), hex(opaque(kGreen)));
  EXPECT_EQ(hex(at(55, 55)), hex(opaque(kRed)));
  // Pixels written into the target by others are all composed over again.
  screen.fillRect({0, 0, 100, 100}, 0xff000000);
  runtime.markChanged();
  frame();
  EXPECT_EQ(renderer().stats().lastArea, (Rect{0, 0, 100, 100}));
  EXPECT_EQ(hex(at(5, 5)), hex(opaque(kGreen)));
}

TEST_F(RenderTest, AGroupThatOnlyMovesShowsFromOneLayerAlike) {
  auto group = rt::make<Container>();
  add(group);
  for (int i = 0; i < 8; ++i) add(box({i * 6.0, i * 3.0, 8, 8}, 0x102030u * (i + 1)), group.get());
  // As a doll holds all of its clothes, hidden but the ones it wears: the layer is of what shows.
  add(box({0, 0, 4000, 4000}, kRed), group.get()).setVisible(false);
  auto compare = [&] {
    BitmapData fresh(100, 100, false, kBand);
    Renderer().capture(stage(), fresh, {});
    return drawing::differingPixels(screen, fresh);
  };
  frame();
  for (int i = 1; i <= 3; ++i) {
    group->setPosition(i * 7, i * 5);
    advance(200);
    frame();
  }
  EXPECT_GE(renderer().stats().layered, 2u);
  EXPECT_LT(renderer().stats().cacheBytes, std::size_t{64} << 10);
  EXPECT_EQ(compare(), 0);
  // A change inside shows at once, and the moving group is drawn alike again.
  group->getChildAt(3)->setVisible(false);
  frame();
  EXPECT_EQ(compare(), 0);
  group->setPosition(30, 30);
  frame();
  group->setPosition(31, 32);
  frame();
  EXPECT_EQ(compare(), 0);
}

// While a group shows from its layer its own drawings are not drawn, yet the cache keeps them: a change
// in the group, once others have come and gone, is drawn again from the cache.
TEST_F(RenderTest, TheDrawingsOfALayerStayCachedWhileItShows) {
  auto group = rt::make<Container>();
  add(group);
  for (int i = 0; i < 4; ++i) add(box({i * 10.0, 0, 10, 10}, 0x203040u * (i + 1)), group.get());
  auto moveOn = [&](double x) {
    group->setPosition(x, 10);
    advance(200);
    frame();
  };
  for (int i = 1; i <= 3; ++i) moveOn(i);
  ASSERT_GT(renderer().stats().layered, 0u);
  renderer().setBudget(16 * 1024);  // the group and two of the others below
  for (int i = 0; i < 6; ++i) {
    auto& other = add(box({0, 50, 40, 40}, 0x400000u * (i + 1)));
    moveOn(10 + i);
    stage().removeChild(other);
  }
  std::uint64_t rasterised = renderer().stats().rasterised;
  group->getChildAt(1)->setY(3);
  frame();
  EXPECT_EQ(renderer().stats().rasterised, rasterised);
  EXPECT_EQ(differingFromCapture(), 0);
}

TEST_F(RenderTest, ATurnedGroupThatOnlyMovesShowsFromALayerInItsTurnAlike) {
  auto group = rt::make<Container>();
  add(group);
  for (int i = 0; i < 6; ++i) add(box({i * 5.0, i * 4.0, 9, 7}, 0x1c2a30u * (i + 1)), group.get());
  auto compare = [&] {
    BitmapData fresh(100, 100, false, kBand);
    Renderer().capture(stage(), fresh, {});
    return drawing::differingPixels(screen, fresh, 2);
  };
  // Moves it a few times, far enough apart for its angle to rest and its layer to be made.
  auto moveAround = [&](int from) {
    for (int i = from; i < from + 3; ++i) {
      group->setPosition(40 + i % 3, 10 + 2 * i);
      advance(200);
      frame();
    }
  };
  group->setRotation(30);
  frame();
  moveAround(0);
  EXPECT_EQ(compare(), 0);
  std::uint64_t rasterised = renderer().stats().rasterised, layered = renderer().stats().layered;
  moveAround(3);
  EXPECT_EQ(renderer().stats().rasterised, rasterised);
  EXPECT_EQ(renderer().stats().layered, layered + 3);
  EXPECT_EQ(compare(), 0);
  // Turned further, it is not shown from the layer of its former angle.
  group->setRotation(65);
  moveAround(6);
  EXPECT_EQ(compare(), 0);
}

TEST_F(RenderTest, ChangingSizeScalesTheCachedRasterUntilItRests) {
  auto& shape = add(box({0, 0, 30, 30}, kRed));
  frame();
  std::uint64_t rasterised = renderer().stats().rasterised;
  for (double s : {1.1, 1.2, 1.3}) {
    shape.setScale(s);
    advance(40);
    EXPECT_TRUE(frame());
    EXPECT_TRUE(renderer().settling());
  }
  EXPECT_EQ(renderer().stats().rasterised, rasterised);
  EXPECT_EQ(hex(at(37, 37)), hex(opaque(kRed)));  // drawn at the new size meanwhile
  EXPECT_EQ(hex(at(40, 10)), hex(kBand));
  // Once the size rests the runtime composes again by itself and the drawing is rasterised afresh.
  advance(1000);
  EXPECT_TRUE(frame());
  EXPECT_EQ(renderer().stats().rasterised, rasterised + 1);
  EXPECT_FALSE(renderer().settling());
  EXPECT_FALSE(frame());
}

TEST_F(RenderTest, ALargeDrawingComingToRestIsPaintedABandAFrame) {
  // Larger than a frame may rasterise (a quarter of the screen's pixels): its stand-in shows while it
  // is painted over several frames, and then it shows exactly.
  auto& shape = add(drawing::disc({30, 30}, 30, kBlue));
  frame();
  shape.setScale(1.4);
  advance(40);
  frame();
  advance(1000);
  int frames = 0;
  while (frame() && renderer().settling() && frames < 20) {
    ++frames;
    advance(40);
  }
  EXPECT_GE(frames, 2);
  EXPECT_FALSE(renderer().settling());
  BitmapData fresh(100, 100, false, kBand);
  Renderer().capture(stage(), fresh, {});
  EXPECT_EQ(drawing::differingPixels(screen, fresh), 0);
}

TEST_F(RenderTest, DrawingsComingToRestTogetherAreRasterisedOverSeveralFrames) {
  auto group = rt::make<Container>();
  add(group);
  for (int i = 0; i < 4; ++i) add(box({i * 20.0, 0, 20, 40}, 0x400000u * (i + 1)), group.get());
  frame();
  group->setScale(1.2);
  advance(40);
  frame();
  advance(1000);
  std::uint64_t before = renderer().stats().rasterised;
  int frames = 0;
  while (frame()) {
    ++frames;
    advance(40);
  }
  // A quarter of the screen's pixels a frame: two of these drawings, not all four at once.
  EXPECT_GT(frames, 1);
  EXPECT_EQ(renderer().stats().rasterised - before, 4u);
  BitmapData fresh(100, 100, false, kBand);
  Renderer().capture(stage(), fresh, {});
  EXPECT_EQ(drawing::differingPixels(screen, fresh), 0);
}

TEST_F(RenderTest, CacheKeepsWhatTheFrameShowsAndEvictsTheRestDownToItsBudget) {
  constexpr std::size_t kBudget = 100 * 1024;  // room for about two 100 x 100 rasters
  renderer().setBudget(kBudget);
  constexpr int kBoxes = 10;
  std::vector<SvgShape*> boxes;
  boxes.reserve(kBoxes);
  for (int i = 0; i < kBoxes; ++i) boxes.push_back(&add(box({0, 0, 100, 100}, 0x100000u * (i + 1))));
  frame();
  // All ten show, so all ten stay: evicting them would only rasterise them again next frame.
  EXPECT_EQ(hex(at(50, 50)), hex(opaque(0xa00000)));
  EXPECT_EQ(renderer().stats().cacheEntries, 10u);
  std::uint64_t rasterised = renderer().stats().rasterised;
  for (int i = 0; i < 8; ++i) boxes[i]->setVisible(false);
  frame();
  EXPECT_EQ(hex(at(50, 50)), hex(opaque(0xa00000)));
  EXPECT_EQ(renderer().stats().rasterised, rasterised);
  EXPECT_LE(renderer().stats().cacheBytes, kBudget);
  EXPECT_GT(renderer().stats().cacheEntries, 0u);
  // A collection trims the cache to half its budget, but keeps the two that show, though they take more.
  runtime.collectGarbage();
  EXPECT_EQ(renderer().stats().cacheEntries, 2u);
  EXPECT_GT(renderer().stats().cacheBytes, kBudget / 2);
  for (SvgShape* shown : {boxes[8], boxes[9]}) shown->setX(1);
  frame();
  EXPECT_EQ(renderer().stats().rasterised, rasterised) << "shown again without being rasterised again";
  boxes[8]->setVisible(false);
  frame();
  runtime.collectGarbage();
  EXPECT_LE(renderer().stats().cacheBytes, kBudget / 2);
  renderer().trim(true);
  EXPECT_EQ(renderer().stats().cacheBytes, 0u);
}

TEST_F(RenderTest, CacheBudgetFitsTheScreen) {
  // Drawings shown one after another, each as large as the 100 x 100 screen: the cache keeps the latest
  // of them, as many as the screen's budget holds.
  auto& shown = add(rt::make<Container>());
  constexpr int kDrawings = 40;
  for (int i = 0; i < kDrawings; ++i) {
    shown.removeChildren();
    add(box({0, 0, 100, 100}, 0x010000u * (i + 1)), &shown);
    frame();
    EXPECT_LE(renderer().stats().cacheBytes, Renderer::budgetFor(100, 100));
  }
  std::size_t oneScreen = 100 * 100 * 4;
  EXPECT_GE(renderer().stats().cacheBytes, Renderer::budgetFor(100, 100) - oneScreen);
  EXPECT_LT(Renderer::budgetFor(100, 100), kDrawings * oneScreen);  // so some were evicted
}

TEST_F(RenderTest, HugeDrawingIsRasterisedOnlyWhereItCanBeSeen) {
  auto& backdrop = add(box({-50, -50, 100, 100}, kGreen));
  backdrop.setScale(10000);  // a million units across
  frame();
  EXPECT_EQ(hex(at(50, 50)), hex(opaque(kGreen)));
  EXPECT_LE(renderer().stats().cacheBytes, std::size_t{4} << 20);
}

TEST_F(RenderTest, CaptureIgnoresTheRootsPlaceAndLeavesOutHiddenChildren) {
  auto holder = rt::make<Container>();
  add(holder);
  holder->setPosition(500, 500);
  holder->setScale(3);
  holder->setRotation(30);
  add(box({10, 10, 20, 20}, kRed), holder.get());
  add(box({40, 10, 20, 20}, kBlue), holder.get()).setVisible(false);
  BitmapData picture(72, 128, false, 0xffffffff);
  picture.draw(*holder);
  EXPECT_EQ(hex(picture.getPixel32(15, 15)), hex(opaque(kRed)));
  EXPECT_EQ(hex(picture.getPixel32(45, 15)), "ffffffff");
  EXPECT_EQ(hex(picture.getPixel32(5, 5)), "ffffffff");
}

}  // namespace

namespace {

// Layers (however a document asks for one: an opacity, a clip, one set by a class) are not cut off at
// the page left of and above the origin; a document without them draws from the tree that measured it,
// all the same.
TEST(SvgPieceLayers, LayersAreNotCutOffAtTheOrigin) {
  for (const char* body : {
           "<circle r='40' fill='#ff0000' opacity='0.5'/>",
           "<style>.soft { opacity: .5 }</style><circle class='soft' r='40' fill='#ff0000'/>",
           "<clipPath id='c'><rect x='-40' y='-40' width='80' height='80'/></clipPath>"
           "<circle r='40' fill='#ff0000' fill-opacity='.5' clip-path='url(#c)'/>",
           "<circle r='40' fill='#ff0000' fill-opacity='.5'/>",
       }) {
    auto shape = rt::make<rt::SvgShape>(drawing::piece(body));
    rt::BitmapData picture(100, 100);
    picture.draw(*shape, rt::Matrix::translation(50, 50));
    EXPECT_GT(picture.getPixel32(25, 25) >> 24, 0x60u)
        << "the quarter left of and above the origin: " << body;
    EXPECT_GT(picture.getPixel32(75, 75) >> 24, 0x60u) << body;
    EXPECT_EQ(shape->contentBounds(), (rt::Rect{-40, -40, 80, 80})) << body;
  }
}

}  // namespace

// A phone-sized screen, where a frame that changes much of it is composed in bands side by side.
class BandedRenderTest : public sim::PhoneTest {
 protected:
  static sim::SimOptions tallScreen() {
    sim::SimOptions options;
    options.width = 720;
    options.height = 1280;
    return options;
  }
  BandedRenderTest() : sim::PhoneTest(tallScreen()) { stage().setScaleMode("noScale"); }
  template <class T>
  T& add(std::shared_ptr<T> o, Container* parent = nullptr) {
    (parent ? *parent : static_cast<Container&>(stage())).addChild(o);
    return *o;
  }
};

TEST_F(BandedRenderTest, BandsComposeWhatOneThreadComposes) {
  // Something of every kind of step, across the edges of the bands (a quarter of the height each).
  add(box({0, 0, 720, 1280}, 0x336699));
  auto& glowing = add(disc({360, 320}, 90, kBlue));
  glowing.setGlow(Glow{.color = kGreen, .alpha = 1, .blurX = 24, .blurY = 24, .strength = 2});
  auto faded = rt::make<Container>();
  add(faded);
  for (int i = 0; i < 6; ++i)
    add(box({40.0 + i * 50, 560.0 + i * 30, 160, 160}, 0x204060u * (i + 1)), faded.get());
  faded->setAlpha(0.6);
  auto& striped = add(box({0, 860, 720, 200}, kRed));
  auto& window = add(disc({500, 960}, 120, kGreen));
  striped.setMask(&window);
  auto turned = rt::make<Container>();
  add(turned);
  add(box({0, 0, 300, 300}, 0xffcc00), turned.get());
  turned->setPosition(200, 1000);
  turned->setRotation(20);
  turned->setScrollRect(Rect{20, 20, 200, 200});
  auto& mover = add(disc({0, 0}, 60, 0xaa22ee));

  Renderer alone, banded;
  alone.setHelpers(0);
  banded.setHelpers(3);
  BitmapData one(720, 1280, false), many(720, 1280, false);
  auto drawBoth = [&] {
    alone.draw(stage(), one, {}, true);
    banded.draw(stage(), many, {}, true);
    return drawing::differingPixels(one, many);
  };
  EXPECT_EQ(drawBoth(), 0);
  // Frames where only part changes, while the masked and faded groups stay as they were.
  for (double y : {100.0, 700.0, 1200.0}) {
    mover.setPosition(360, y);
    glowing.setX(y / 10);
    advance(100);
    EXPECT_EQ(drawBoth(), 0) << "mover at " << y;
  }
  // Groups that stayed as they were show as a picture taken afresh shows them (the turned window aside:
  // a frame shows a drawing unfiltered while its angle is new).
  turned->setVisible(false);
  EXPECT_EQ(drawBoth(), 0);
  BitmapData fresh(720, 1280, false);
  Renderer().capture(stage(), fresh, {});
  EXPECT_EQ(drawing::differingPixels(fresh, many, 2), 0);
}

TEST_F(BandedRenderTest, WhatLaterOpaquePixelsHideIsLeftUnpaintedAndNeverShows) {
  // A backdrop; over it a group that is zoomed, shown from a layer with an opaque round middle and soft
  // edges; and an opaque bar across both.
  constexpr std::uint32_t kBackdrop = 0x336699, kSkin = 0xe0a080, kBar = 0x20c040;
  auto& backdrop = add(box({0, 0, 720, 1280}, kBackdrop));
  auto doll = rt::make<Container>();
  add(doll);
  add(disc({300, 500}, 220, kSkin), doll.get());
  for (int i = 0; i < 3; ++i) add(box({150.0 + i * 100, 420, 40, 300}, 0x402010u * (i + 1)), doll.get());
  add(box({0, 760, 720, 200}, kBar));
  Renderer renderer;
  // The same frame drawn whole over two colours: a pixel left unpainted beneath what was meant to hide
  // it shows as a difference.
  BitmapData magenta(720, 1280, false), green(720, 1280, false);
  auto unpainted = [&] {
    magenta.fillRect({0, 0, 720, 1280}, 0xffff00ff);
    green.fillRect({0, 0, 720, 1280}, 0xff00ff00);
    renderer.draw(stage(), magenta, {}, false);
    renderer.draw(stage(), green, {}, false);
    return drawing::differingPixels(magenta, green);
  };
  for (int i = 0; i < 4; ++i) {  // moves, so that it is shown from a layer
    doll->setPosition(i * 6, i * 4);
    advance(200);
    ASSERT_EQ(unpainted(), 0);
  }
  for (int i = 1; i <= 6; ++i) {
    std::uint64_t scaled = renderer.stats().scaled;
    double scale = 1 + 0.04 * i;
    doll->setScale(scale);
    advance(40);
    ASSERT_EQ(unpainted(), 0) << "zoomed " << i;
    EXPECT_GT(renderer.stats().scaled, scaled);  // the layer of a near size, scaled
    // Over a backdrop that is not quite opaque, and so is not copied, nothing is hidden and the scaled
    // layer is blended as it always is: it shows alike.
    BitmapData blended(720, 1280, false);
    blended.fillRect({0, 0, 720, 1280}, 0xff00ff00);
    backdrop.setAlpha(0.999);
    renderer.draw(stage(), blended, {}, false);
    backdrop.setAlpha(1);
    EXPECT_EQ(drawing::differingPixels(blended, green, 2), 0) << "zoomed " << i;
    Point inside = doll->localMatrix().apply(Point{300, 360});
    EXPECT_EQ(hex(green.getPixel32(int(inside.x), int(inside.y))), hex(opaque(kSkin)));
    EXPECT_EQ(hex(green.getPixel32(650, 100)), hex(opaque(kBackdrop)));
    EXPECT_EQ(hex(green.getPixel32(300, 800)), hex(opaque(kBar)));
  }
  EXPECT_GT(renderer.stats().layered, 0u);
  // At rest it shows as a picture taken afresh shows it.
  advance(1000);
  for (int i = 0; i < 30 && unpainted() == 0 && renderer.settling(); ++i) advance(40);
  EXPECT_EQ(unpainted(), 0);
  BitmapData fresh(720, 1280, false);
  Renderer().capture(stage(), fresh, {});
  EXPECT_EQ(drawing::differingPixels(fresh, green), 0);
}
