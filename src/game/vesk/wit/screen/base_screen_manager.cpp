/*
 * Runs a screen change as a chain of callbacks: the queued function makes and preloads the new
 * screen, the old one unloads, the new one loads, and then the queue is released. The arriving and
 * the leaving screen exist side by side until the unload is done. The chain has to reach
 * endProgress at its end, or later changes stay queued.
 */
#include "game/vesk/wit/screen/base_screen_manager.hpp"

#include <exception>

#include "game/vesk/force/gist/core_clip.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace vesk {

BaseScreenManager::BaseScreenManager() = default;
BaseScreenManager::~BaseScreenManager() = default;

void BaseScreenManager::loadScreen(ScreenClass screenClass, std::any parameter) {
  stacker.stackFunction(
      rt::Callback<>(*this, [this, screenClass = std::move(screenClass), parameter = std::move(parameter)] {
        startPreLoadScreen(screenClass, parameter);
      }));
}

void BaseScreenManager::startPreLoadScreen(const ScreenClass& screenClass, const std::any& parameter) {
  rt::log("\n******* Initialize loading screen: {} *******\n ", screenClass.name);
  leaving_ = currentScreen;
  loading_ = screenClass;
  loadScreenParameter = parameter;
  std::shared_ptr<CoreScreen> made;
  try {
    made = screenClass.make(*this);
    currentScreen = made;
    made->create(*this, 0);
    made->onPreload(parameter);
  } catch (const std::exception& error) {
    rt::log("Error @ load screen: {}", error.what());
  }
  // A make that throws ends up here with currentScreen still the old screen. When create or
  // onPreload throws, made is already set, so the error is logged and the change goes on with that
  // screen.
  if (!made) {
    // Nothing to load: the change ends here and the queue goes on.
    stacker.endProgress();
    return;
  }
  refreshClips();
  if (!leaving_) {
    afterUnload();
    return;
  }
  leaving_->unload(rt::Callback<>(*this, [this] { afterUnload(); }));
}

void BaseScreenManager::afterUnload() {
  if (CLEAR_LAST_SCREEN && leaving_) {
    leaving_->destroy();
    leaving_.reset();
  }
  // The local pointer keeps the screen alive through load, even if its onLoad replaces
  // currentScreen.
  auto arriving = currentScreen;
  arriving->load(rt::Callback<>(*this, [this] { finish(); }), loadScreenParameter);
}

void BaseScreenManager::finish() {
  rt::log("\n******* Finished loading screen *******\n");
  dispatchEvent(FINISHED_LOAD_SCREEN);
  if (rt::Runtime::exists()) rt::Runtime::current().collectGarbage();
  stacker.endProgress();
}

void BaseScreenManager::createContainers() {
  rt::log("TO override! #screenmanager createContainers");
}
void BaseScreenManager::refreshClips() {
  rt::log("Must override, refresh triggered");
}

}  // namespace vesk
