/*
 * Checks how a reply becomes a date, how long the wait for the next reward is, and how the
 * countdown reports each second. The fixture sets the manager's present by hand, so the waits are
 * exact; only the countdown test lets the phone's clock run.
 */
#include "game/com/utils/time_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/phone_test.hpp"

namespace brisella {
namespace {

// A reply is a date only when it is six whole numbers; the record itself still reads anything.
TEST(TimeManagerReply, OnlySixWholeNumbersAreADate) {
  struct Case {
    std::string text;
    bool date;
  };
  // Fields run hour, minute, second, day, month, year, and months count from 0, so 31/11/2026 is
  // the last day of December. White space around the whole text is accepted, but an empty, signed
  // or fractional field is not.
  for (const Case& c : std::vector<Case>{{"7/5/9/1/0/2027", true},
                                         {" 23/59/59/31/11/2026\r\n", true},
                                         {"", false},
                                         {"<html><body>Sign in to the hotspot</body></html>", false},
                                         {"7/5/9/1/0", false},
                                         {"7/5/9/1/0/2027/3", false},
                                         {"7/5/x/1/0/2027", false},
                                         {"7/5/9.5/1/0/2027", false},
                                         {"7/-5/9/1/0/2027", false},
                                         {"7/5//1/0/2027", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TimeManager::isDateText(c.text), c.date);
  }
  // The same text that isDateText refuses is still read here, with the bad field as 0, so callers
  // must ask isDateText first.
  auto lenient = TimeManager::dateFromResult("7/5/x/1/0/2027");
  EXPECT_EQ(lenient->toArray(), (std::array<std::uint32_t, 6>{7, 5, 0, 1, 0, 2027}));
}

class TimeManagerTest : public sim::PhoneTest {
 protected:
  static constexpr double tickMs = 1000.0 / 24;
  TimeManagerTest() : time(rt::make<TimeManager>()) { advance(0); }

  // Sets the manager's present; the defaults stand for 15 July 2026, as month 6 counts from 0.
  void at(std::uint32_t h, std::uint32_t mi, std::uint32_t s, std::uint32_t d = 15, std::uint32_t mo = 6,
          std::uint32_t y = 2026) {
    auto now = std::make_shared<vesk::DateObject>();
    now->setDate(h, mi, s, d, mo, y);
    time->setDate(now);
  }
  std::shared_ptr<TimeManager> time;
};

TEST_F(TimeManagerTest, TheTargetIsTheLastRewardPlusADayAndReachingItAllows) {
  vesk::DataManager store("test-rewards");
  vesk::DateObject last;
  last.setDate(10, 0, 0, 31, 11, 2026);  // new year's eve: the day after is in the next year
  store.saveData(TimeManager::rewardDateKey, last.toObject());
  time->aimAt(store);
  EXPECT_EQ(time->target_date.toArray(), (std::array<std::uint32_t, 6>{10, 0, 0, 1, 0, 2027}));

  // hasTime means that some wait remains, so it turns false at the target second itself, not one
  // later.
  at(10, 0, 0, 1, 0, 2027);
  EXPECT_FALSE(time->hasTime()) << "exactly a day later";
  at(9, 59, 59, 1, 0, 2027);
  EXPECT_TRUE(time->hasTime());
  EXPECT_EQ(time->timeToWait_hms(), "00:00:01");
  at(10, 0, 0, 31, 11, 2026);
  EXPECT_EQ(time->timeToWait_hms(), "24:00:00") << "asked in the second of the reward";
  // From 28 December 02:54:51 to 1 January 10:00:00 is four days, or 96 hours, plus 7:05:09.
  at(2, 54, 51, 28, 11, 2026);
  EXPECT_EQ(time->timeToWait_hms(), "103:05:09") << "whole days go into the hours";

  vesk::DataManager fresh("test-rewards-never");
  time->aimAt(fresh);  // nothing stored: the base date, long past
  EXPECT_FALSE(time->hasTime());
}

TEST_F(TimeManagerTest, TheCountdownRedrawsEachSecondAndEndsWithoutARedraw) {
  time->target_date.setDate(12, 0, 0, 15, 6, 2026);
  at(11, 59, 59);
  std::vector<std::string> shown;
  int ended = 0;
  time->startTrackTime([&] { shown.push_back(time->timeToWait_hms()); }, [&] { ++ended; });
  EXPECT_EQ(shown, std::vector<std::string>{"00:00:01"}) << "drawn at once";
  // The extra frame leaves room for a timer that fires on a frame tick.
  advance(1000 + tickMs);
  EXPECT_EQ(shown, (std::vector<std::string>{"00:00:01", "00:00:00"}));
  EXPECT_EQ(ended, 0);
  // Zero has already been drawn, so this second calls only the end callback and the list stays at
  // two.
  advance(1000 + tickMs);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(time->timetrack);
  advance(5000);
  EXPECT_EQ(ended, 1);
  time->endTrackTime();  // twice, and with none running: nothing happens
  time->endTrackTime();
}

}  // namespace
}  // namespace brisella
