/*
 * Supplies the effects' sound tables, one set per running game.
 */
#include "game/com/sounds/fx_sound.hpp"

#include "game/com/data/repository.hpp"

namespace brisella {
namespace {

// A distinct type keeps these tables apart from MusicTables.
struct FxTables : SoundPlayer {
  using SoundPlayer::SoundPlayer;
};

}  // namespace

SoundPlayer& FxSound::player() {
  return tablesOfThisRun<FxTables>(Repository::FX_VOLUME);
}

}  // namespace brisella
