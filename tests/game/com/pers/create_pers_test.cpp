// Dressing a character clip: which children show for a set of choices, the eyes child that some screens
// keep, and painted make-up replayed into its holder.

#include <gtest/gtest.h>

#include <set>

#include "game/com/pers/create_pers.hpp"
#include "game/com/widget_test.hpp"

namespace brisella {
namespace {

class CreatePersTest : public WidgetTest {
 protected:
  CreatePersTest() {
    art().loadFolder(std::filesystem::path(BRISELLA_SOURCE_DIR) / "tests/fixtures/pers");
    doll = art().create("persA");
  }

  std::set<std::string> shown() const {
    std::set<std::string> names;
    for (auto& child : doll->children())
      if (dynamic_cast<rt::Clip*>(child.get()) && child->visible()) names.insert(child->name());
    return names;
  }

  static rt::Drawing stroke() {
    rt::Drawing drawing;
    auto picture = std::make_shared<rt::BitmapData>(4, 4, true, 0xffff0000);
    drawing.push_back(rt::gfx::LineStyle{20, 0, 1, rt::BitmapPattern{picture, {}, false, false}});
    drawing.push_back(rt::gfx::MoveTo{{0, 0}});
    drawing.push_back(rt::gfx::LineTo{{30, 10}});
    return drawing;
  }

  std::shared_ptr<rt::Clip> doll;
  PersChoiceMap& choices = Repository::PERS1;
};

TEST_F(CreatePersTest, ShowsExactlyTheChosenItems) {
  struct Case {
    std::map<std::string, int> items;
    std::set<std::string> expected;  // besides the two holders, which show when painting is replayed
  };
  const Case cases[] = {
      // The first-run look.
      {{{"dress", 1}, {"eyeA", 1}, {"hairA", 1}, {"eyebrowsA", 1}},
       {"dress1", "eyeA1", "hairA1", "eyebrowsA1"}},
      // Separates instead of a dress.
      {{{"top", 3}, {"bottom", 2}, {"dress", 0}, {"hairA", 2}}, {"top3", "bottom2", "hairA2"}},
      // An item number the art lacks shows nothing, and the others still show.
      {{{"dress", 7}, {"shoes", 1}, {"hairA", 9}}, {"shoes1"}},
  };
  for (auto& c : cases) {
    choices.clear();
    for (auto& [key, number] : c.items) choices.set(key, number);
    createPers(*doll, 1, {});
    EXPECT_EQ(shown(), c.expected);
    EXPECT_EQ(choices.items.size(), c.items.size()) << "dressing changes no choice";
  }
}

TEST_F(CreatePersTest, TheEyesChildIsKeptOnlyWhenAsked) {
  createPers(*doll, 1, {.keepEyes = true});
  EXPECT_TRUE(doll->require<rt::Clip>("ochii").visible());
  createPers(*doll, 1, {.keepEyes = false});
  EXPECT_FALSE(doll->require<rt::Clip>("ochii").visible());
}

TEST_F(CreatePersTest, PaintedMakeUpIsReplayedByTheStateOfItsRecording) {
  choices.painted["lipsA"] = stroke();  // painted in this run
  choices.painted["blushA"] = {};       // wiped with the clear button
  createPers(*doll, 1, {.replayPainted = false});
  EXPECT_FALSE(doll->require<rt::Clip>("lipsAHolder").visible()) << "screens that do not replay hide it";

  createPers(*doll, 1, {.replayPainted = true});
  auto& lips = doll->require<rt::Clip>("lipsAHolder");
  EXPECT_TRUE(lips.visible());
  ASSERT_TRUE(lips.scrollRect());
  EXPECT_EQ(*lips.scrollRect(), (rt::Rect{0, 0, 40, 20}));
  ASSERT_EQ(lips.graphics().records().size(), 3u);
  EXPECT_TRUE(std::get<rt::gfx::LineStyle>(lips.graphics().records()[0]).pattern->smooth);
  EXPECT_TRUE(std::get<rt::gfx::LineStyle>(choices.painted["lipsA"][0]).pattern->smooth)
      << "the stored painting is smoothed too";
  EXPECT_FALSE(doll->require<rt::Clip>("blushAHolder").visible()) << "a wiped painting stays hidden";

  choices.painted.clear();  // nothing painted in this run: an empty, visible, clipped holder
  auto fresh = art().create("persA");
  createPers(*fresh, 1, {.replayPainted = true});
  auto& blush = fresh->require<rt::Clip>("blushAHolder");
  EXPECT_TRUE(blush.visible());
  EXPECT_TRUE(blush.scrollRect());
  EXPECT_TRUE(blush.graphics().empty());
}

}  // namespace
}  // namespace brisella
