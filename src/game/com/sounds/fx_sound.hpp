#pragma once
// FxSound: the player that every sound of the game goes through, the title screen's music included. A
// caller names a library sound and a repeat count; the player keeps one channel per name (see
// SoundPlayer). Its volume starts at FX_VOLUME of Repository when it is first used; the sound toggles
// and the app's pause and resume set it.

#include "game/com/sounds/sound_player.hpp"

namespace brisella {

class FxSound : public SoundPlayerStatics<FxSound> {
 public:
  static SoundPlayer& player();
};

}  // namespace brisella
