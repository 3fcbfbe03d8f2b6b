#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "render_support.hpp"
#include "runtime/display.hpp"
#include "runtime/renderer.hpp"
#include "runtime/svg.hpp"

namespace {

using namespace rt;

// Drawings that set text in both of the game's faces and in a family that falls back, several of them
// at once so that the workers set text side by side.
std::shared_ptr<Container> lettering() {
  constexpr const char* faces[] = {"Quicksand", "Leckerli One", "no such family"};
  auto holder = rt::make<Container>();
  for (int i = 0; i < 12; ++i) {
    auto text = fmt::format(
        "<rect x='0' y='0' width='230' height='70' fill='#fde8f0'/>"
        "<text x='8' y='50' font-family='{}' font-weight='bold' font-size='{}' fill='#a03070'>Brisella "
        "{}</text>",
        faces[i % 3], 28 + i, i);
    auto shape = rt::make<SvgShape>(drawing::piece(text));
    shape->setPosition(10 + (i % 3) * 240, 10 + (i / 3) * 80);
    holder->addChild(shape);
  }
  return holder;
}

int inkedPixels(const BitmapData& picture) {
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) n += picture.getPixel32(x, y) == 0xffa03070;
  return n;
}

TEST(SvgTextOnWorkers, SetsTheSameGlyphsAsTheGamesThread) {
  auto holder = lettering();
  Renderer alone, banded;
  alone.setHelpers(0);
  banded.setHelpers(3);
  BitmapData one(740, 340, false, 0xffffffff), many(740, 340, false, 0xffffffff);
  alone.draw(*holder, one, {}, true, 0xffffffff);
  banded.draw(*holder, many, {}, true, 0xffffffff);
  EXPECT_GT(inkedPixels(one), 12 * 200);  // every drawing set its text
  EXPECT_EQ(drawing::differingPixels(one, many), 0);
}

}  // namespace
