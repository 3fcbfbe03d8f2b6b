/*
 * Loads, repairs and updates the unlock counters, held as one JSON object under a name that starts
 * with the game's id. setCookies comes first: it fills the key list that total sums over and the
 * record that counter and saveData work on.
 */
#include "game/com/utils/elements_cookie.hpp"

#include <cmath>

#include "game/com/data/repository.hpp"
#include "runtime/records.hpp"

namespace brisella {
namespace {

// No category holds nearly this many items: a larger count is damage, and 37 of them still add up
// safely in an int.
constexpr double mostItems = 999;

}  // namespace

std::string elementsCookie::recordName() {
  return Repository::GAME_ID + "-elements";
}

bool elementsCookie::validCounter(const nlohmann::json& value) {
  if (!value.is_number()) return false;
  // Tested as a double before it is read as an int: 5.0 passes, 2.5 and 1000 do not.
  double number = value.get<double>();
  return std::floor(number) == number && number >= Repository::freeElements && number <= mostItems;
}

void elementsCookie::setCookies() {
  // Assigned rather than appended to, so a repeated call does not double the keys and, with them,
  // the total.
  myElements = Repository::DRESSUP_ARRAY;
  for (int pers = 1; pers <= 3; ++pers) {
    const auto& makeup = Repository::makeupArray(pers);
    myElements.insert(myElements.end(), makeup.begin(), makeup.end());
  }
  playerCookieData = rt::records::read(recordName());
  for (const std::string& key : myElements) {
    auto held = playerCookieData.find(key);
    if (held == playerCookieData.end() || !validCounter(*held))
      playerCookieData[key] = Repository::freeElements;
  }
  rt::records::write(recordName(), playerCookieData);
}

int elementsCookie::counter(std::string_view key) const {
  auto held = playerCookieData.find(key);
  if (held == playerCookieData.end() || !validCounter(*held)) return Repository::freeElements;
  return held->get<int>();
}

// The value should satisfy validCounter, since counter reads anything else back as the starting
// count. The whole record is copied first so that a refused write can be undone in memory.
bool elementsCookie::saveData(const std::string& name, int value) {
  nlohmann::json before = playerCookieData;
  playerCookieData[name] = value;
  if (rt::records::write(recordName(), playerCookieData)) return true;
  playerCookieData = std::move(before);
  return false;
}

int elementsCookie::total() const {
  int sum = 0;
  for (const std::string& key : myElements) sum += counter(key);
  return sum;
}

}  // namespace brisella
