#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "dressup_test.hpp"
#include "game/com/pers/create_pers.hpp"
#include "runtime/bitmap.hpp"

namespace brisella {
namespace {

constexpr rt::Point toolGrip{424, 980};  // on the tool as it stands in its cup
const std::string lips = "lipsA";

std::string spot(rt::Point p) {
  return std::to_string(p.x) + "," + std::to_string(p.y);
}

template <class Record>
int countOf(const rt::Drawing& drawing) {
  int found = 0;
  for (const auto& record : drawing) found += std::holds_alternative<Record>(record);
  return found;
}

class PaintingTest : public DressupTest {
 protected:
  explicit PaintingTest(sim::PlayOptions options = onFixture()) : DressupTest(std::move(options)) {}
  void openLips() {
    enter("makeup");
    open("lips");
  }
  rt::Clip& holder() { return *paintHolder(pers(), lips); }
  // A stroke: the finger takes the tool from its cup, then goes through the points a frame at a time.
  void stroke(const std::vector<rt::Point>& path) {
    driver().press(spot(toolGrip));
    driver().move(spot({toolGrip.x, toolGrip.y + 4}));
    for (rt::Point p : path) {
      wait(sim::Driver::frameMs);
      driver().move(spot(p));
    }
    wait(sim::Driver::frameMs);
    driver().release();
    wait(sim::Driver::frameMs);
  }
  // The holder's paint at a stage point, drawn alone.
  std::uint32_t paintAt(rt::Point stagePoint) {
    rt::Point local = holder().globalToLocal(stagePoint);
    rt::BitmapData picture(static_cast<int>(holder().width()), static_cast<int>(holder().height()));
    picture.draw(holder());
    return picture.getPixel32(static_cast<int>(local.x), static_cast<int>(local.y));
  }
  const rt::Drawing* entry() {
    auto found = Repository::PERS1.painted.find(lips);
    return found == Repository::PERS1.painted.end() ? nullptr : &found->second;
  }
};

TEST_F(PaintingTest, ThePaintedCategoriesBringTheFaceClose) {
  openLips();
  EXPECT_NEAR(pers().scaleX(), 1.3, 1e-6);
  EXPECT_NEAR(pers().x(), -606, 1e-6);
  EXPECT_NEAR(pers().y(), 325, 1e-6);
  open("hair");
  EXPECT_NEAR(pers().scaleX(), 1, 1e-6);
  EXPECT_NEAR(pers().x(), -410, 1e-6);
  EXPECT_NEAR(pers().y(), 370, 1e-6);
}

// Each stroke starts under the brush: nothing joins it to the stroke before, nor the first one to a
// corner of the holder.
TEST_F(PaintingTest, StrokesWithALiftBetweenStayApart) {
  openLips();
  tap("mySlider/lipsA2");
  EXPECT_TRUE(piece("suport").visible());
  // A press and release that never come over the tool paint and tick nothing.
  driver().press("100,600");
  driver().release();
  EXPECT_EQ(plays("clingMp3"), 0);
  // The brush is 120 above the finger (a little more while the tool still pulses). The first stroke
  // goes down from the cup and then left along the lips, the second only down again.
  stroke({{424, 1080}, {340, 1080}, {260, 1080}});
  EXPECT_EQ(plays("clingMp3"), 1);
  stroke({{424, 1060}});
  EXPECT_EQ(plays("clingMp3"), 1);

  // Paint in the swatch's colour along the strokes; none where a line from the end of the first stroke
  // to the start of the second would run.
  std::uint32_t onStroke = paintAt({340, 1080 - 126});
  EXPECT_EQ(onStroke >> 24, 0xffu);
  EXPECT_EQ(onStroke & 0xffffff, 0x8e24aau);
  EXPECT_EQ(paintAt({424, 930}) & 0xffffff, 0x8e24aau);
  EXPECT_EQ(paintAt({340, 915}) >> 24, 0u) << "a line joins the strokes";

  const rt::Drawing& painted = holder().graphics().records();
  ASSERT_NE(entry(), nullptr);
  EXPECT_EQ(entry()->size(), painted.size()) << "the release keeps what the holder shows";
  EXPECT_EQ(countOf<rt::gfx::MoveTo>(painted), 2);
  // Every stroke opens with a move to where the brush is, then only lines.
  std::vector<std::size_t> moves;
  for (std::size_t i = 0; i < painted.size(); ++i)
    if (std::holds_alternative<rt::gfx::MoveTo>(painted[i])) moves.push_back(i);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<rt::gfx::LineStyle>(painted[moves[0] - 1]));
  rt::Point start = std::get<rt::gfx::MoveTo>(painted[moves[0]]).to;
  rt::Point firstTip = holder().globalToLocal({toolGrip.x, toolGrip.y + 4 - 120});
  EXPECT_NEAR(start.x, firstTip.x, 15);
  EXPECT_NEAR(start.y, firstTip.y, 15);
}

TEST_F(PaintingTest, ThePaintingComesBackOnTheNextVisitAndClearingWipesIt) {
  openLips();
  tap("mySlider/lipsA1");
  stroke({{300, 1050}, {360, 1050}});
  open("hair");  // the tool goes, the paint stays
  EXPECT_EQ(count(*screen(), "lips"), 0);
  EXPECT_FALSE(piece("suport").visible());
  ASSERT_NE(entry(), nullptr);
  rt::Drawing kept = *entry();
  leaveStudio();
  enter("makeup");
  EXPECT_TRUE(holder().visible());
  EXPECT_EQ(holder().graphics().records().size(), kept.size());
  open("lips");
  tap("mySlider/clearCategory");
  EXPECT_TRUE(holder().graphics().empty());
  ASSERT_NE(entry(), nullptr);
  EXPECT_TRUE(entry()->empty());
}

// Paint that strays past the lips is cut off there, also after the next swatch and the next visit.
TEST_F(PaintingTest, PaintPastTheHolderStaysCutAtItsEdge) {
  openLips();
  tap("mySlider/lipsA1");
  stroke({{424, 1080}, {600, 1080}});  // on past the lips' right corner
  const rt::Rect lipsArea{0, 0, 140, 80};
  EXPECT_GT(holder().width(), lipsArea.width);
  tap("mySlider/lipsA3");
  EXPECT_EQ(holder().scrollRect(), lipsArea);
  leaveStudio();
  enter("makeup");
  EXPECT_EQ(holder().scrollRect(), lipsArea);
}

// What lasts: the outfit and the current character come back after a restart, the paint does not.
class RestartTest : public PaintingTest {
 protected:
  static sim::PlayOptions keptIn(const std::filesystem::path& data) {
    sim::PlayOptions options = onFixture();
    options.dataDir = data;
    return options;
  }
  static inline sim::TempDir data{"brisella-restart"};
  RestartTest() : PaintingTest(keptIn(data.path())) {}
};

TEST_F(RestartTest, TheOutfitAndCharacterLastThePaintDoesNot) {
  enter("makeup", 2);
  DocumentStatics::myPersElements->saveData("myCurrentPers", "", 2);  // as the character select leaves
  open("hair");
  choose("hairB2");
  bringIntoView("makeupButtons", "lips");
  open("lips");
  tap("mySlider/lipsB1");
  stroke({{424, 1080}, {340, 1080}});
  ASSERT_FALSE(Repository::PERS2.painted.empty());
  host.close();

  sim::GameHost again(keptIn(data.path()));
  again.driver->wait(100);
  EXPECT_EQ(Repository::persSelected, 2);
  EXPECT_EQ(Repository::PERS2.item("hairB"), 2);
  EXPECT_TRUE(Repository::PERS2.painted.empty());
  auto doll = again.runtime->library().create("dollB");
  createPers(*doll, 2, {.keepEyes = false, .replayPainted = true});
  EXPECT_TRUE(doll->require<rt::Clip>("hairB2").visible());
  EXPECT_TRUE(paintHolder(*doll, "lipsB")->graphics().empty());
}

}  // namespace
}  // namespace brisella
