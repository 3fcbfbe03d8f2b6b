/*
 * Loads the saved outfit record, fills its gaps, copies the choices into Repository and writes
 * each later change straight through. setCookies must run before saveData: it sets the key lists
 * and reads the record, and loadMap then walks those lists over playerCookieData. saveData changes
 * only this object and the record, so Repository's choices have to be set by the caller.
 */
#include "game/com/utils/pers_cookie.hpp"

#include <cmath>

#include "game/com/data/repository.hpp"
#include "runtime/records.hpp"

namespace brisella {
namespace {

constexpr int firstPers = 1, lastPers = 3;

bool wholeBetween(const nlohmann::json& value, double low, double high) {
  if (!value.is_number()) return false;
  double number = value.get<double>();
  return std::floor(number) == number && number >= low && number <= high;
}

std::string mapName(int pers, std::string_view kind) {
  return "myPers" + std::to_string(pers) + std::string(kind);
}

// The first run's choices: character n wears dress n, and eye, hair and eyebrows 1.
std::vector<std::pair<std::string, int>> firstDressup(int pers) {
  return {{"dress", pers}};
}
std::vector<std::pair<std::string, int>> firstMakeup(int pers) {
  std::string letter(Repository::persLetter(pers));
  return {{"eye" + letter, 1}, {"hair" + letter, 1}, {"eyebrows" + letter, 1}};
}

}  // namespace

std::string persCookie::recordName() {
  return Repository::GAME_ID + "-pers-elements";
}

bool persCookie::validItem(const nlohmann::json& value) {
  constexpr double mostItems = 999;  // no category holds nearly this many: a larger number is damage
  return wholeBetween(value, 0, mostItems);
}

bool persCookie::validPers(const nlohmann::json& value) {
  return wholeBetween(value, firstPers, lastPers);
}

void persCookie::setCookies() {
  myPers1Dressup = myPers2Dressup = myPers3Dressup = Repository::DRESSUP_ARRAY;
  myPers1Makeup = Repository::MAKEUP_ARRAY1;
  myPers2Makeup = Repository::MAKEUP_ARRAY2;
  myPers3Makeup = Repository::MAKEUP_ARRAY3;
  playerCookieData = rt::records::read(recordName());
  const std::vector<std::string>* dressup[] = {&myPers1Dressup, &myPers2Dressup, &myPers3Dressup};
  const std::vector<std::string>* makeup[] = {&myPers1Makeup, &myPers2Makeup, &myPers3Makeup};
  for (int pers = firstPers; pers <= lastPers; ++pers) {
    loadMap(pers, mapName(pers, "Dressup"), *dressup[pers - 1], firstDressup(pers));
    loadMap(pers, mapName(pers, "Makeup"), *makeup[pers - 1], firstMakeup(pers));
  }
  loadCurrent();
  write();
}

void persCookie::loadMap(int pers, const std::string& name, const std::vector<std::string>& keys,
                         const std::vector<std::pair<std::string, int>>& firstRun) {
  PersChoiceMap& choices = Repository::persChoices(pers);
  // Indexing adds a null entry when the name is missing, so a missing map and a damaged one both
  // fail is_object() below and start fresh.
  nlohmann::json& map = playerCookieData[name];
  bool fresh = !map.is_object();  // missing, or not a map at all
  if (fresh) map = nlohmann::json::object();
  for (const std::string& key : keys) {
    if (Repository::isPainted(key)) continue;  // drawings live only for the run
    auto held = map.find(key);
    // One bad value costs only its own key: a stored 7 stays 7, while 2.5, -1, 1000 or a string
    // becomes 0 and the other keys keep their items.
    int item = !fresh && held != map.end() && validItem(*held) ? held->get<int>() : 0;
    map[key] = item;
    choices.set(key, item);
  }
  // The first-run choices replace the zeros just stored, and only in a fresh map. In a map that
  // was already there a 0 stays 0, so a choice the player cleared does not come back at the next
  // start.
  if (!fresh) return;
  for (const auto& [key, item] : firstRun) {
    map[key] = item;
    choices.set(key, item);
  }
}

void persCookie::loadCurrent() {
  auto held = playerCookieData.find("myCurrentPers");
  if (held != playerCookieData.end() && validPers(*held)) {
    myCurrentPers = held->get<int>();
    return;
  }
  // Without a valid saved character, Repository's present selection is taken and put into the
  // record, which setCookies writes right after.
  myCurrentPers = Repository::persSelected;
  playerCookieData["myCurrentPers"] = myCurrentPers;
}

void persCookie::saveData(const std::string& name, const std::string& element, int value) {
  if (name == "myCurrentPers") {
    myCurrentPers = value;
    playerCookieData[name] = value;
  } else {
    playerCookieData[name][element] = value;
  }
  write();
}

void persCookie::write() const {
  rt::records::write(recordName(), playerCookieData);
}

}  // namespace brisella
