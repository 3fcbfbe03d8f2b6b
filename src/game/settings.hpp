#pragma once
// The game's build settings: where the maker's servers are and whether ads and analytics are on. They
// come from the build; the playtest tool may set others before the game starts.

#include <string>

namespace brisella {

struct Settings {
  std::string site;  // base address of the maker's servers, ending in "/"
  bool ads = true;
  bool tracking = true;

  std::string dateUrl() const { return site + "dailyreward/date_v2.php"; }

  // The settings the build was made with.
  static Settings fromBuild();
  // The settings of the running game.
  static const Settings& current();
  static void use(Settings settings);
};

}  // namespace brisella
