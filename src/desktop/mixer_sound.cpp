/*
 * Plays named .ogg files through SDL_mixer and hands each play a number that the other calls use
 * to find it. Files under streamedFromBytes are decoded once into chunks_ and played on mixer
 * channels, with owners_ recording which play holds each channel; larger ones go through the
 * single music stream, so a new one ends the last. Calls that take a number check the stream
 * first, then owners_. If the audio device cannot be opened, open_ stays false and play still
 * returns numbers but starts nothing.
 */
#include "desktop/mixer_sound.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "desktop/log.hpp"

namespace desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int bufferFrames = 1024;
constexpr int mixerChannels = 32;

// Volumes outside 0 to 1 are clamped; 0.5 becomes 64 of the mixer's 128.
int mixerVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

struct MixerSound::Chunk {
  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };
  std::unique_ptr<Mix_Chunk, Free> chunk;
};

struct MixerSound::Stream {
  struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };
  std::uint64_t number = 0;
  std::unique_ptr<Mix_Music, Free> music;
};

MixerSound::MixerSound(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("no sound: {}", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, outputChannels, bufferFrames) != 0) {
    log("no sound: {}", Mix_GetError());
    // A failed open undoes the steps before it here, because the destructor does nothing while
    // open_ is false.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Uint16 format = 0;
  int channels = outputChannels;
  if (Mix_QuerySpec(&frequency_, &format, &channels) != 0) {
    // The device may open with a format other than the one asked for, so the real one is queried:
    // 16-bit stereo gives 2 * 2 = 4 bytes per frame.
    bytesPerFrame_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  }
  // One entry for each channel the mixer really allocated; 0 marks a channel no play owns.
  owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(mixerChannels)), 0);
}

MixerSound::~MixerSound() {
  if (!open_) return;
  // Playback stops before any samples are freed, and the stream and cached effects go while the
  // mixer is still open.
  Mix_HaltChannel(-1);
  endStream();
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Sound names are plain words; anything that could name a path elsewhere is no sound.
std::optional<std::filesystem::path> MixerSound::fileOf(std::string_view name) const {
  bool plain = !name.empty() && name.front() != '.' && std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || c == '\0';
  });
  if (!plain) return std::nullopt;
  return folder_ / (std::string(name) + ".ogg");
}

bool MixerSound::has(std::string_view name) {
  auto file = fileOf(name);
  std::error_code error;
  return file && std::filesystem::is_regular_file(*file, error);
}

// Not const, though it touches no member: it changes what plays.
void MixerSound::setPaused(bool paused) {  // NOLINT(readability-make-member-function-const)
  if (!open_) return;
  constexpr int everyChannel = -1;
  if (paused) {
    Mix_Pause(everyChannel);
    Mix_PauseMusic();
  } else {
    Mix_Resume(everyChannel);
    Mix_ResumeMusic();
  }
}

bool MixerSound::streamed(std::string_view name) const {
  auto file = fileOf(name);
  // A missing file sets `error` instead of throwing and counts as not streamed, so play goes on to
  // chunk, which logs the failure.
  std::error_code error;
  auto bytes = file ? std::filesystem::file_size(*file, error) : 0;
  return !error && bytes >= streamedFromBytes;
}

// Decodes an effect on first use and keeps it until the destructor, which slices rely on as they
// point into its samples. A failed load is not remembered, so the next play tries the file again.
MixerSound::Chunk* MixerSound::chunk(std::string_view name) {
  if (auto found = chunks_.find(name); found != chunks_.end()) return found->second.get();
  auto file = fileOf(name);
  auto loaded = std::make_unique<Chunk>();
  loaded->chunk.reset(file ? Mix_LoadWAV(file->c_str()) : nullptr);
  if (!loaded->chunk) {
    log("sound {} cannot be played: {}", name, Mix_GetError());
    return nullptr;
  }
  return chunks_.emplace(std::string(name), std::move(loaded)).first->second.get();
}

double MixerSound::lengthMs(const Mix_Chunk& sound) const {
  // For example, 176400 bytes at 4 bytes per frame and 44100 frames a second last 1000 ms. An
  // unknown format gives 0, which callers treat as no known length.
  return bytesPerFrame_ > 0 ? 1000.0 * sound.alen / bytesPerFrame_ / frequency_ : 0;
}

// Forgets plays that have ended or whose channel has passed to another play. A slice must stay in
// slices_ while it sounds, since the mixer reads from it.
void MixerSound::dropFinishedSlices() {
  for (auto it = slices_.begin(); it != slices_.end();) {
    it = playing(it->first) ? std::next(it) : slices_.erase(it);
  }
  for (auto it = plays_.begin(); it != plays_.end();) {
    it = playing(it->first) ? std::next(it) : plays_.erase(it);
  }
}

std::uint64_t MixerSound::play(std::string_view name, int loops, double volume, double startMs) {
  std::uint64_t number = ++next_;
  if (!open_) return number;
  // An effect already decoded is not looked up on disk again.
  if (!chunks_.contains(name) && streamed(name))
    return playStreamed(*fileOf(name), number, loops, volume, startMs);
  Chunk* sound = chunk(name);
  if (!sound) return number;
  dropFinishedSlices();
  Mix_Chunk* playable = sound->chunk.get();
  double length = lengthMs(*playable);
  int repeats = std::max(loops, 1) - 1;  // the mixer counts the plays after the first
  // A start past the end wraps round: 2500 ms into a 1000 ms sound starts at 500 ms.
  double offset = length > 0 ? std::fmod(std::max(0.0, startMs), length) : 0;
  if (offset > 0) {
    // A play from part-way: the tail of the same samples, played once.
    Uint32 skip = static_cast<Uint32>(offset * frequency_ / 1000) * static_cast<Uint32>(bytesPerFrame_);
    auto slice = std::make_unique<Chunk>();
    // The slice shares the cached effect's samples; freeing it later releases only its own header.
    slice->chunk.reset(Mix_QuickLoad_RAW(playable->abuf + skip, playable->alen - skip));
    if (!slice->chunk) return number;
    playable = slice->chunk.get();
    slices_[number] = std::move(slice);
    repeats = 0;
  }
  // -1 asks for any free channel; with none free the result is negative and the play has no owner
  // entry.
  int channel = Mix_PlayChannel(-1, playable, repeats);
  plays_[number] = Play{SDL_GetTicks64(), offset, length};
  if (channel < 0 || channel >= static_cast<int>(owners_.size())) return number;
  Mix_Volume(channel, mixerVolume(volume));
  owners_[static_cast<std::size_t>(channel)] = number;
  return number;
}

std::uint64_t MixerSound::playStreamed(const std::filesystem::path& file, std::uint64_t number, int loops,
                                       double volume, double startMs) {
  // The old stream ends before the new file is loaded, so a file that fails to load leaves no
  // music playing.
  endStream();
  auto stream = std::make_unique<Stream>();
  stream->number = number;
  stream->music.reset(Mix_LoadMUS(file.c_str()));
  if (!stream->music) {
    log("sound {} cannot be played: {}", file.stem().string(), Mix_GetError());
    return number;
  }
  double length = Mix_MusicDuration(stream->music.get());
  // The music calls work in seconds while the start comes in milliseconds, hence the division.
  double offsetS = length > 0 ? std::fmod(std::max(0.0, startMs) / 1000, length) : 0;
  // The stream counts every play, the first included; like a chunk's, the later ones start from the top.
  constexpr int noFade = 0;
  Mix_VolumeMusic(mixerVolume(volume));
  // Used with no fade because it accepts a start position. Until it succeeds the music belongs to
  // the local `stream`, so a failure frees it and stream_ stays empty.
  if (Mix_FadeInMusicPos(stream->music.get(), std::max(loops, 1), noFade, offsetS) != 0) {
    log("sound {} cannot be played: {}", file.stem().string(), Mix_GetError());
    return number;
  }
  stream_ = std::move(stream);
  return number;
}

bool MixerSound::streaming(std::uint64_t channel) const {
  return channel != 0 && stream_ && stream_->number == channel;
}

void MixerSound::endStream() {
  if (!stream_) return;
  Mix_HaltMusic();
  stream_.reset();
}

// Finds the channel a play still holds. Once a later play has taken the channel the old number is
// no longer found, so stopping or changing a finished sound cannot touch its successor.
std::optional<int> MixerSound::mixerChannel(std::uint64_t channel) const {
  if (channel == 0) return std::nullopt;
  auto found = std::find(owners_.begin(), owners_.end(), channel);
  if (found == owners_.end()) return std::nullopt;
  return static_cast<int>(found - owners_.begin());
}

void MixerSound::stop(std::uint64_t channel) {
  if (streaming(channel)) endStream();
  if (auto mixer = mixerChannel(channel)) {
    Mix_HaltChannel(*mixer);
    // Clearing the owner makes the stopped number unknown at once, even before the channel is
    // reused.
    owners_[static_cast<std::size_t>(*mixer)] = 0;
  }
}

void MixerSound::setVolume(std::uint64_t channel, double volume) {
  if (streaming(channel)) Mix_VolumeMusic(mixerVolume(volume));
  if (auto mixer = mixerChannel(channel)) Mix_Volume(*mixer, mixerVolume(volume));
}

double MixerSound::position(std::uint64_t channel) {
  if (streaming(channel)) return std::max(0.0, Mix_GetMusicPosition(stream_->music.get()) * 1000);
  auto found = plays_.find(channel);
  if (found == plays_.end()) return 0;
  const Play& play = found->second;
  // Effects are timed by the clock from their start: an offset of 500 ms plus 700 ms elapsed in a
  // 1000 ms sound gives 200 ms, as loops wrap round.
  double at = play.offsetMs + static_cast<double>(SDL_GetTicks64() - play.startedMs);
  return play.lengthMs > 0 ? std::fmod(at, play.lengthMs) : 0;
}

bool MixerSound::playing(std::uint64_t channel) {
  if (streaming(channel)) return Mix_PlayingMusic() != 0;
  auto mixer = mixerChannel(channel);
  // A finished effect keeps its owner entry until the channel is reused, so the mixer is asked as
  // well.
  return mixer && Mix_Playing(*mixer) != 0;
}

}  // namespace desktop
