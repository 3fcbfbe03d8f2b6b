#pragma once
// elementsCookie: the saved unlock record, one counter of usable items per item category. Item n of a
// category is usable while n is at most its counter. DocumentClass holds the one object
// (myCookieElements); the start-up completes the record and the awards raise its counters.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace brisella {

class elementsCookie {
 public:
  // The 37 category keys: the dress-up keys, then the make-up keys of characters 1, 2 and 3.
  std::vector<std::string> myElements;
  // The open record; every key of myElements holds a counter once setCookies has run.
  nlohmann::json playerCookieData = nlohmann::json::object();

  static std::string recordName();

  // Opens the record and gives every key that holds no counter, or something that is not one, the
  // starting count; the counters that are whole stay. Writes the record once.
  void setCookies();
  // The counter of a category key; the starting count for a key that has none.
  int counter(std::string_view key) const;
  // Stores a counter and writes the record at once; false when the device refused the write, which
  // leaves the counter as it was.
  bool saveData(const std::string& name, int value);
  // The sum of the counters of all 37 keys.
  int total() const;

  // A counter is a whole number no smaller than the starting count: counters only grow.
  static bool validCounter(const nlohmann::json& value);
};

}  // namespace brisella
