#pragma once
// Sound out through SDL_mixer: plays `<folder>/<name>.ogg` by name, each play on a mixer channel of its
// own. The numbers handed out never repeat, so an old number cannot reach a later sound that reuses its
// mixer channel. Without a sound device every play is silent and still succeeds. Owned by the device.
//
// Short sounds are decoded whole once and kept, so that they start at once. A long one (music) would
// take megabytes decoded, so it is streamed instead: decoded a piece at a time as it plays, on the
// mixer's one music stream. Only one long sound plays at a time; starting another stops the first.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/device.hpp"

struct Mix_Chunk;
// SDL_mixer's own name for its music type, declared here so that this header needs no SDL.
typedef struct _Mix_Music Mix_Music;  // NOLINT(bugprone-reserved-identifier)

namespace desktop {

class MixerSound : public rt::SoundOut {
 public:
  explicit MixerSound(std::filesystem::path folder);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  bool has(std::string_view name) override;
  std::uint64_t play(std::string_view name, int loops, double volume, double startMs) override;
  double position(std::uint64_t channel) override;
  void stop(std::uint64_t channel) override;
  void setVolume(std::uint64_t channel, double volume) override;
  bool playing(std::uint64_t channel) override;

  bool audible() const { return open_; }
  // Holds every sound where it is (while the game is in the background, so that nothing is mixed or
  // decoded), or lets them all go on.
  void setPaused(bool paused);
  // Sound files at least this large are streamed: a minute of music, where an effect takes some
  // kilobytes.
  static constexpr std::uintmax_t streamedFromBytes = 256 * 1024;
  bool streamed(std::string_view name) const;

 private:
  struct Chunk;
  std::optional<std::filesystem::path> fileOf(std::string_view name) const;
  Chunk* chunk(std::string_view name);
  std::optional<int> mixerChannel(std::uint64_t channel) const;
  std::uint64_t playStreamed(const std::filesystem::path& file, std::uint64_t number, int loops,
                             double volume, double startMs);
  bool streaming(std::uint64_t channel) const;
  void endStream();

  std::filesystem::path folder_;
  bool open_ = false;
  std::map<std::string, std::unique_ptr<Chunk>, std::less<>> chunks_;
  void dropFinishedSlices();
  double lengthMs(const Mix_Chunk& chunk) const;

  std::vector<std::uint64_t> owners_;  // the number that each mixer channel plays now
  // When each play started and where in its sound, for its position.
  struct Play {
    std::uint64_t startedMs;
    double offsetMs;
    double lengthMs;
  };
  std::map<std::uint64_t, Play> plays_;
  // Plays that start part-way use a chunk over the tail of the sound's samples, freed once done.
  std::map<std::uint64_t, std::unique_ptr<Chunk>> slices_;
  // The long sound that plays now, and its number.
  struct Stream;
  std::unique_ptr<Stream> stream_;
  int frequency_ = 44100;
  int bytesPerFrame_ = 4;
  std::uint64_t next_ = 0;
};

}  // namespace desktop
