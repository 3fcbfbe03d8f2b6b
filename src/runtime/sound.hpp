#pragma once
// Library sounds, played from their start with a repeat count and a volume. Each play gives a channel
// that can be stopped and whose volume can change. Without a sound device everything plays in silence.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/event.hpp"

namespace rt {

class SoundChannel : public EventDispatcher {
 public:
  explicit SoundChannel(std::uint64_t deviceChannel = 0, double volume = 1)
      : channel_(deviceChannel), volume_(volume) {}
  ~SoundChannel() override;
  void stop();
  double volume() const { return volume_; }
  void setVolume(double v);
  bool playing() const;

 private:
  std::uint64_t channel_;
  double volume_;
};

class Sound {
 public:
  // The library sound of that name; throws ArtError when the library has none.
  explicit Sound(std::string_view name);
  static bool exists(std::string_view name);
  const std::string& name() const { return name_; }
  // Plays `loops` times in a row (at least once).
  std::shared_ptr<SoundChannel> play(int loops = 1, double volume = 1) const;

 private:
  std::string name_;
};

}  // namespace rt
