/*
 * Flips the effects and music volumes together in Repository and hands them to the players. The
 * effects volume alone decides whether sound counts as on, for toggle and showState alike.
 */
#include "game/com/utils/sound_toggle.hpp"

#include "game/com/data/repository.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/sounds/music_sound.hpp"
#include "runtime/clip.hpp"

namespace brisella {

void SoundToggle::toggle() {
  bool turnOn = Repository::FX_VOLUME == 0;
  Repository::FX_VOLUME = turnOn ? fxOn : 0;
  Repository::MUSIC_VOLUME = turnOn ? musicOn : 0;
  FxSound::SetVolume(Repository::FX_VOLUME);
  MusicSound::SetVolume(Repository::MUSIC_VOLUME);
}

void SoundToggle::showState(rt::Clip& soundButton) {
  soundButton.gotoAndStop(Repository::FX_VOLUME == 0 ? offFrame : onFrame);
}

}  // namespace brisella
