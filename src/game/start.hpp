#pragma once
// The game's entry point: the device makes the runtime, loads the art and then hands over here.

#include "game/settings.hpp"

namespace rt {
class Runtime;
}

namespace brisella {

// Puts the game's document class on the stage; called once, after the art library is loaded.
void startGame(rt::Runtime& runtime, const Settings& settings = Settings::fromBuild());

}  // namespace brisella
