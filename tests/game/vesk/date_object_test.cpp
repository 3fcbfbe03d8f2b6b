/*
 * Checks a date of six unsigned fields: reading it from text or stored objects, comparing, moving
 * it on, and taking differences. Months count from 0, as the carries show: day 30 of month 3 is
 * followed by day 1 of month 4. Comparison works on the raw fields, while addSeconds() and
 * addDay() carry into the calendar. The last tests save a date through one DataManager and read it
 * back through another.
 */
#include "game/vesk/wit/time/date_object.hpp"

#include <gtest/gtest.h>

#include "game/vesk/wit/data/data_manager.hpp"
#include "support/phone_test.hpp"

namespace vesk {
namespace {

using Fields = std::array<std::uint32_t, 6>;  // hour, minutes, seconds, day, month, year

// Takes the fields in the order of the slash-separated text, so a literal here reads like that
// text.
DateObject date(Fields f) {
  DateObject d;
  d.setDate(f[0], f[1], f[2], f[3], f[4], f[5]);
  return d;
}

TEST(DateObject, ReadsTheDateServicesText) {
  struct Case {
    const char* text;
    Fields fields;
  } cases[] = {
      {"9/30/5/21/4/2000", {9, 30, 5, 21, 4, 2000}},
      {"", {0, 0, 0, 0, 0, 0}},
      {"1/2/3", {1, 2, 3, 0, 0, 0}},
      {"07/ 8 /x/1/2/2000\n/99",
       {7, 8, 0, 1, 2, 2000}},  // spaces and a line break around numbers; a seventh field
      {"4294967297/-1/2.9/1/1/1", {1, 4294967295u, 2, 1, 1, 1}},  // cut and taken modulo 2^32
  };
  // Missing or unreadable fields become 0. In the last case 4294967297 is 2^32 + 1 and wraps to 1,
  // -1 wraps to 4294967295, and 2.9 is cut to 2.
  for (const Case& c : cases) {
    DateObject d;
    d.getDateFromString(c.text);
    EXPECT_EQ(d.toArray(), c.fields) << c.text;
  }
}

TEST(DateObject, ComparesFieldByField) {
  DateObject a = date({10, 0, 0, 5, 5, 2000}), same = a, later = date({10, 0, 1, 5, 5, 2000});
  EXPECT_TRUE(a.isEqual(same));
  EXPECT_FALSE(a.isNewerThan(same));
  EXPECT_FALSE(a.isOlderThan(same));
  EXPECT_TRUE(later.isNewerThan(a));
  EXPECT_FALSE(later.isOlderThan(a));
  EXPECT_TRUE(a.isOlderThan(later));
  // On the raw numbers: hour 30 of day 5 is not carried into day 6 first.
  EXPECT_FALSE(date({30, 0, 0, 5, 5, 2000}).isNewerThan(date({1, 0, 0, 6, 5, 2000})));
}

TEST(DateObject, MovesOnWithCalendarCarries) {
  DateObject d = date({23, 59, 59, 30, 3, 2000});
  d.addSeconds(1);
  EXPECT_EQ(d.toArray(), (Fields{0, 0, 0, 1, 4, 2000}));
  d = date({23, 59, 59, 31, 11, 2000});
  d.addSeconds(1);
  EXPECT_EQ(d.toArray(), (Fields{0, 0, 0, 1, 0, 2001}));
  // Month 1 is February: 2000 is a leap year and has a day 29, while 1900 is not and goes straight
  // on to day 1 of month 2.
  d = date({0, 0, 0, 28, 1, 2000});
  d.addDay(1);
  EXPECT_EQ(d.toArray(), (Fields{0, 0, 0, 29, 1, 2000}));
  d = date({0, 0, 0, 28, 1, 1900});
  d.addDay(1);
  EXPECT_EQ(d.toArray(), (Fields{0, 0, 0, 1, 2, 1900}));
  d = date({0, 0, 0, 4, 5, 2000});
  d.addDay(1);
  EXPECT_EQ(d.toArray(), (Fields{0, 0, 0, 5, 5, 2000}));
}

TEST(DateObject, SplitsDifferencesAndDoesNotWrapAfterTwentyFourDays) {
  using Diff = std::array<std::int64_t, 4>;  // seconds, minutes, hours, days
  DateObject a = date({10, 0, 0, 2, 5, 2000}), b = date({9, 58, 30, 1, 5, 2000});
  // One day and 90 seconds lie between them, split into 30 s, 1 min, 0 h and 1 day. Swapping the
  // dates negates the parts instead of borrowing, so none turns into a positive remainder.
  EXPECT_EQ(a.getDifference(b), (Diff{30, 1, 0, 1}));
  EXPECT_EQ(b.getDifference(a), (Diff{-30, -1, 0, -1}));
  EXPECT_EQ(a.getDifference(a), (Diff{0, 0, 0, 0}));
  // Thirty days apart: a 32-bit count of milliseconds would have wrapped.
  EXPECT_EQ(date({0, 0, 0, 31, 0, 2001}).getDifference(date({0, 0, 0, 1, 0, 2001})), (Diff{0, 0, 0, 30}));
}

TEST(DateObject, PrintsItselfAndReadsStoredForms) {
  EXPECT_EQ(date({0, 0, 0, 4, 5, 2000}).toString(),
            "[Date day=4 hour=0 month=5 minutes=0 seconds=0 year=2000]");
  DateObject stored;
  // Numbers held as text are read, fractions are cut (3.7 gives 3), and absent members become 0.
  stored.fromObject(nlohmann::json{{"hour", 1}, {"minutes", "2"}, {"day", 3.7}});
  EXPECT_EQ(stored.toArray(), (Fields{1, 2, 0, 3, 0, 0}));
  DateObject none;
  none.fromObject(nlohmann::json::object());
  EXPECT_EQ(none.toArray(), (Fields{0, 0, 0, 0, 0, 0}));
}

class DateRecordTest : public sim::PhoneTest {};

TEST_F(DateRecordTest, AMissingDateIsTheBaseDateWithOneLine) {
  DateObject d;
  // Null stands for no date at all and gives the base date with a log line, unlike an empty
  // object, which gives six zeros silently.
  d.fromObject(nullptr);
  EXPECT_EQ(d.toArray(), (Fields{0, 0, 0, 1, 1, 1900}));
  EXPECT_EQ(std::count(phone.logLines.begin(), phone.logLines.end(), "No date found. Adding base date"), 1);
}

TEST_F(DateRecordTest, ADateSavedInOneRunIsEqualInTheNext) {
  DateObject saved = date({9, 30, 5, 21, 4, 2000});
  DataManager("VORN_STORE_TEST").saveData("last_reward_date", saved.toObject());
  auto text = phone.store.read("VORN_STORE_TEST");
  ASSERT_TRUE(text);
  auto stored = nlohmann::json::parse(*text)["last_reward_date"];
  for (const char* member : {"day", "hour", "month", "minutes", "seconds", "year"})
    EXPECT_TRUE(stored.contains(member));
  // A fresh DataManager stands for the next run: it shares nothing with the first but the phone's
  // store.
  DateObject read;
  read.fromObject(*DataManager("VORN_STORE_TEST").loadData("last_reward_date"));
  EXPECT_TRUE(read.isEqual(saved));
}

}  // namespace
}  // namespace vesk
