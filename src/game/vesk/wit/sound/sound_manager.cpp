/*
 * Keeps effects and music apart: effect channels sit in a map under the address of the sound or
 * queue that plays on them, while the music has its own channel, volume and resume position. An
 * entry leaves the map when its channel completes, when it is stopped by its key, or when all
 * effects are stopped. The key is compared but not dereferenced.
 */
#include "game/vesk/wit/sound/sound_manager.hpp"

#include "game/vesk/wit/sound/sound_object.hpp"

namespace vesk {

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::addMusic(const std::string& soundClass) {
  music_ = std::make_shared<rt::Sound>(soundClass);
  playMusic();
}

void SoundManager::play(const std::shared_ptr<rt::Sound>& sound, bool overwrite) {
  if (mute_ || (playing(sound.get()) && !overwrite)) return;
  store(sound.get(), sound->play(1, volume_));
}

void SoundManager::play(SoundObject& queue, bool overwrite) {
  if (mute_ || (playing(&queue) && !overwrite)) return;
  // The queue calls back into store with its own address as the key, so one entry stands for
  // whichever of its sounds is playing.
  queue.play(*this);
}

double SoundManager::stop(const void* key) {
  auto found = playingSounds_.find(key);
  if (found == playingSounds_.end()) return std::numeric_limits<double>::quiet_NaN();
  double position = found->second->position();
  found->second->stop();
  playingSounds_.erase(found);
  return position;
}

void SoundManager::store(const void* key, const std::shared_ptr<rt::SoundChannel>& channel) {
  // Without a channel nothing is filed, and an entry already held under the key stays.
  if (!channel) return;
  playingSounds_[key] = channel;
  // The listener captures a raw pointer for comparison; a shared one, held by the channel's own
  // listener, would keep the channel alive in a cycle.
  rt::SoundChannel* raw = channel.get();
  channel->addEventListener(rt::events::soundComplete, rt::Listener(*this, [this, key, raw](rt::Event&) {
                              // Only the channel still held under the sound takes the entry with it.
                              auto found = playingSounds_.find(key);
                              if (found != playingSounds_.end() && found->second.get() == raw) {
                                playingSounds_.erase(found);
                              }
                            }));
}

void SoundManager::stopMusic() {
  if (!musicChannel_) return;
  musicPosition_ = musicChannel_->position();
  musicChannel_->stop();
}

void SoundManager::playMusic() {
  if (!music_) return;
  // A new start replaces the running one rather than playing beside it.
  if (musicChannel_ && musicChannel_->playing()) musicChannel_->stop();
  musicChannel_ = music_->play(1, musicVolume_, musicPosition_);
  // The resume position serves one start: music stopped at 12000 ms resumes there, and when it
  // completes the next round begins at 0.
  musicPosition_ = 0;
  if (musicChannel_) {
    // This listener makes the loop: completion calls playMusic, which opens a new channel and
    // listens on that one in turn.
    musicChannel_->addEventListener(rt::events::soundComplete,
                                    rt::Listener(*this, [this](rt::Event&) { playMusic(); }));
  }
}

void SoundManager::setVolume(double v) {
  volume_ = v;
  for (auto& [key, channel] : playingSounds_) channel->setVolume(v);
}

void SoundManager::setMusicVolume(double v) {
  musicVolume_ = v;
  if (musicChannel_) musicChannel_->setVolume(v);
}

void SoundManager::setMute(bool muted) {
  mute_ = muted;
  if (muted) {
    stopMusic();
    // Has to come before setVolume(0), which overwrites volume_.
    unmutedVolume_ = volume_;
    setVolume(0);
  } else {
    playMusic();
    setVolume(unmutedVolume_);
  }
}

void SoundManager::stopAllSFX() {
  for (auto& [key, channel] : playingSounds_) channel->stop();
  playingSounds_.clear();
}

}  // namespace vesk
