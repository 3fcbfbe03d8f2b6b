/*
 * Supplies the second player's tables, separate from the effects'.
 */
#include "game/com/sounds/music_sound.hpp"

#include "game/com/data/repository.hpp"

namespace brisella {
namespace {

struct MusicTables : SoundPlayer {
  using SoundPlayer::SoundPlayer;
};

}  // namespace

SoundPlayer& MusicSound::player() {
  // MUSIC_VOLUME counts only on the call that creates the tables.
  return tablesOfThisRun<MusicTables>(Repository::MUSIC_VOLUME);
}

}  // namespace brisella
