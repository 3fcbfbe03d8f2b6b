#pragma once
// Library sounds, played from their start with a repeat count and a volume. Each play gives a channel
// that can be stopped and whose volume can change. Without a sound device everything plays in silence.
//
// A channel sends "soundComplete" when a play of a finite count ends by itself (not when stopped). It
// learns of the end by asking the device every `completionPollMs` while it plays, by timeouts rather than
// ticks, so the end is heard at a frame rate of 0 as well. Releasing a channel leaves its sound playing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/event.hpp"
#include "runtime/timing.hpp"

namespace rt {

class SoundChannel : public EventDispatcher {
 public:
  static constexpr double completionPollMs = 50;

  explicit SoundChannel(std::uint64_t deviceChannel = 0, double volume = 1);
  ~SoundChannel() override;
  void stop();
  double volume() const { return volume_; }
  void setVolume(double v);
  bool playing() const;
  // How far into the sound the play is, in ms.
  double position() const;

 private:
  void watch();
  std::uint64_t channel_;
  double volume_;
  TimeoutId poll_ = 0;
};

class Sound {
 public:
  // The library sound of that name; throws ArtError when the library has none.
  explicit Sound(std::string_view name);
  // Whether the art library (or the device itself) has a sound of that name.
  static bool exists(std::string_view name);
  const std::string& name() const { return name_; }
  // Plays `loops` times in a row (at least once), the first time from `startMs` into the sound.
  std::shared_ptr<SoundChannel> play(int loops = 1, double volume = 1, double startMs = 0) const;

 private:
  std::string name_;
};

}  // namespace rt
