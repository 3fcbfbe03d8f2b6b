/*
 * Fills the settings from the build's macros and holds one set for the whole process, made at the
 * first call of running.
 */
#include "game/settings.hpp"

namespace brisella {
namespace {

Settings& running() {
  static Settings settings = Settings::fromBuild();
  return settings;
}

}  // namespace

Settings Settings::fromBuild() {
  Settings s;
  s.site = BRISELLA_SITE;
  s.sisterStore = BRISELLA_SISTER_STORE;
  s.share = {.dialog = BRISELLA_SHARE_DIALOG,
             .appId = BRISELLA_SHARE_APP_ID,
             .link = BRISELLA_SISTER_LINK,
             .picture = BRISELLA_SISTER_ICON,
             .redirect = BRISELLA_SHARE_REDIRECT};
  s.ads = BRISELLA_ADS;
  s.tracking = BRISELLA_TRACKING;
  return s;
}

const Settings& Settings::current() {
  return running();
}

void Settings::use(Settings settings) {
  // Assigns into the same object, so references handed out by current stay valid and show the new
  // values.
  running() = std::move(settings);
}

}  // namespace brisella
