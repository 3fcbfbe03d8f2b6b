#pragma once
// The game's assets with a small fixture of art in place of the game's own pictures, beside the real
// menu, buttons and effects, so that a screen's rules can be played on designs of known sizes and
// colours. Each fixture is made once, in a folder that lasts as long as the test program.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "support/temp_dir.hpp"

namespace brisella {

// `fixtureArt` is a folder of the source tree, such as "tests/fixtures/dressup/art".
inline std::filesystem::path fixtureAssets(const std::string& fixtureArt) {
  static std::map<std::string, std::unique_ptr<sim::TempDir>> made;
  auto& folder = made[fixtureArt];
  if (!folder) {
    namespace fs = std::filesystem;
    folder = std::make_unique<sim::TempDir>("brisella-fixture");
    fs::path assets = BRISELLA_ASSETS_DIR;
    // The art folder is read file by file, so its files are linked one by one.
    fs::create_directory(folder->path() / "art");
    auto link = [&](const fs::path& from) {
      for (auto& file : fs::directory_iterator(from))
        fs::create_symlink(file.path(), folder->path() / "art" / file.path().filename());
    };
    link(assets / "art" / "ui");
    link(assets / "art" / "effects");
    link(fs::path(BRISELLA_SOURCE_DIR) / fixtureArt);
    for (auto part : {"sounds", "site"}) fs::create_directory_symlink(assets / part, folder->path() / part);
  }
  return folder->path();
}

}  // namespace brisella
