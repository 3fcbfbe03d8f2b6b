// The studio with the game's own art: every category and item can be reached and tapped on the three
// screen shapes, and paint lands on each face in the colour of its swatch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <variant>

#include "dressup_test.hpp"
#include "face_paint.hpp"
#include "game/com/pers/create_pers.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/library.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr int allUnlocked = 10;

std::string spot(rt::Point p) {
  return std::to_string(p.x) + "," + std::to_string(p.y);
}

bool isPaintedKey(const std::string& bare) {
  const auto& painted = Repository::COLORING_ELEMENTS;
  return std::find(painted.begin(), painted.end(), bare) != painted.end();
}

// Each screen shape is played with another of the three characters, so that every character's items
// are reached too.
struct Shape {
  int width, height, pers;
};

class StudioArtTest : public DressupTest, public ::testing::WithParamInterface<Shape> {
 protected:
  StudioArtTest() : DressupTest(sim::PlayOptions{.width = GetParam().width, .height = GetParam().height}) {}

  void drag(rt::Point from, rt::Point to) {
    constexpr int steps = 6;
    driver().press(spot(from));
    for (int step = 1; step <= steps; ++step) {
      driver().move(spot({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps}));
      wait(sim::Driver::frameMs);
    }
    driver().release();
    wait(slideMs);
  }
  // Drags the strip, a finger's swipe at a time, until the item takes a tap.
  bool scrollTo(const std::string& item) {
    constexpr double swipe = 200;
    for (int tries = 0; tries < 16; ++tries) {
      auto* found = driver().finder().find("mySlider/" + item);
      if (!found) return false;
      if (driver().finder().aim(*found).point) return true;
      auto grip = driver().finder().aim(piece("mySlider"));
      if (!grip.point) return false;
      double itemY = found->getBounds(nullptr).y;
      double towards = itemY > grip.point->y ? -swipe : swipe;
      drag(*grip.point, {grip.point->x, grip.point->y + towards});
    }
    return false;
  }
};

TEST_P(StudioArtTest, EveryItemOfEveryCategoryCanBeReachedAndTapped) {
  for (const auto& key : DocumentStatics::myCookieElements->myElements) setCounter(key, allUnlocked);
  for (std::string mode : {"dressup", "makeup"}) {
    SCOPED_TRACE(mode);
    int pers = GetParam().pers;
    enter(mode, pers);
    std::string letter = mode == "makeup" ? std::string(Repository::persLetter(pers)) : "";
    std::vector<std::string> bare;
    for (const auto& key : mode == "makeup" ? Repository::makeupArray(pers) : Repository::DRESSUP_ARRAY)
      bare.push_back(mode == "makeup" ? key.substr(0, key.size() - 1) : key);
    for (const std::string& category : bare) {
      open(category);
      for (int n = 1; host.runtime->library().has(category + letter + std::to_string(n)); ++n) {
        std::string item = category + letter + std::to_string(n);
        SCOPED_TRACE(item);
        ASSERT_TRUE(scrollTo(item));
        ASSERT_TRUE(choose(item));
        if (isPaintedKey(category)) {
          EXPECT_TRUE(rt::tween::isTweening(*driver().finder().find("mySlider/" + item)));
        } else {
          EXPECT_TRUE(wearing(item));
        }
      }
    }
    leaveStudio();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StudioArtTest,
                         ::testing::Values(Shape{720, 1280, 1}, Shape{1080, 2400, 2}, Shape{768, 1024, 3}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(FacePaintTest, PaintLandsOnEveryFaceInTheSwatchsColour) {
  // Each character in turn: lids, lips, cheeks and lash lines, with the first swatch of each.
  for (int pers = 1; pers <= 3; ++pers) {
    std::string letter(Repository::persLetter(pers));
    if (screen()) leaveStudio();
    enter("makeup", pers);
    for (const std::string& category : Repository::COLORING_ELEMENTS) {
      std::string key = category + letter;
      SCOPED_TRACE(key);
      open(category);
      ASSERT_TRUE(tap("mySlider/" + key + "1"));
      rt::Clip* brush = tool(category);
      ASSERT_NE(brush, nullptr);
      wait(slideMs);  // the face has come close
      rt::Clip& holder = *paintHolder(piece("pers" + std::to_string(pers)), key);
      rt::Point onFace = paintSpot(holder);
      paintAcross(*brush, onFace);
      const rt::Drawing& painted = holder.graphics().records();
      ASSERT_FALSE(painted.empty());
      auto& pattern = std::get<rt::gfx::LineStyle>(painted.front()).pattern;
      ASSERT_TRUE(pattern);
      // Where the holder shows paint, it holds the swatch's picture at that place: the paint of its pan.
      rt::Rect area = *holder.extent();
      rt::Point middle = holder.globalToLocal(onFace);
      if (const auto* shape = holder.mask()) {
        EXPECT_TRUE(shape->hitTestPoint(onFace, true));
      }
      rt::BitmapData picture(static_cast<int>(area.width), static_cast<int>(area.height));
      picture.draw(holder);
      std::uint32_t paint = picture.getPixel32(static_cast<int>(middle.x), static_cast<int>(middle.y));
      std::uint32_t pan = pattern->bitmap->getPixel32(static_cast<int>(middle.x), static_cast<int>(middle.y));
      ASSERT_GT(paint >> 24, 0u);
      for (int shift : {0, 8, 16}) {
        int got = static_cast<int>(paint >> shift & 0xff), want = static_cast<int>(pan >> shift & 0xff);
        EXPECT_LE(std::abs(got - want), 24) << std::hex << paint << " " << pan;
      }
      EXPECT_EQ(holder.scrollRect(), (rt::Rect{0, 0, holder.extent()->width, holder.extent()->height}));
    }
  }
}

}  // namespace
}  // namespace brisella
