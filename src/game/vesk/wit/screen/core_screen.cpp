/*
 * Drives a screen's departure and arrival by the frame tick: each adds a listener, asks its
 * animating hook once a frame, and on the first frame without animation removes the listener and
 * calls the stored callback.
 */
#include "game/vesk/wit/screen/core_screen.hpp"

#include "runtime/log.hpp"

namespace vesk {

void CoreScreen::unload(std::function<void()> done, const std::any& parameter) {
  addEventListener(rt::events::enterFrame, rt::Listener(this, &CoreScreen::unloadTick));
  unloadDone_ = std::move(done);
  onUnload(parameter);
}

void CoreScreen::unloadTick(rt::Event&) {
  if (!isUnloadAnimating()) unloadFinished();
}

void CoreScreen::unloadFinished() {
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &CoreScreen::unloadTick));
  // Taken into a local, so the callback may store a new one without overwriting the function that
  // is running.
  auto done = std::move(unloadDone_);
  if (done) done();
  onUnloadFinish();
}

void CoreScreen::load(std::function<void()> done, const std::any& parameter) {
  onLoad(parameter);
  loadDone_ = std::move(done);
  addEventListener(rt::events::enterFrame, rt::Listener(this, &CoreScreen::loadTick));
}

void CoreScreen::loadTick(rt::Event&) {
  if (!isLoadAnimating()) loadFinished();
}

void CoreScreen::loadFinished() {
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &CoreScreen::loadTick));
  auto done = std::move(loadDone_);
  // The callback comes before the hook: with the screen manager, the next queued change may
  // already have begun when onLoadFinish runs.
  if (done) done();
  onLoadFinish();
}

void CoreScreen::resetScreen() {
  rt::log("~~~ OVERRIDE ME ~~~ {}", screenName());
}

}  // namespace vesk
