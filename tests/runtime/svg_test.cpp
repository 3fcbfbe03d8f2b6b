#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/object.hpp"
#include "runtime/svg.hpp"

namespace rt {
namespace {

std::string svg(const std::string& attributes, const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
}

const std::string kRedBox = "<rect x='-20' y='-10' width='40' height='20' fill='#ff0000'/>";

// Renders the piece into a small surface with its origin at (50, 50) and returns the alpha at a point.
int alphaAt(const SvgPiece& piece, int x, int y) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
  cairo_t* cr = cairo_create(s);
  cairo_translate(cr, 50, 50);
  piece.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                     y * cairo_image_surface_get_stride(s));
  int alpha = static_cast<int>(row[x] >> 24);
  cairo_surface_destroy(s);
  return alpha;
}

TEST(SvgPiece, UnitsAreTheDocumentsOwnWhateverItsHeader) {
  // Plain documents, documents with only a viewBox and documents with a size and matching viewBox all
  // draw and measure in the same units, reaching into negative coordinates without being cut off.
  for (const std::string& header : {std::string(), std::string("viewBox='-50 -50 100 100'"),
                                    std::string("width='100' height='100' viewBox='0 0 100 100'")}) {
    SCOPED_TRACE(header);
    SvgPiece piece(svg(header, kRedBox), "box.svg:1");
    EXPECT_EQ(piece.problem(), std::nullopt);
    EXPECT_EQ(piece.bounds(), (Rect{-20, -10, 40, 20}));
    EXPECT_EQ(alphaAt(piece, 50 - 19, 50 - 9), 255);  // inside, above left of the origin
    EXPECT_EQ(alphaAt(piece, 50 - 21, 50), 0);
    EXPECT_EQ(alphaAt(piece, 50 + 21, 50), 0);
  }
}

TEST(SvgPiece, BoundsHoldStrokesAndSkipUnpaintedDefs) {
  SvgPiece piece(svg("",
                     "<defs><rect id='far' x='900' y='900' width='5' height='5'/></defs>"
                     "<circle cx='10' cy='10' r='10' fill='none' stroke='#00f' stroke-width='4'/>"),
                 "ring.svg:1");
  EXPECT_EQ(piece.bounds(), (Rect{-2, -2, 24, 24}));
}

TEST(SvgPiece, BoundsOfStraightStrokesStayWhereTheyArePainted) {
  // A path of straight segments alone: the ink rectangle librsvg reports for it reaches to the origin.
  for (const std::string& path : {std::string("M100 300L200 300"), std::string("M100 280L200 320L150 330")}) {
    SCOPED_TRACE(path);
    SvgPiece piece(svg("", "<path d='" + path + "' fill='none' stroke='#000' stroke-width='4'/>"), "l:1");
    Rect b = piece.bounds();
    EXPECT_GT(b.x, 95);
    EXPECT_GT(b.y, 270);
    EXPECT_LT(b.right(), 215);  // the miter of the second path reaches past 206
    EXPECT_LT(b.bottom(), 336);
    EXPECT_EQ(alphaAt(piece, 0, 0), 0);
  }
}

TEST(SvgPiece, HitsOnlyOnPaint) {
  SvgPiece ring(svg("", "<circle cx='0' cy='0' r='80' fill='none' stroke='#00f' stroke-width='20'/>"), "r:1");
  EXPECT_TRUE(ring.hits({80, 0}));
  EXPECT_TRUE(ring.hits({0, -85}));
  EXPECT_FALSE(ring.hits({0, 0}));    // the hole
  EXPECT_FALSE(ring.hits({89, 89}));  // inside the bounds, outside the ring
  EXPECT_FALSE(ring.hits({200, 0}));  // outside the bounds
}

TEST(SvgPiece, FaultyDocumentIsReportedAndDrawsNothing) {
  SvgPiece broken("<svg xmlns='http://www.w3.org/2000/svg'><rect", "bad.svg:3");
  EXPECT_TRUE(broken.problem().has_value());
  EXPECT_TRUE(broken.bounds().empty());
  EXPECT_FALSE(broken.hits({0, 0}));
  EXPECT_EQ(alphaAt(broken, 50, 50), 0);
}

TEST(SvgPiece, LetsGoOfItsTreeOnceNoShapeShowsItAndDrawsTheSameAfter) {
  // Framed to its painted area when drawn, or not: both read again the same.
  for (const std::string& header : {std::string(), std::string("viewBox='-50 -50 100 100'")}) {
    SCOPED_TRACE(header);
    auto piece = std::make_shared<SvgPiece>(svg(header, kRedBox), "box.svg:1");
    EXPECT_EQ(piece->bounds(), (Rect{-20, -10, 40, 20}));
    EXPECT_FALSE(piece->letGoIfUnshown());  // read ahead of its shapes: kept for them
    {
      auto shape = rt::make<SvgShape>(piece);
      EXPECT_EQ(alphaAt(*piece, 50 - 19, 50 - 9), 255);
      EXPECT_FALSE(piece->letGoIfUnshown());  // shown
    }
    EXPECT_TRUE(piece->letGoIfUnshown());
    EXPECT_FALSE(piece->loaded());
    EXPECT_EQ(piece->bounds(), (Rect{-20, -10, 40, 20}));  // known without reading again
    EXPECT_FALSE(piece->loaded());
    EXPECT_EQ(alphaAt(*piece, 50 - 19, 50 - 9), 255);
    EXPECT_EQ(alphaAt(*piece, 50 + 21, 50), 0);
    EXPECT_TRUE(piece->loaded());
  }
}

TEST(SvgPiece, LetsGoOfTheTreeOfAShapeKeptHiddenForAWhileButNotOfOneThatShows) {
  auto piece = std::make_shared<SvgPiece>(svg("", kRedBox), "box.svg:1");
  auto shape = rt::make<SvgShape>(piece);
  piece->bounds();  // read for the shape, say by a hit test, and never shown
  auto framesPass = [&](std::uint64_t frames, bool shown) {
    for (std::uint64_t i = 0; i < frames; ++i) {
      SvgPiece::frameDrawn();
      if (shown) piece->noteShown();
    }
  };
  framesPass(SvgPiece::keptFrames - 1, false);
  EXPECT_FALSE(piece->letGoIfUnshown()) << "read lately";
  framesPass(3 * SvgPiece::keptFrames, true);
  EXPECT_FALSE(piece->letGoIfUnshown()) << "shown every frame";
  framesPass(SvgPiece::keptFrames, false);
  EXPECT_TRUE(piece->letGoIfUnshown());
  EXPECT_FALSE(piece->loaded());
  EXPECT_EQ(alphaAt(*piece, 50 - 19, 50 - 9), 255) << "read again to draw";
  EXPECT_FALSE(piece->letGoIfUnshown()) << "read again just now";
}

TEST(SvgShape, MeasuresAndHitsThroughItsPiece) {
  auto shape = rt::make<SvgShape>(std::make_shared<SvgPiece>(svg("", kRedBox), "box.svg:1"));
  shape->setPosition(100, 0);
  shape->setScale(2);
  EXPECT_EQ(shape->getBounds(nullptr), (Rect{60, -20, 80, 40}));
  EXPECT_TRUE(shape->hitTestPoint({110, 5}, true));
  EXPECT_FALSE(shape->hitTestPoint({150, 5}, true));
}

}  // namespace
}  // namespace rt
