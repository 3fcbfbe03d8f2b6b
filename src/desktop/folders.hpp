#pragma once
// Where the desktop keeps the player's things, by the user's own folder settings.

#include <filesystem>
#include <string>

namespace desktop {

// The game's data folder: records, the lock and the analytics log.
std::filesystem::path dataFolder();
// The game's pictures folder, under the user's pictures folder (or ~/Pictures where none is set).
std::filesystem::path picturesFolder();
// The local time as YYYYMMDD-HHMMSS, for names that tell when a file was made.
std::string localStamp();

}  // namespace desktop
