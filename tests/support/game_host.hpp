#pragma once
// The whole game on a simulated phone: start-up, art, sounds, records and network code as the desktop
// runs them, with a virtual clock. Screen tests and the playtest tool play it through its driver.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/bundled_site.hpp"
#include "desktop/curl_http.hpp"
#include "runtime/runtime.hpp"
#include "support/driver.hpp"
#include "support/sim_phone.hpp"
#include "support/temp_dir.hpp"

namespace sim {

struct PlayOptions {
  int width = 720;
  int height = 1280;
  std::optional<std::filesystem::path> dataDir{};  // a fresh temporary folder when absent
  std::uint64_t seed = 1;
  std::optional<std::string> site{};  // a real base address instead of the bundled site
  bool ads = true;
  bool tracking = true;
  bool offline = false;
  // The bundled site answers the ad configuration; without it the game plays as if the ad server
  // never answered, for tests of screens that are not about ads.
  bool houseAds = true;
  // The bundled site serves the promotion of other games, so the card opens over the title and the
  // more-games panel is ready. Most screen tests play without it: the site then has no promotion.
  bool promotion = false;
  std::vector<std::string> installedApps{};  // the apps the phone lists as installed
  std::filesystem::path assets = BRISELLA_ASSETS_DIR;
};

class GameHost {
 public:
  explicit GameHost(PlayOptions options = {});
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Closes the app the ordinary way: it goes to the background, then ends.
  void close();

  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  std::optional<TempDir> ownData_;
  std::filesystem::path dataDir_;

 public:
  SimPhone phone;
  desktop::BundledSite site;
  std::unique_ptr<desktop::CurlHttp> realHttp;
  std::unique_ptr<rt::Runtime> runtime;
  std::unique_ptr<Driver> driver;
};

// The length of one play of an Ogg Vorbis file, in ms; 0 when it cannot be read.
double oggLengthMs(const std::filesystem::path& file);

}  // namespace sim
