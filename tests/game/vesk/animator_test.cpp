/*
 * Drives the animation engine with simulated 40 ms frames and checks the values, callbacks and
 * counts it leaves behind. The fixture sets the frame rate before it summons the engine, and the
 * tests then move time on with frames(), so a course time is a known multiple of 40. Tweens are
 * handed over with add(), or built with create() and started through another tween's link. The
 * expected numbers follow from that frame grid.
 */
#include "game/vesk/wit/animations/animator.hpp"

#include <gtest/gtest.h>

#include "runtime/clip.hpp"
#include "runtime/stage.hpp"
#include "support/phone_test.hpp"

namespace vesk {
namespace {

class AnimatorTest : public sim::PhoneTest {
 protected:
  static constexpr double frameMs = 40;
  AnimatorTest() {
    stage().setFrameRate(1000 / frameMs);
    advance(0);
    Animator::summon();
  }
  void frames(int n) { advance(n * frameMs); }
  // Off the display, so the least step time stays at 20 ms and course times are exact.
  std::shared_ptr<rt::Clip> target = rt::make<rt::Clip>();
  Animator& engine() { return Animator::main(); }
};

TEST_F(AnimatorTest, ValuesLieOnThousandthsOfTheDistance) {
  engine().add(*target, 3000, {{"x", 1}});
  frames(25);  // a course time of exactly 1000 ms
  // A third of the way is 0.3333..., which lands on the grid of thousandths as 0.333; the end
  // value is then met exactly.
  EXPECT_DOUBLE_EQ(target->x(), 0.333);
  frames(60);
  EXPECT_EQ(target->x(), 1);
  EXPECT_EQ(engine().getAnimationsNumber(), 0);
}

TEST_F(AnimatorTest, ElasticCurvesOvershootAndEndOnTheTarget) {
  struct Case {
    EaseFunction ease;
    double peak;
  } cases[] = {{&Easing::elasticOut, 123.6}, {&Easing::strongElasticOut, 170.1}};
  for (const Case& c : cases) {
    auto moved = rt::make<rt::Clip>();
    engine().add(*moved, 1000, {{"y", 100}}, {.ease = c.ease});
    double highest = 0;
    // Thirty frames are 1200 ms, enough to pass the end of the 1000 ms course, so y must have come
    // back from its peak to 100.
    for (int i = 0; i < 30; ++i) {
      frames(1);
      highest = std::max(highest, moved->y());
    }
    EXPECT_GT(highest, 100);
    EXPECT_LE(highest, c.peak);
    EXPECT_EQ(moved->y(), 100);
  }
}

TEST_F(AnimatorTest, ADelayStartsTheCourseOneFrameAfterItRunsOut) {
  std::vector<double> seen;
  engine().add(*target, 1000, {{"x", 1000}}, {.onFrame = [&] { seen.push_back(target->x()); }, .delay = 100});
  frames(4);  // 60, 20 and -20 left; the course starts at 160, backdated to 140
  EXPECT_EQ(target->x(), 0);
  EXPECT_TRUE(seen.empty());
  frames(1);  // at 200: a course time of 60 ms
  EXPECT_EQ(target->x(), 60);
}

TEST_F(AnimatorTest, LinksStartBeforeTheEndFunctionFromTheValuesAtTheEnd) {
  std::vector<std::string> order;
  // create() leaves b and c waiting; they start when a, which links to them, ends.
  auto b = engine().create(*target, 100, {{"x", 50}}, {.endFunction = [&] { order.push_back("b ended"); }});
  auto c = engine().create(*target, 100, {{"y", 70}});
  engine().add(*target, 100, {{"x", 200}},
               {.endFunction =
                    [&] {
                      order.push_back("a ended");
                      // The count is 2 because a has already left the engine while b and c have
                      // entered it.
                      EXPECT_EQ(engine().getAnimationsNumber(), 2);
                    },
                .link = {b, c}});
  frames(4);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "a ended");
  // b reads its start value when it starts, not when it is created: x is 200 by then, though it
  // was 0 at create().
  EXPECT_EQ(b->initialProperties.at("x"), 200);
  frames(10);
  EXPECT_EQ(target->x(), 50);
  EXPECT_EQ(target->y(), 70);
}

TEST_F(AnimatorTest, PausesDelayTheEndAndKillsLeaveValuesWhereTheyAre) {
  bool ended = false;
  auto paused = engine().add(*target, 400, {{"x", 400}}, {.endFunction = [&] { ended = true; }});
  frames(5);
  paused->pause();
  EXPECT_EQ(engine().getAnimationsNumber(), 0);
  double held = target->x();
  advance(2000);
  EXPECT_EQ(target->x(), held);
  paused->resume();
  EXPECT_EQ(engine().getAnimationsNumber(), 1);
  // 200 ms ran before the pause and 160 ms run here, so the course stands at 360 of 400; three
  // more frames take it to 480.
  frames(4);
  EXPECT_FALSE(ended) << "the paused time does not count";
  frames(3);
  EXPECT_TRUE(ended);

  bool killedEnd = false;
  auto killed = engine().add(*target, 1000, {{"y", 100}}, {.endFunction = [&] { killedEnd = true; }});
  frames(5);
  double y = target->y();
  killed->kill();
  frames(30);
  EXPECT_EQ(target->y(), y);
  EXPECT_FALSE(killedEnd);
}

TEST_F(AnimatorTest, ATweenOfAGoneTargetDoesNothing) {
  bool ended = false;
  {
    auto gone = rt::make<rt::Clip>();
    engine().add(*gone, 500, {{"x", 10}}, {.endFunction = [&] { ended = true; }});
  }
  // The engine does not keep its target alive: the clip dies with the block, before the first
  // frame, and the tween is dropped without its end function.
  frames(30);
  EXPECT_FALSE(ended);
  EXPECT_EQ(engine().getAnimationsNumber(), 0);
}

TEST_F(AnimatorTest, TheEngineCannotBeReplaced) {
  Animator other;
  Animator::setMain(other);
  EXPECT_EQ(phone.logLines.back(), "I'm the one that cannot be set![object Animator] spoke.");
}

}  // namespace
}  // namespace vesk
