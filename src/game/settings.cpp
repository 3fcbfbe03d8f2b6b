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
  s.ads = BRISELLA_ADS;
  s.tracking = BRISELLA_TRACKING;
  return s;
}

const Settings& Settings::current() {
  return running();
}

void Settings::use(Settings settings) {
  running() = std::move(settings);
}

}  // namespace brisella
