/*
 * Sleeps until an event or the next due time, then passes input on, advances the runtime and
 * presents a new frame if there is one. The window's size is held in three places, which the
 * constructor and windowChanged keep in step.
 */
#include "desktop/app.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace desktop {
namespace {

constexpr double awaitingPollMs = 10;  // how soon to look again while HTTP replies are on their way
// Caps one sleep, so that run asks keepGoing again about once a second even when nothing happens.
constexpr double longestWaitMs = 1000;

}  // namespace

App::App(Window& window, DesktopDevice& device, rt::Runtime& runtime)
    : window_(window),
      device_(device),
      runtime_(runtime),
      input_(runtime, &device.mixer()),
      translator_(input_) {
  translator_.setWindow(window.widthPx(), window.heightPx(), window.pixelsPerPoint());
  device_.setScreenSize(window.widthPx(), window.heightPx());
  runtime_.resize(window.widthPx(), window.heightPx());
}

void App::run(const std::function<bool()>& keepGoing) {
  while (!ended() && (!keepGoing || keepGoing())) step();
}

int App::waitMs() const {
  double now = device_.nowMs();
  double due = runtime_.nextDueMs();
  if (auto wheel = translator_.dueMs()) due = std::min(due, *wheel);
  if (device_.awaiting()) due = std::min(due, now + awaitingPollMs);
  // Rounded up, since 0.4 ms cut down to 0 would make the loop spin until the due time. An overdue
  // time gives 0.
  return static_cast<int>(std::ceil(std::clamp(due - now, 0.0, longestWaitMs)));
}

void App::step() {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, waitMs())) {
    handle(event);
    while (SDL_PollEvent(&event)) handle(event);
  }
  // The translator goes first, so that input it releases now reaches the runtime before it
  // advances.
  translator_.advance(device_.nowMs());
  runtime_.advance();
  if (runtime_.render(window_.frame())) window_.present();
}

void App::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) ended_ = true;
  if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.id()) {
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) windowChanged();
    // The runtime may have nothing new to compose, so the last frame is shown again.
    if (event.window.event == SDL_WINDOWEVENT_EXPOSED) window_.present();
  }
  translator_.handle(event, device_.nowMs());
}

void App::windowChanged() {
  if (!window_.resized()) return;
  translator_.setWindow(window_.widthPx(), window_.heightPx(), window_.pixelsPerPoint());
  device_.setScreenSize(window_.widthPx(), window_.heightPx());
  runtime_.resize(window_.widthPx(), window_.heightPx());
}

}  // namespace desktop
