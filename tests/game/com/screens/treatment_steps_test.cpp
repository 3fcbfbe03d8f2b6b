#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <tuple>

#include "game/com/screens/manicure_anim_screen.hpp"
#include "support/screenshot.hpp"
#include "treatment_test.hpp"

namespace brisella {
namespace {

class TreatmentPlay : public TreatmentTest {
 protected:
  static bool isDot(const rt::DisplayObject& child) {
    auto* clip = dynamic_cast<const rt::Clip*>(&child);
    return clip && clip->symbolName() == "maskBubbleDot";
  }
  int dotsNear(rt::Point p) {
    int n = 0;
    for (const auto& dot : piece("maskHolder_mc").children()) {
      if (!isDot(*dot)) continue;
      rt::Point at = centre(*dot);
      if (std::hypot(at.x - p.x, at.y - p.y) < 40) ++n;
    }
    return n;
  }
  static double fromSegment(rt::Point p, rt::Point a, rt::Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
  }
};

class EveryCheckMark : public TreatmentPlay,
                       public ::testing::WithParamInterface<std::tuple<std::string, int>> {};

// Each tool of the table, used on the real art, earns its check mark; the last one starts the pulse of
// the way out, which goes on until the screen leaves.
TEST_P(EveryCheckMark, IsEarnedByDraggingAndTheLastStartsThePulse) {
  auto [which, pers] = GetParam();
  enter(which, pers);
  const auto& table = tableOf(which);
  rt::DisplayObject& way =
      which == "manicureAnim" ? piece("manicureBtn") : piece("menuBtn").require<rt::DisplayObject>("backBtn");
  for (const StepObject& row : table) {
    SCOPED_TRACE(row.nume);
    ASSERT_NE(pageOf(row.nume), 0) << "no page shows the tool";
    EXPECT_FALSE(check(row.nume).visible());
    EXPECT_FALSE(rt::tween::isTweening(way));
    use(row);
    EXPECT_TRUE(check(row.nume).visible());
  }
  EXPECT_EQ(engine().totalChecks(), 0);
  double largest = 0;
  for (int i = 0; i < 24; ++i, wait(frame)) largest = std::max(largest, way.scaleX());
  EXPECT_TRUE(rt::tween::isTweening(way));
  EXPECT_GT(largest, 1.05);
  // The pulse lasts until the leave tears the screen down.
  if (which == "manicureAnim") {
    dynamic_cast<manicureAnimScreen&>(engine()).backClicked();
  } else {
    back();
  }
  wait(1000);
  EXPECT_TRUE(rt::tween::isTweening(way));
  wait(3000);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
}

INSTANTIATE_TEST_SUITE_P(
    Treatments, EveryCheckMark,
    ::testing::Combine(::testing::Values("spa", "jacuzzi", "cleanup", "hair", "manicureAnim"),
                       ::testing::Values(1, 2, 3)),
    [](const auto& info) { return std::get<0>(info.param) + std::to_string(std::get<1>(info.param)); });

// A step needs 55 frames of one hold: a release at the 54th completes nothing and the next hold counts
// from nothing again.
TEST_F(TreatmentPlay, AReleaseAtThe54thHeldFrameCompletesNothing) {
  enter("cleanup");
  rt::Point tip = pickUp("mascaAlbastra");
  carry(centre(piece("soundHolder")), tip);
  holdUntilCounted(animEngine::counterLimit - 1);
  release();
  EXPECT_FALSE(check("mascaAlbastra").visible());
  EXPECT_EQ(engine().counter(), 0);
  tip = pickUp("mascaAlbastra");
  carry(centre(piece("soundHolder")), tip);
  holdUntilCounted(animEngine::counterLimit - 1);
  EXPECT_FALSE(check("mascaAlbastra").visible());
  hold(1);
  EXPECT_TRUE(check("mascaAlbastra").visible());
  EXPECT_EQ(plays("clingMp3"), 1);
  // Holding on completes again every 55 frames, but the mark shows once.
  int open = engine().totalChecks();
  hold(animEngine::counterLimit);
  EXPECT_EQ(engine().totalChecks(), open);
  EXPECT_EQ(plays("clingMp3"), 1);
  release();
}

std::uint32_t rgbAt(rt::BitmapData& shot, rt::Point stagePoint, sim::Finder& finder) {
  rt::Point px = finder.toScreen(stagePoint);
  return shot.getPixel32(static_cast<int>(px.x), static_cast<int>(px.y)) & 0xffffff;
}

// A cream shows where its tool went, and only there; a rinse over it washes it away.
TEST_F(TreatmentPlay, CreamAppearsWhereTheFingerWentAndRinsesAway) {
  enter("cleanup");
  rt::Point cheek = centre(piece("soundHolder"));
  rt::Point away{cheek.x + 120, cheek.y};  // still on the face, never touched
  auto before = sim::screenshot(*host.runtime);
  rt::Point tip = pickUp("mascaAlbastra");
  rt::Point lifted{finger_.x + tip.x, finger_.y + tip.y};
  carry(cheek, tip);
  hold(30);
  release();
  // Dots lie along the way the tool's end went, most of them where it was held.
  EXPECT_GT(dotsNear(cheek), 5);
  for (const auto& dot : piece("maskHolder_mc").children()) {
    if (!isDot(*dot)) continue;
    EXPECT_LT(fromSegment(centre(*dot), lifted, cheek), 20);
  }
  auto creamed = sim::screenshot(*host.runtime);
  EXPECT_NE(rgbAt(*creamed, cheek, driver().finder()), rgbAt(*before, cheek, driver().finder()));
  EXPECT_EQ(rgbAt(*creamed, away, driver().finder()), rgbAt(*before, away, driver().finder()));

  tip = pickUp("dus1");
  carry(cheek, tip);
  hold(10);
  EXPECT_TRUE(playingNow("dusMp3"));
  release();
  EXPECT_FALSE(playingNow("dusMp3"));
  wait(300);
  EXPECT_EQ(dotsNear(cheek), 0);
  auto rinsed = sim::screenshot(*host.runtime);
  EXPECT_EQ(rgbAt(*rinsed, cheek, driver().finder()), rgbAt(*before, cheek, driver().finder()));
}

// Leaving while a tool is still in the hand: its looping sounds end with the screen.
TEST_F(TreatmentPlay, LeavingWithAToolInTheHandSilencesIt) {
  enter("cleanup");
  rt::Point tip = pickUp("dus1");
  carry(centre(piece("soundHolder")), tip);
  hold(5);
  ASSERT_TRUE(playingNow("dusMp3"));
  back();
  hold(3);
  wait(animEngine::counterLimit * frame + 3500);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_FALSE(playingNow("dusMp3"));
  EXPECT_FALSE(playingNow("cremaMp3"));
  driver().release();
}

}  // namespace
}  // namespace brisella
