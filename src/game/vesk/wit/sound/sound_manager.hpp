#pragma once
// SoundManager: plays effects at one effects volume, one looping music track at its own volume, and
// queues of sounds (SoundObject) one after another; muting silences both. Every framework Structure
// has one. Each sound or queue plays on at most one channel that the manager holds at a time.

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "runtime/object.hpp"
#include "runtime/sound.hpp"

namespace vesk {

class SoundObject;

class SoundManager : public rt::Object {
 public:
  SoundManager();
  ~SoundManager() override;

  void addMusic(const std::string& soundClass);
  void play(const std::shared_ptr<rt::Sound>& sound, bool overwrite = false);
  void play(SoundObject& queue, bool overwrite = false);
  // The position in ms at which it stopped, or not-a-number when it had no channel.
  double stop(const void* soundOrQueue);
  // Holds the channel under the sound (or queue) until it finishes playing.
  void store(const void* soundOrQueue, const std::shared_ptr<rt::SoundChannel>& channel);
  void stopMusic();
  void playMusic();

  double volume() const { return volume_; }
  void setVolume(double v);
  double musicVolume() const { return musicVolume_; }
  void setMusicVolume(double v);
  bool mute() const { return mute_; }
  void setMute(bool muted);
  void stopAllSFX();

  bool playing(const void* soundOrQueue) const { return playingSounds_.count(soundOrQueue) != 0; }
  const std::shared_ptr<rt::SoundChannel>& musicChannel() const { return musicChannel_; }

 private:
  bool mute_ = false;
  std::shared_ptr<rt::Sound> music_;
  std::shared_ptr<rt::SoundChannel> musicChannel_;
  std::map<const void*, std::shared_ptr<rt::SoundChannel>> playingSounds_;
  double unmutedVolume_ = 1;
  double volume_ = 1;
  double musicVolume_ = 1;
  double musicPosition_ = 0;
};

}  // namespace vesk
