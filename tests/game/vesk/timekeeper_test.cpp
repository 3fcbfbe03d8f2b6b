/*
 * Runs timers on a simulated clock and counts the callbacks they make. A timer takes part once
 * enlisted and leaves when its count is used up or destroy is called, and the shared Timekeeper
 * runs only while some timer is registered. Time moves in whole ticks, so the tests state exactly
 * which tick a callback falls on.
 */
#include "game/vesk/wit/utils/timekeeper.hpp"

#include <gtest/gtest.h>

#include "runtime/stage.hpp"
#include "support/phone_test.hpp"

namespace vesk {
namespace {

// Ticks 40 ms apart, as the worked figures assume.
class TimekeeperTest : public sim::PhoneTest {
 protected:
  static constexpr double tickMs = 40;
  TimekeeperTest() {
    stage().setFrameRate(1000 / tickMs);
    advance(0);  // the first tick
    Timekeeper::summon();
  }
  void ticks(int n) { advance(n * tickMs); }
};

TEST_F(TimekeeperTest, AnIntervalExpiresAtTheFirstTickThatExceedsIt) {
  int completes = 0;
  auto timer = std::make_shared<TimerObject>(1000, 1, TimerOptions{.onComplete = [&] { ++completes; }});
  timer->enlist();
  // 25 ticks of 40 ms make exactly 1000 ms: nothing is left, but the interval is not yet exceeded.
  // The 26th tick, at 1040 ms, completes it.
  ticks(25);
  EXPECT_EQ(timer->timeleft(), 0);
  EXPECT_EQ(completes, 0);
  ticks(1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(Timekeeper::registered(*timer));
  EXPECT_FALSE(Timekeeper::running());
}

TEST_F(TimekeeperTest, CountsDecideHowOftenATimerFires) {
  struct Case {
    std::uint32_t count;
    int ticks;
    int intervals, completes;
  } cases[] = {{0, 26 * 3, 3, 0}, {3, 26 * 3, 2, 1}, {3, 26 * 5, 2, 1}};
  for (const Case& c : cases) {
    int intervals = 0, completes = 0;
    auto timer = std::make_shared<TimerObject>(
        1000, c.count,
        TimerOptions{.onComplete = [&] { ++completes; }, .onIntervalDone = [&] { ++intervals; }});
    timer->enlist();
    ticks(c.ticks);
    EXPECT_EQ(intervals, c.intervals) << "count " << c.count;
    EXPECT_EQ(completes, c.completes) << "count " << c.count;
    // An endless timer does not end by itself, and its callbacks refer to locals of this pass.
    timer->destroy();
  }
}

TEST_F(TimekeeperTest, FrameModeCountsTicksAndALongGapExpiresOnce) {
  int frames = 0;
  auto counted =
      std::make_shared<TimerObject>(2, 1, TimerOptions{.onComplete = [&] { ++frames; }, .frame = true});
  counted->enlist();
  ticks(2);
  EXPECT_EQ(frames, 0);
  // In frame mode the 2 is a number of ticks, and it too must be exceeded, so the third tick
  // completes it.
  ticks(1);
  EXPECT_EQ(frames, 1);

  int intervals = 0;
  auto endless = std::make_shared<TimerObject>(1000, 0, TimerOptions{.onIntervalDone = [&] { ++intervals; }});
  endless->enlist();
  stage().setFrameRate(0);
  // Ten intervals' worth of time passes without a tick; the next tick reports one interval, not
  // ten.
  advance(10000);
  stage().setFrameRate(1000 / tickMs);
  ticks(1);
  EXPECT_EQ(intervals, 1);
}

TEST_F(TimekeeperTest, KillingIsSafeTwiceAndTheTickerStopsWithTheLastTimer) {
  auto first = std::make_shared<TimerObject>(100, 0);
  auto second = std::make_shared<TimerObject>(100, 0);
  first->enlist();
  second->enlist();
  first->destroy();
  first->destroy();
  EXPECT_TRUE(Timekeeper::running());
  EXPECT_EQ(Timekeeper::count(), 1u);
  second->destroy();
  EXPECT_FALSE(Timekeeper::running());
  // A destroyed timer refuses the change: the value stays 0 and the refusal is logged.
  second->setIntervals(5);
  EXPECT_EQ(second->intervals(), 0u);
  EXPECT_EQ(phone.logLines.back(), "Not in your power to temper with! intervals@[object TimerObject]");
}

TEST_F(TimekeeperTest, ACallbackThatKillsAnotherTimerStopsItInThatPass) {
  int ticked = 0;
  std::shared_ptr<TimerObject> victim;
  // The killer captures victim by reference because victim is assigned only afterwards. An
  // interval of 0 is exceeded at the first tick, and the killer is enlisted first, so it acts
  // before the victim's turn in that pass.
  auto killer = std::make_shared<TimerObject>(0, 1, TimerOptions{.onComplete = [&] { victim->destroy(); }});
  victim = std::make_shared<TimerObject>(1000, 1, TimerOptions{.onFrame = [&] { ++ticked; }});
  killer->enlist();
  victim->enlist();
  ticks(1);
  EXPECT_EQ(ticked, 0);
}

}  // namespace
}  // namespace vesk
