/*
 * Drives frame ticks, timers and timeouts on a simulated phone whose clock moves when a test calls
 * advance(), so times can be compared exactly. Handlers write phone.nowMs() or a name into a
 * vector, and the test checks the order and the times afterwards. Several tests drop the last
 * reference to an object to show that its pending callbacks end with it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/scheduler.hpp"
#include "runtime/timing.hpp"
#include "runtime/tween.hpp"
#include "support/phone_test.hpp"
#include "support/shapes.hpp"

namespace {

using namespace rt;
using Times = std::vector<double>;

class TimingTest : public sim::PhoneTest {
 protected:
  // Records the time of every tick.
  void countTicks() {
    ticker->addEventListener(events::enterFrame, [this](Event&) { ticks.push_back(phone.nowMs()); });
  }
  std::shared_ptr<EventDispatcher> ticker = rt::make<EventDispatcher>();
  Times ticks;
};

TEST_F(TimingTest, TicksComeAtTheFrameRateToObjectsOffTheDisplayToo) {
  countTicks();
  advance(990);
  // 24 ticks have 23 gaps of 41.67 ms, 958.3 ms together, so the first tick must come within the
  // first 31.7 ms.
  ASSERT_EQ(ticks.size(), 24u);
  for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 1000.0 / 24, 1e-6);
}

TEST_F(TimingTest, AnObjectReleasedDuringATickHearsNoMoreOfIt) {
  auto later = rt::make<EventDispatcher>();
  int heardByLater = 0;
  // This drops the only strong reference while the tick is still being handed out. The count of 0
  // shows that the object is skipped even in that same tick.
  ticker->addEventListener(events::enterFrame, [&](Event&) { later.reset(); });
  later->addEventListener(events::enterFrame, [&](Event&) { ++heardByLater; });
  advance(100);
  EXPECT_EQ(heardByLater, 0);
}

TEST_F(TimingTest, AtFrameRateZeroNothingTicksButTimersRun) {
  auto box = sim::block("box", {}, &stage());
  stage().setFrameRate(0);
  countTicks();
  tween::to(*box, 0.5, {.x = 100});
  Times fired;
  setTimeout(*ticker, 300, [&] { fired.push_back(phone.nowMs()); });
  auto timer = rt::make<Timer>(400, 2);
  timer->addEventListener(events::timer, [&](Event&) { fired.push_back(phone.nowMs()); });
  timer->start();
  advance(2000);
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(box->x(), 0);
  EXPECT_EQ(fired, (Times{300, 400, 800}));

  // Back in front, ticks and the tween go on.
  stage().setFrameRate(24);
  // The tween's half second passed on the clock while nothing ticked, so the first tick after the
  // rate returns puts the box straight at its end, 100.
  advance(100);
  EXPECT_FALSE(ticks.empty());
  EXPECT_EQ(box->x(), 100);
}

TEST_F(TimingTest, ATimerCountsItsRepeatsAndCompletesOnce) {
  auto timer = rt::make<Timer>(100, 3);
  Times beats, completed;
  timer->addEventListener(events::timer, [&](Event&) { beats.push_back(phone.nowMs()); });
  timer->addEventListener(events::timerComplete, [&](Event&) { completed.push_back(phone.nowMs()); });
  timer->start();
  advance(1000);
  EXPECT_EQ(beats, (Times{100, 200, 300}));
  EXPECT_EQ(completed, Times{300});
  EXPECT_FALSE(timer->running());
  EXPECT_EQ(timer->currentCount(), 3);

  // Reset and started again, it counts afresh.
  timer->reset();
  timer->start();
  advance(150);
  EXPECT_EQ(timer->currentCount(), 1);
}

TEST_F(TimingTest, ATimerStoppedInItsHandlerOrReleasedFiresNoMore) {
  auto stopping = rt::make<Timer>(100);
  auto released = rt::make<Timer>(100);
  int stoppingBeats = 0, releasedBeats = 0;
  stopping->addEventListener(events::timer, [&](Event&) {
    if (++stoppingBeats == 2) stopping->stop();
  });
  released->addEventListener(events::timer, [&](Event&) { ++releasedBeats; });
  stopping->start();
  released->start();
  // 250 ms covers the beats at 100 and 200. One timer stops itself in its second beat and the
  // other is released after its own second, so both counts stay at 2 and the scheduler must end up
  // empty.
  advance(250);
  released.reset();
  advance(1000);
  EXPECT_EQ(stoppingBeats, 2);
  EXPECT_EQ(releasedBeats, 2);
  EXPECT_EQ(runtime.scheduler().pendingTimeouts(), 0u);
}

TEST_F(TimingTest, AZeroDelayTimerBeatsButLetsTimeGoOn) {
  auto timer = rt::make<Timer>(0);
  int beats = 0;
  timer->addEventListener(events::timer, [&](Event&) { ++beats; });
  timer->start();
  advance(100);
  EXPECT_GT(beats, 0);
  // One beat at most for each millisecond from 0 to 100, both ends included, makes 101.
  EXPECT_LE(beats, 101);
}

TEST_F(TimingTest, TimeoutsRunInDueOrderAtTheirTimesWhileTheirOwnersLive) {
  std::vector<std::string> ran;
  auto gone = rt::make<EventDispatcher>();
  auto at = [&](const std::string& name) {
    // The name is copied because the callback runs long after the argument's temporary string is
    // gone.
    return [&, name] { ran.push_back(name + "@" + std::to_string(static_cast<int>(phone.nowMs()))); };
  };
  setTimeout(*ticker, 200, at("b"));
  setTimeout(*ticker, 100, [&, at] {
    at("a")();
    setTimeout(*ticker, 0, at("a-next"));  // due at once: runs in the same pass
  });
  setTimeout(*ticker, 200, at("c"));  // same time: in order of setting
  setTimeout(*gone, 150, at("gone"));
  TimeoutId cleared = setTimeout(*ticker, 120, at("cleared"));
  clearTimeout(cleared);
  gone.reset();
  advance(500);
  // "gone" fell with its owner and "cleared" was cancelled before the clock moved. "a-next" was
  // set at 100 with no delay, so it still runs at 100, ahead of the two due at 200.
  EXPECT_EQ(ran, (std::vector<std::string>{"a@100", "a-next@100", "b@200", "c@200"}));
}

TEST_F(TimingTest, AnErrorEscapingATimeoutIsReportedAndTheRestRun) {
  std::vector<std::string> errors;
  runtime.onEscapedError = [&](const std::string& line) { errors.push_back(line); };
  bool later = false;
  setTimeout(*ticker, 10, [] { throw std::runtime_error("broken timeout"); });
  // Due at the same moment as the failing one and set after it, so it runs only if the error does
  // not end the pass.
  setTimeout(*ticker, 10, [&] { later = true; });
  advance(50);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken timeout"), std::string::npos);
  EXPECT_TRUE(later);
  EXPECT_FALSE(phone.logLines.empty());
}

}  // namespace
