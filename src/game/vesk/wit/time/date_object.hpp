#pragma once
// DateObject: the calendar date-and-time record on which the once-a-day rewards are judged. It reads the
// date service's "/"-separated text, compares dates field by field, splits differences and moves dates
// on with calendar carries. Months are 0-based wherever the record meets the calendar.

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vesk {

class DateObject {
 public:
  std::uint32_t day = 0;
  std::uint32_t hour = 0;
  std::uint32_t month = 0;
  std::uint32_t minutes = 0;
  std::uint32_t seconds = 0;
  std::uint32_t year = 0;

  // Every list of the six values runs hour, minutes, seconds, day, month, year.
  void setDate(std::uint32_t hour, std::uint32_t minutes, std::uint32_t seconds, std::uint32_t day,
               std::uint32_t month, std::uint32_t year);
  void getDateFromString(std::string_view text, std::string_view delimiter = "/");
  void fromDate(const std::tm& local);
  std::tm toDate() const;

  bool isEqual(const DateObject& other) const;
  bool isNewerThan(const DateObject& other) const;
  bool isOlderThan(const DateObject& other) const;
  // Seconds, minutes, hours and days of this date minus the other.
  std::array<std::int64_t, 4> getDifference(const DateObject& other) const;
  void addSeconds(std::uint32_t n);
  void addDay(std::uint32_t n);

  std::array<std::uint32_t, 6> toArray() const;
  void fromArray(const nlohmann::json& values);
  // From the stored form (a plain object with the six members); null takes the base date 1 Feb 1900.
  void fromObject(const nlohmann::json& stored);
  // The stored form.
  nlohmann::json toObject() const;
  std::string toString() const;
  void getLocalDate() const {}

  // A field from any given value: a number with its fraction cut, modulo 2^32; a decimal text with white
  // space around it; anything else 0.
  static std::uint32_t toField(const nlohmann::json& value);
  static std::uint32_t toField(std::string_view text);

 private:
  // Brings out-of-range fields into range as a lenient Gregorian calendar does.
  void normalise();
  // The fields brought into range, as a local calendar time not yet resolved.
  std::tm calendarFields() const;
  // Seconds of the local instant the fields name.
  std::int64_t instant() const;
};

}  // namespace vesk
