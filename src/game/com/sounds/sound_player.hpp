#pragma once
// The tables behind the game's two sound players: one channel per sound name, so a named sound is never
// heard twice at once. A looping request for a name already looping only brings its volume up to date;
// a one-shot request starts the name over, cutting its earlier play. Every channel plays at the player's
// one volume. The library sound of a name is made on its first request and kept for the run.
//
// Each player keeps one set of tables per running game (FxSound and MusicSound hold theirs in the
// runtime), so channels never outlive the runtime that plays them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/runtime.hpp"
#include "runtime/sound.hpp"

namespace brisella {

class SoundPlayer {
 public:
  // The largest 32-bit count: in practice endless.
  static constexpr double endless = 2147483647;

  explicit SoundPlayer(double volume) : volume_(volume) {}
  virtual ~SoundPlayer() = default;

  // Plays the library sound `repeats` times in a row; throws rt::ArtError when the library has none of
  // that name (the name then keeps a silent channel and nothing is cached).
  void play(const std::string& name, double repeats);
  // Stops the name's channel and ends its loop; a name never played is ignored.
  void stop(const std::string& name);
  // Takes `value` (0..1) as the volume of every channel at once; throws std::out_of_range for any other
  // value and keeps the volume it had.
  void setVolume(double value);
  double volume() const { return volume_; }

 private:
  struct Entry {
    std::shared_ptr<rt::SoundChannel> channel;  // the latest start of the name, or a silent one
    std::optional<rt::Sound> sound;
    double repeats = 0;    // of the last looping start; 0 once stopped
    bool looping = false;  // from a looping start until stopped
  };
  std::map<std::string, Entry, std::less<>> entries_;
  double volume_;
};

// The class-level face of a player: `Player::player()` gives this run's tables, made on first use by
// `tablesOfThisRun`.
template <class Player>
class SoundPlayerStatics {
 public:
  static void PlaySound(const std::string& soundName, double nrOfRepeats = SoundPlayer::endless) {
    Player::player().play(soundName, nrOfRepeats);
  }
  static void StopSound(const std::string& soundName) { Player::player().stop(soundName); }
  static void SetVolume(double value) { Player::player().setVolume(value); }

 protected:
  // Tables of a type of their own, kept by the running game and starting at `startVolume`.
  template <class Tables>
  static SoundPlayer& tablesOfThisRun(double startVolume) {
    auto& tables = rt::Runtime::current().single<Tables>();
    if (!tables) tables = std::make_shared<Tables>(startVolume);
    return *tables;
  }
};

}  // namespace brisella
