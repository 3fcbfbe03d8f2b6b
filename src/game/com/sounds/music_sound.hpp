#pragma once
// MusicSound: a second player of FxSound's design with tables of its own, whose volume starts at
// MUSIC_VOLUME of Repository. The sound toggles set its volume beside the effects'; nothing plays
// through it today.

#include "game/com/sounds/sound_player.hpp"

namespace brisella {

class MusicSound : public SoundPlayerStatics<MusicSound> {
 public:
  static SoundPlayer& player();
};

}  // namespace brisella
