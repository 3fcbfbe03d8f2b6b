/*
 * Holds a date as six unsigned fields that are taken from text, JSON or a calendar structure
 * without a range check, and carried into range when a calendar value or an instant is needed. The
 * carrying goes through a count of days since 1970-01-01; the local time zone enters through
 * mktime and localtime_r. Equality and order compare the raw fields, so 10:00:60 does not equal
 * 10:01:00, while differences are taken between instants.
 */
#include "game/vesk/wit/time/date_object.hpp"

#include <charconv>
#include <cmath>

#include "runtime/log.hpp"

namespace vesk {
namespace {

constexpr std::int64_t secondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date, month 0-based and day from 1.
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m0, std::int64_t d) {
  std::int64_t m = m0 + 1;
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls at the year's end.
  y -= m <= 2;
  // An era is 400 years or 146097 days. Taking off 399 first makes the division round down for
  // negative years: -1 lands in era -1, not 0.
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yoe = y - era * 400;
  // The days before a month, counted from March: April gives (153 * 1 + 2) / 5 = 31, the length of
  // March.
  std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Moves day zero from 1 March of year 0 to 1970-01-01. For that date the year becomes 1969, so
  // era is 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
  return era * 146097 + doe - 719468;
}

struct Civil {
  std::int64_t year, month0, day;
};

// The inverse of daysFromCivil, with the same March-based years and 400-year eras.
Civil civilFromDays(std::int64_t z) {
  z += 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. The last term matters on day 146096, the era's
  // final one: it gives 145999 / 365 = 399, where 146000 would give year 400.
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  // January and February get back the year that the March-based count took from them.
  return {yoe + era * 400 + (m <= 2), m - 1, d};
}

// Rounds towards minus infinity: -1 by 86400 gives -1, where plain division gives 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::uint32_t DateObject::toField(std::string_view text) {
  auto first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string_view::npos) return 0;
  auto last = text.find_last_not_of(" \t\r\n\f\v");
  text = text.substr(first, last - first + 1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The trimmed text must parse to its end: "12abc" gives 0, while " 7.9 " gives 7 through the
  // numeric overload.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return toField(nlohmann::json(value));
}

std::uint32_t DateObject::toField(const nlohmann::json& value) {
  if (value.is_string()) return toField(std::string_view(value.get_ref<const std::string&>()));
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (!value.is_number()) return 0;
  if (value.is_number_integer()) return static_cast<std::uint32_t>(value.get<std::int64_t>());
  double d = std::trunc(value.get<double>());
  if (!std::isfinite(d)) return 0;
  double wrapped = std::fmod(d, 4294967296.0);
  // fmod keeps the sign of its argument, so -1 is lifted to 4294967295, the same result as the
  // integer cast above.
  if (wrapped < 0) wrapped += 4294967296.0;
  return static_cast<std::uint32_t>(wrapped);
}

void DateObject::setDate(std::uint32_t h, std::uint32_t mi, std::uint32_t s, std::uint32_t d,
                         std::uint32_t mo, std::uint32_t y) {
  hour = h, minutes = mi, seconds = s, day = d, month = mo, year = y;
}

// Pieces fill the fields by position: "10/30/0/5/1/2024" is 10:30:00 on 5 February 2024. Missing
// or empty pieces count as 0 and those after the sixth are ignored. With an empty delimiter the
// whole text goes to the hour.
void DateObject::getDateFromString(std::string_view text, std::string_view delimiter) {
  std::array<std::uint32_t, 6> fields{};
  std::size_t index = 0, start = 0;
  while (index < fields.size() && start <= text.size()) {
    std::size_t end = delimiter.empty() ? std::string_view::npos : text.find(delimiter, start);
    std::string_view piece =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    fields[index++] = toField(piece);
    if (end == std::string_view::npos) break;
    start = end + delimiter.size();
  }
  setDate(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

void DateObject::fromDate(const std::tm& local) {
  // tm_year counts from 1900 while the record holds the full year; calendarFields takes the 1900
  // off again.
  setDate(local.tm_hour, local.tm_min, local.tm_sec, local.tm_mday, local.tm_mon, local.tm_year + 1900);
}

void DateObject::normalise() {
  // Carry seconds into minutes, minutes into hours and hours into days, then months into years; the
  // days are laid onto the calendar from the first of the month.
  std::int64_t totalSeconds = std::int64_t(hour) * 3600 + std::int64_t(minutes) * 60 + seconds;
  // 23:59:70 makes 86410 seconds: one day to carry and 10 seconds left, so 00:00:10 on the next
  // day.
  std::int64_t carryDays = floorDiv(totalSeconds, secondsPerDay);
  std::int64_t secondOfDay = totalSeconds - carryDays * secondsPerDay;
  std::int64_t y = std::int64_t(year) + month / 12;
  std::int64_t m0 = month % 12;
  // Counting from the first of the month lets any day number work: day 32 of January becomes 1
  // February, and day 0 of March 2024 becomes 29 February.
  Civil c = civilFromDays(daysFromCivil(y, m0, 1) + std::int64_t(day) - 1 + carryDays);
  setDate(static_cast<std::uint32_t>(secondOfDay / 3600), static_cast<std::uint32_t>(secondOfDay / 60 % 60),
          static_cast<std::uint32_t>(secondOfDay % 60), static_cast<std::uint32_t>(c.day),
          static_cast<std::uint32_t>(c.month0), static_cast<std::uint32_t>(c.year));
}

std::tm DateObject::calendarFields() const {
  // Works on a copy, so reading a date does not change the stored fields.
  DateObject in = *this;
  in.normalise();
  std::tm t{};
  t.tm_year = static_cast<int>(in.year) - 1900;
  t.tm_mon = static_cast<int>(in.month);
  t.tm_mday = static_cast<int>(in.day);
  t.tm_hour = static_cast<int>(in.hour);
  t.tm_min = static_cast<int>(in.minutes);
  t.tm_sec = static_cast<int>(in.seconds);
  t.tm_isdst = -1;  // daylight-saving gaps settle the way the C library settles them
  return t;
}

std::tm DateObject::toDate() const {
  std::tm t = calendarFields();
  std::time_t when = std::mktime(&t);
  // mktime returns -1 on failure, but also for the second before 1970-01-01 00:00 UTC. Both cases
  // give the carried fields, built afresh because mktime may have altered t.
  if (when == static_cast<std::time_t>(-1)) return calendarFields();
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

std::int64_t DateObject::instant() const {
  std::tm t = calendarFields();
  return static_cast<std::int64_t>(std::mktime(&t));
}

bool DateObject::isEqual(const DateObject& o) const {
  return toArray() == o.toArray();
}

bool DateObject::isNewerThan(const DateObject& o) const {
  // Listed from the largest unit to the smallest, so the first field that differs decides.
  const std::uint32_t mine[] = {year, month, day, hour, minutes, seconds};
  const std::uint32_t theirs[] = {o.year, o.month, o.day, o.hour, o.minutes, o.seconds};
  for (int i = 0; i < 6; ++i) {
    if (mine[i] != theirs[i]) return mine[i] > theirs[i];
  }
  return false;
}

bool DateObject::isOlderThan(const DateObject& o) const {
  return !isNewerThan(o) && !isEqual(o);
}

std::array<std::int64_t, 4> DateObject::getDifference(const DateObject& o) const {
  // Held in 64 bits: a 32-bit count of milliseconds would wrap after 24 days.
  std::int64_t s = instant() - o.instant();
  // Division truncates towards zero, so the parts share the sign of the difference: -90 seconds
  // gives -30 seconds, -1 minute, 0 hours and 0 days. As instants are subtracted, a local day on
  // which the clocks change counts 23 or 25 hours.
  std::int64_t secs = s % 60;
  std::int64_t m = s / 60;
  std::int64_t mins = m % 60;
  std::int64_t h = m / 60;
  return {secs, mins, h % 24, h / 24};
}

void DateObject::addSeconds(std::uint32_t n) {
  seconds += n;  // an unsigned 32-bit sum, as stored
  fromDate(toDate());
}

void DateObject::addDay(std::uint32_t n) {
  day += n;
  // The round trip through the local calendar does the carrying: 31 January plus one day is stored
  // as 1 February.
  fromDate(toDate());
}

std::array<std::uint32_t, 6> DateObject::toArray() const {
  return {hour, minutes, seconds, day, month, year};
}

void DateObject::fromArray(const nlohmann::json& values) {
  // A value that is not an array, or one that is too short, yields 0 for the fields it lacks.
  auto at = [&](std::size_t i) { return values.is_array() && i < values.size() ? toField(values[i]) : 0u; };
  setDate(at(0), at(1), at(2), at(3), at(4), at(5));
}

void DateObject::fromObject(const nlohmann::json& stored) {
  if (stored.is_null()) {
    rt::log("No date found. Adding base date");
    std::tm base{};
    base.tm_year = 0;
    base.tm_mon = 1;
    base.tm_mday = 1;
    fromDate(base);
    return;
  }
  auto member = [&](const char* name) {
    // Just null takes the base date above; another non-object, or a missing member, gives zeros.
    return stored.is_object() && stored.contains(name) ? toField(stored[name]) : 0u;
  };
  setDate(member("hour"), member("minutes"), member("seconds"), member("day"), member("month"),
          member("year"));
}

nlohmann::json DateObject::toObject() const {
  // Each inner pair starts with a string, so the JSON library builds an object rather than an
  // array. The names have to match those that fromObject reads.
  return {{"day", day},         {"hour", hour},       {"month", month},
          {"minutes", minutes}, {"seconds", seconds}, {"year", year}};
}

std::string DateObject::toString() const {
  return "[Date day=" + std::to_string(day) + " hour=" + std::to_string(hour) +
         " month=" + std::to_string(month) + " minutes=" + std::to_string(minutes) +
         " seconds=" + std::to_string(seconds) + " year=" + std::to_string(year) + "]";
}

}  // namespace vesk
