#pragma once
// What is up in the game, read from the display as the player sees it: the controller under the main
// clip, the screens among the controller's children, and the dialogs and panels that lie on the stage.
// The screen tests, the driver and the benchmark read the game through these rather than through the
// controller's own bookkeeping.

#include <string_view>

#include "game/code_igniter.hpp"
#include "runtime/clip.hpp"
#include "runtime/stage.hpp"

namespace sim {

// The controller of the game on the stage; null before the main clip has made it.
brisella::codeIgniter* controllerOn(const rt::Stage& stage);

// The screen of that class that is up: a child of the controller; null when none is.
template <class Screen>
Screen* screenUp(const rt::Stage& stage) {
  brisella::codeIgniter* controller = controllerOn(stage);
  if (!controller) return nullptr;
  for (const auto& child : controller->children())
    if (auto* screen = dynamic_cast<Screen*>(child.get())) return screen;
  return nullptr;
}

// The clip of that instance or symbol name that lies directly on the stage, above the game: the shop
// ("shopScreen"), the rate panel ("rateScreen"), the title's leave question.
rt::Clip* onStage(const rt::Stage& stage, std::string_view name);

// The shell's leave question while it asks: the title's lies on the stage itself, and its yes ends the
// app; the village's lies inside the controller.
inline constexpr std::string_view quitDialogSymbol = "confirmQuitScreenGame";
rt::Clip* quitDialogOn(const rt::Stage& stage);

}  // namespace sim
