#pragma once
// persCookie: the saved outfit record, with each character's chosen items and the current character.
// DocumentClass holds the one object (myPersElements); the start-up loads the record into the
// characters' choices of Repository (PERS1 to PERS3), and the dress-up screen and the character select
// save each change through it. Painted make-up is never saved.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace brisella {

class persCookie {
 public:
  // The open record: maps "myPers1Dressup" ... "myPers3Makeup" of category key to item number, and
  // "myCurrentPers".
  nlohmann::json playerCookieData = nlohmann::json::object();
  // The keys walked for each character's maps.
  std::vector<std::string> myPers1Dressup, myPers2Dressup, myPers3Dressup;
  std::vector<std::string> myPers1Makeup, myPers2Makeup, myPers3Makeup;
  // The current character as read from, or last written to, the record.
  int myCurrentPers = 1;

  static std::string recordName();

  // Opens the record, gives a missing or damaged map its first-run choices and a value that is no item
  // number 0, copies the choices into Repository and writes the record. What is whole stays.
  void setCookies();
  // "myCurrentPers" stores the current character (element ignored); any other name is a map, in which
  // the element's item is stored. Writes the record at once.
  void saveData(const std::string& name, const std::string& element, int value);

  static bool validItem(const nlohmann::json& value);
  static bool validPers(const nlohmann::json& value);

 private:
  void loadMap(int pers, const std::string& mapName, const std::vector<std::string>& keys,
               const std::vector<std::pair<std::string, int>>& firstRun);
  void loadCurrent();
  void write() const;
};

}  // namespace brisella
