#pragma once
// The game's build settings: where the maker's servers are, the addresses the catcher game opens for its
// sister game, and whether ads and analytics are on. They come from the build; the playtest tool may set
// others before the game starts.

#include <string>

namespace brisella {

struct Settings {
  std::string site;         // base address of the maker's servers, ending in "/"
  std::string sisterStore;  // the sister game's page in the phone's store
  // The share dialog of the catcher game's panels and what a share links to.
  struct Share {
    std::string dialog, appId, link, picture, redirect;
  } share;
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
