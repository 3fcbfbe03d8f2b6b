/*
 * Keeps one map entry per sound name: play creates it, stop and setVolume use those already there.
 */
#include "game/com/sounds/sound_player.hpp"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace brisella {
namespace {

int playCount(double repeats) {
  // Clamping first keeps the cast within int: 0 gives 1 play, 2.9 gives 2.
  return static_cast<int>(std::clamp(repeats, 1.0, static_cast<double>(INT_MAX)));
}

}  // namespace

void SoundPlayer::play(const std::string& name, double repeats) {
  Entry& entry = entries_[name];
  // Set before the sound lookup can throw, because stop and setVolume use the channel unchecked.
  if (!entry.channel) entry.channel = rt::make<rt::SoundChannel>();
  entry.channel->setVolume(volume_);
  if (!entry.sound) entry.sound.emplace(name);
  // The flag lasts until stop, so even a one-shot request leaves a looping name's channel running.
  if (!entry.looping) {
    entry.channel->stop();
    entry.channel = entry.sound->play(playCount(repeats), volume_);
  }
  if (repeats > 1) {
    entry.repeats = repeats;
    entry.looping = true;
  }
}

void SoundPlayer::stop(const std::string& name) {
  auto found = entries_.find(name);
  if (found == entries_.end()) return;
  Entry& entry = found->second;
  entry.channel->stop();
  if (entry.repeats > 1) {
    entry.repeats = 0;
    entry.looping = false;
  }
}

void SoundPlayer::setVolume(double value) {
  // The negated test also rejects NaN, which fails both comparisons.
  if (!(value >= 0 && value <= 1)) {
    throw std::out_of_range("Volume Value Should be Between 0 and 1 : Volume set to 0.5");
  }
  volume_ = value;
  for (auto& [name, entry] : entries_) entry.channel->setVolume(value);
}

}  // namespace brisella
