#include "desktop/assets_folder.hpp"

#include <system_error>

#include <SDL.h>

namespace desktop {
namespace {

// The running program's folder with links resolved, or nothing where the system cannot tell.
std::filesystem::path programFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path folder = base;
  SDL_free(base);
  return folder;
}

std::filesystem::path findAssets() {
  std::filesystem::path program = programFolder();
  if (!program.empty()) {
    // The install puts the assets at this path relative to the program (share/brisella beside bin).
    std::filesystem::path installed = (program / BRISELLA_INSTALLED_ASSETS).lexically_normal();
    std::error_code unreadable;
    if (std::filesystem::is_directory(installed / "art", unreadable)) return installed;
  }
  return BRISELLA_ASSETS_DIR;
}

}  // namespace

// Start-up, the window's icon and its first picture all ask; the answer cannot change during a run.
const std::filesystem::path& assetsFolder() {
  static const std::filesystem::path found = findAssets();
  return found;
}

}  // namespace desktop
