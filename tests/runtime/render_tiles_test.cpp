// Drawings larger than the screen, shown from tiles of what is seen: the pixels are those of the drawing
// rasterised whole, a pan rasterises only the tiles that come into view, and no tile is made that was
// never seen.

#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

#include "render_support.hpp"
#include "runtime/render_cache.hpp"
#include "runtime/renderer.hpp"
#include "runtime/stage.hpp"
#include "runtime/svg.hpp"
#include "support/phone_test.hpp"

namespace {

using namespace rt;

constexpr int kScreen = 600;
constexpr std::uint32_t kBand = 0xff202020;
// Of the screen's 360,000 pixels, anti-aliased edge pixels that may be rounded otherwise; a seam across
// the screen is 600.
constexpr int kFewEdgePixels = 16;

// A backdrop much larger than the screen, with edges, a gradient and translucent shapes across the
// places where its tiles meet (every 512 raster pixels from its top left pixel, one pixel above and left
// of its origin at scale 1).
std::string backdropSvg() {
  return "<defs><linearGradient id='g' x1='0' x2='1'><stop offset='0' stop-color='#ffcc00'/>"
         "<stop offset='1' stop-color='#0066ff'/></linearGradient></defs>"
         "<rect width='1400' height='1400' fill='#336699'/>"
         "<rect x='100' y='400' width='1200' height='300' fill='url(#g)'/>"
         "<circle cx='511' cy='511' r='230' fill='#ff3366' fill-opacity='0.6'/>"
         "<rect x='700' y='300' width='500' height='90' fill='#22cc44' transform='rotate(31 950 345)'/>"
         "<circle cx='1023.5' cy='1023.5' r='180' fill='none' stroke='#ffffff' stroke-width='7'/>";
}

// A strip three tiles and more long and less than one high, with slanted bars across it.
std::string stripSvg() {
  std::string bars;
  for (int x = 40; x < 3000; x += 170)
    bars += fmt::format("<polygon points='{},20 {},20 {},480 {},480' fill='#ffaa33' fill-opacity='0.8'/>", x,
                        x + 60, x + 140, x + 80);
  return "<rect width='3000' height='500' fill='#663399'/>" + bars;
}

class TiledRenderTest : public sim::PhoneTest {
 protected:
  static sim::SimOptions squareScreen() {
    sim::SimOptions options;
    options.width = options.height = kScreen;
    return options;
  }
  TiledRenderTest() : sim::PhoneTest(squareScreen()) {
    stage().setScaleMode("noScale");
    runtime.bandColor = kBand;
  }

  SvgShape& add(const std::string& svg) {
    auto shape = rt::make<SvgShape>(drawing::piece(svg));
    stage().addChild(shape);
    return *shape;
  }
  bool frame() { return runtime.render(screen); }
  Renderer& renderer() { return runtime.renderer(); }

  // Whether the screen shows the drawing as librsvg rasterises it whole in one go where the renderer
  // shows it (at its scale rounded to the cache's steps, its place rounded to whole pixels): to within
  // 1 in every channel, but for a few anti-aliased edge pixels that Cairo rounds a little otherwise
  // where it cuts a shape at the edge of a raster. A seam, a line of pixels where tiles meet, is more.
  void expectShowsWhole(const SvgShape& shape, const std::string& when) {
    BitmapData whole(kScreen, kScreen, false, kBand);
    auto* surface = static_cast<cairo_surface_t*>(whole.surface());
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, std::round(shape.x()), std::round(shape.y()));
    cairo_scale(cr, RasterCache::quantised(shape.scaleX()), RasterCache::quantised(shape.scaleY()));
    shape.piece().draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    EXPECT_LE(drawing::differingPixels(screen, whole, 1), kFewEdgePixels) << when;
  }

  BitmapData screen{kScreen, kScreen, false};
};

TEST_F(TiledRenderTest, TilesComposeTheDrawingRasterisedWholeWithoutSeams) {
  auto& backdrop = add(backdropSvg());
  // Unscaled, then scaled and off whole pixels: the tiles' corners land on the screen either way.
  for (auto [x, y, scale] : {std::tuple{-300.0, -250.0, 1.0}, std::tuple{-420.4, -377.6, 1.3}}) {
    backdrop.setPosition(x, y);
    backdrop.setScale(scale);
    advance(1000);
    while (frame() && renderer().settling()) advance(200);
    expectShowsWhole(backdrop, fmt::format("at scale {}", scale));
  }
  // Only tiles that showed were made: four at each size at the most, where all of the drawing at the two
  // sizes would take five times as much.
  constexpr std::size_t kTileBytes = 512 * 512 * 4;
  EXPECT_LE(renderer().stats().cacheBytes, 8 * kTileBytes);
}

TEST_F(TiledRenderTest, APanRasterisesOnlyTheTilesThatComeIntoView) {
  auto& strip = add(stripSvg());
  frame();
  // The screen's 600 pixels of the strip lie in its first two columns of tiles (one row: the strip is
  // 502 pixels high with its edges): nothing to either side of them is made, and the second column
  // holds only what is seen of it and a small margin, not its 512 pixels.
  EXPECT_EQ(renderer().stats().rasterised, 2u);
  EXPECT_EQ(renderer().stats().cacheEntries, 2u);
  EXPECT_LT(renderer().stats().cacheBytes, std::size_t{4 * 502 * (512 + 200)});
  expectShowsWhole(strip, "at first");
  // Panned by a tile's width at once, the screen shows columns 1 and 2: column 2 is new, and column 1,
  // which held a part, is made whole.
  strip.setX(-512);
  advance(1000);
  frame();
  EXPECT_EQ(renderer().stats().rasterised, 4u);
  expectShowsWhole(strip, "panned by a tile");
  // Panned on in small steps, as a finger drags: every tile that comes into view is made once (or a frame
  // or two ahead of it), whole, and the strip shows whole all along.
  for (int i = 1; i <= 24; ++i) {
    strip.setX(-512 - 60.0 * i);
    advance(40);
    frame();
    expectShowsWhole(strip, fmt::format("step {}", i));
  }
  // The screen now reaches x = 2552 of the strip: columns up to 4 (from 2047) were needed, and a tile
  // made ahead is column 5 at the most.
  EXPECT_GE(renderer().stats().rasterised, 6u);
  EXPECT_LE(renderer().stats().rasterised, 7u);
}

TEST_F(TiledRenderTest, AZoomShowsNoGapWhileTilesOfANearSizeStandIn) {
  auto& backdrop = add(backdropSvg());
  backdrop.setPosition(-300, -250);
  frame();
  std::uint64_t scaled = renderer().stats().scaled;
  for (int i = 1; i <= 8; ++i) {
    double scale = 1 + 0.05 * i;
    backdrop.setScale(scale);
    backdrop.setPosition(-300 * scale, -250 * scale);
    advance(40);
    frame();
    // The backdrop covers the screen opaquely: a seam or a missing tile shows the band's colour.
    int band = 0;
    for (int y = 0; y < kScreen; ++y) {
      for (int x = 0; x < kScreen; ++x) band += screen.getPixel32(x, y) == kBand;
    }
    ASSERT_EQ(band, 0) << "zoomed " << i;
  }
  EXPECT_GT(renderer().stats().scaled, scaled);
  advance(1000);
  while (frame() && renderer().settling()) advance(200);
  expectShowsWhole(backdrop, "at rest");
}

// Threads paint the tiles of one drawing, and the bands of rows of one large raster, side by side from
// recordings of their own, and get the pixels that one thread painting each drawing alone gets, which are
// librsvg's own: across tile and band edges, and through a translucent group (a recording within the
// recording).
TEST_F(TiledRenderTest, TilesAndBandsPaintedSideBySideMatchOneThreadsPainting) {
  struct Scene {
    std::shared_ptr<Container> root = rt::make<Container>();
    std::shared_ptr<SvgShape> backdrop, strip;
  };
  auto scene = [] {
    Scene s;
    s.backdrop = rt::make<SvgShape>(
        drawing::piece(backdropSvg() + "<g opacity='0.7'><circle cx='700' cy='760' r='260' fill='#ffffff'/>"
                                       "<rect x='520' y='20' width='90' height='1300' fill='#aa2277'/></g>"));
    s.backdrop->setPosition(-120, -90);
    // On a target of 1200 by 1200 pixels the strip is one raster (of more than a million pixels, so
    // painted in bands), and the backdrop shows from tiles.
    s.strip = rt::make<SvgShape>(drawing::piece(stripSvg()));
    s.strip->setPosition(-200, 300);
    s.root->addChild(s.backdrop);
    s.root->addChild(s.strip);
    return s;
  };
  Scene a = scene(), b = scene();
  Renderer alone, sideBySide;
  alone.setHelpers(0);
  sideBySide.setHelpers(7);
  constexpr int kTarget = 1200;
  BitmapData one(kTarget, kTarget, false), many(kTarget, kTarget, false);
  auto drawBoth = [&] {
    alone.draw(*a.root, one, {}, true);
    sideBySide.draw(*b.root, many, {}, true);
    BitmapData whole(kTarget, kTarget, false, 0xff000000);
    cairo_t* cr = cairo_create(static_cast<cairo_surface_t*>(whole.surface()));
    for (const auto& shape : {b.backdrop, b.strip}) {
      cairo_save(cr);
      cairo_translate(cr, shape->x(), shape->y());
      shape->piece().draw(cr);
      cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(static_cast<cairo_surface_t*>(whole.surface()));
    EXPECT_LE(drawing::differingPixels(many, whole, 1), 4 * kFewEdgePixels);  // four screens' pixels
    return drawing::differingPixels(one, many);
  };
  EXPECT_EQ(drawBoth(), 0);
  std::uint64_t first = sideBySide.stats().rasterised;
  EXPECT_GE(first, 5u);  // tiles of the backdrop, and the strip
  // Moved, from the recordings kept and the tiles that come into view.
  a.backdrop->setPosition(-300, -250);
  b.backdrop->setPosition(-300, -250);
  advance(1000);
  EXPECT_EQ(drawBoth(), 0);
  EXPECT_GT(sideBySide.stats().rasterised, first);
}

}  // namespace
