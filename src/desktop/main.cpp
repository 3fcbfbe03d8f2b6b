// The desktop program: one copy per data folder, a portrait window, the device and the runtime, the art
// and sounds, then the game, until the window closes or the game ends.

#include <cstdio>
#include <exception>
#include <filesystem>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "desktop/app.hpp"
#include "desktop/assets_folder.hpp"
#include "desktop/data_lock.hpp"
#include "desktop/desktop_device.hpp"
#include "desktop/folders.hpp"
#include "desktop/log.hpp"
#include "desktop/window.hpp"
#include "game/start.hpp"
#include "runtime/object.hpp"
#include "runtime/runtime.hpp"

namespace {

constexpr int failed = 1;

desktop::DesktopPlaces places(const std::filesystem::path& assets) {
  return {desktop::dataFolder(), desktop::picturesFolder(), assets / "sounds", assets / "site"};
}

void loadArt(rt::Runtime& runtime, const std::filesystem::path& assets) {
  rt::Library& library = runtime.library();
  library.loadFolder(assets / "art");
  library.loadSounds(assets / "sounds");
  for (const rt::ArtProblem& problem : library.problems())
    runtime.device().log("art: " + problem.where + ": " + problem.what);
}

int play() {
  const std::filesystem::path& assets = desktop::assetsFolder();
  // Which copy of the assets a run uses is the first thing to know when an installed game looks wrong.
  desktop::log("assets from {}", assets.string());
  desktop::DesktopPlaces where = places(assets);
  auto lock = desktop::DataLock::acquire(where.data);
  if (!lock) {
    std::fprintf(stderr, "brisella: another copy is running on %s\n", where.data.c_str());
    return failed;
  }
  std::string whyNot;
  auto window = desktop::Window::open("Brisella", whyNot);
  if (!window) {
    std::fprintf(stderr, "brisella: no window can be opened (%s)\n", whyNot.c_str());
    return failed;
  }
  window->showFirstPicture();  // reading the art and starting the game take a while
  desktop::DesktopDevice device(where, window->widthPx(), window->heightPx());
  rt::Runtime runtime(device);
  try {
    rt::DeliveryScope scope;
    loadArt(runtime, assets);
    brisella::startGame(runtime);
  } catch (...) {
    runtime.escaped(std::current_exception(), "start-up");
  }
  desktop::App(*window, device, runtime).run();
  return 0;
}

}  // namespace

int main() {
  int status = failed;
  try {
    status = play();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brisella: %s\n", error.what());
  }
  SDL_Quit();
  return status;
}
