#pragma once
// catcherScreen: the catcher game's root clip, made from the art. Its three frames show the title, the
// stage panel and the play field; it holds what those three share over a run of the game (background,
// stage, chosen character, the character table) and the game's saved record. Every change of the record
// is written out at once, so a game that is killed keeps its coins, best stage and bought characters.
//
// The wrapper catcherGame makes it and lays it on the stage above the shell; the children of its frames
// reach it as their parent (the play field as the parent of its holder).

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/clip.hpp"

namespace brisella {

class catcherScreen : public rt::Clip {
 public:
  static constexpr const char* symbol = "catcherScreen";
  static constexpr const char* recordName = "kelvathSO";
  static constexpr int titleFrame = 1;
  static constexpr const char* readyLabel = "ready";
  static constexpr const char* gameplayLabel = "gameplay";
  static constexpr int characters = 5;  // entries of the table; the art offers as many as it draws

  // One row of the character table.
  struct Character {
    std::optional<int> performance_power, performance_speed, performance_hp, unlockCoins;
    bool isUnlocked = false;
  };

  catcherScreen();

  int currentBackground = 1;
  int currentStage = 1;
  int selectedChar = 1;
  std::array<Character, characters> characterArr{};  // entry n at index n - 1

  Character& character(int n) { return characterArr.at(static_cast<std::size_t>(n - 1)); }

  // The open record, as a number or flag, and its change, written at once.
  double number(const std::string& key) const;
  bool flag(const std::string& key) const;
  void store(const std::string& key, nlohmann::json value);
  void addCoins(double coins);
  const nlohmann::json& record() const { return record_; }

  // A uniform integer from min to max, both included.
  static int randomRange(int min, int max);

 private:
  void titleVisit();
  void readyVisit();
  void gameplayVisit();
  void buildCharacters();
  void save();

  nlohmann::json record_ = nlohmann::json::object();
};

}  // namespace brisella
