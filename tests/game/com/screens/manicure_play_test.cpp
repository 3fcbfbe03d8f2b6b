#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/com/utils/symbol_picture.hpp"
#include "manicure_test.hpp"

namespace brisella {
namespace {

// The nail designer on the game's own art.
class ManicurePlayTest : public ManicureTest {
 protected:
  ManicurePlayTest() : ManicureTest(sim::PlayOptions{}) {}

  // Whether a colour is nearer the paint than the bare nail: the overlay's shine lies over the paint.
  static bool painted(std::uint32_t colour, std::uint32_t paint) {
    auto distance = [colour](std::uint32_t to) {
      int sum = 0;
      for (int shift : {0, 8, 16}) {
        int d = static_cast<int>((colour >> shift) & 0xff) - static_cast<int>((to >> shift) & 0xff);
        sum += d * d;
      }
      return sum;
    };
    return distance(paint) < distance(bare);
  }
  // The colour in the middle of a paint's pattern.
  static std::uint32_t patternColour(const std::string& symbol) {
    auto pattern = symbolPicture(symbol);
    return pattern ? pattern->getPixel32(pattern->width() / 2, pattern->height() / 2) & 0xffffff : 0;
  }
};

// A nail of each hand is shaped and painted close up, upright and under the finger, and the finished
// view goes into the gallery with both painted nails in it, each character's hands alike.
TEST_F(ManicurePlayTest, ANailOfEachHandIsShapedPaintedAndSaved) {
  for (int pers = 1; pers <= 3; ++pers) {
    SCOPED_TRACE(pers);
    enter(pers);
    std::size_t picturesBefore = pictures();
    struct Stroke {
      int nail;
      std::string paint;
      rt::Point stroked{};  // a point of the stroke, in the nail's own units
    };
    std::vector<Stroke> strokes = {{3, "matPaint1"}, {8, "matPaint5"}};
    for (Stroke& s : strokes) {
      SCOPED_TRACE(s.nail);
      if (s.nail > 5) tap("nextBtn");
      closeUp(s.nail);
      EXPECT_NEAR(std::abs(nail(s.nail).rotation()), s.nail > 5 ? 180 : 0, 1e-9);
      choose("form", "form4");
      EXPECT_TRUE(nail(s.nail).require<rt::Clip>("masks4").visible());
      EXPECT_FALSE(nail(s.nail).require<rt::Clip>("masks1").visible());
      choose("matPaint", s.paint);
      // Down the left of the nail as the screen shows it, from its upper part to its lower part: the
      // paint is where the finger went, not where a half turn would put it.
      rt::Point middle = nail(s.nail).localToGlobal({0, 0});
      rt::Point from{middle.x - 40, middle.y - 110}, to{middle.x - 40, middle.y + 60};
      drag(from, to, 10);
      std::uint32_t colour = patternColour(s.paint);
      for (rt::Point p : {from, to, rt::Point{middle.x - 40, middle.y}})
        EXPECT_EQ(paintAt(s.nail, p), colour);
      for (rt::Point p : {rt::Point{middle.x + 60, middle.y + 110}, rt::Point{middle.x + 60, middle.y - 60}})
        EXPECT_EQ(paintAt(s.nail, p), bare);
      s.stroked = nail(s.nail).globalToLocal({middle.x - 40, middle.y});
      tap("backBtn");
    }
    tap("nextBtn");
    ASSERT_EQ(screen()->manicureState, "done");
    tap("saveBtn");
    wait(flareMs);
    ASSERT_EQ(pictures(), picturesBefore + 1);
    const auto& picture = host.phone.photos.pictures.back();
    for (const Stroke& s : strokes) {
      rt::Point at = nail(s.nail).localToGlobal(s.stroked);
      EXPECT_TRUE(painted(picture.pixel(static_cast<int>(at.x), static_cast<int>(at.y)) & 0xffffff,
                          patternColour(s.paint)))
          << s.nail;
    }
    controller().destroyManicureScreen();
  }
}

// Back asks first; no changes nothing, yes leaves for the village 1.5 s later, and a new visit starts
// afresh.
TEST_F(ManicurePlayTest, LeavingAsksThenGoesToTheVillage) {
  enter();
  choose("tips", "tips1");
  tap("menuBtn/backBtn");
  ASSERT_NE(quitDialog(), nullptr);
  EXPECT_EQ(screen()->getChildIndex(*quitDialog()), screen()->getChildIndex(piece("menuBtn")) + 1);
  screen()->backClicked();
  EXPECT_EQ(count(*screen(), manicureScreen::quitDialogSymbol), 1);
  tap("confirmQuitScreenManicure/noBtn");
  EXPECT_EQ(quitDialog(), nullptr);
  EXPECT_EQ(Repository::GAME_STATE, "manicureScreen");
  EXPECT_EQ(strip()->symbolName(), "tipsSlider");
  EXPECT_TRUE(nail(1).require<rt::Clip>("tips1").visible());

  tap("menuBtn/backBtn");
  tap("confirmQuitScreenManicure/yesBtn");
  wait(manicureScreen::leaveMs - 100);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(villageUp(), nullptr);
  wait(200);
  EXPECT_EQ(screen(), nullptr);
  ASSERT_NE(villageUp(), nullptr);

  controller().destroyVillage();
  controller().addManicureScreen();
  wait(arrivalMs);
  EXPECT_FALSE(nail(1).require<rt::Clip>("tips1").visible());
  EXPECT_TRUE(nail(1).require<rt::Clip>("masks1").visible());
  EXPECT_EQ(piece("myBg").currentFrame(), 1);
}

}  // namespace
}  // namespace brisella
