/*
 * Plays sounds through the device's SoundOut and finds their end by polling. A play without an
 * output still returns a channel, with device number 0: it keeps its volume but neither polls nor
 * reaches the device.
 */
#include "runtime/sound.hpp"

#include <algorithm>

#include "runtime/error.hpp"
#include "runtime/runtime.hpp"

namespace rt {
namespace {

// Looked up on each call, so a channel that outlives the runtime gets null instead of a stale
// pointer.
SoundOut* output() {
  return Runtime::exists() ? &Runtime::current().device().sound() : nullptr;
}

}  // namespace

SoundChannel::SoundChannel(std::uint64_t deviceChannel, double volume)
    : channel_(deviceChannel), volume_(volume) {
  if (channel_ != 0 && Runtime::exists()) watch();
}

SoundChannel::~SoundChannel() {
  clearTimeout(poll_);
}

void SoundChannel::watch() {
  poll_ = setTimeout(*this, completionPollMs, [this] {
    // This timeout is spent, so its id is dropped before watch books the next. With polls 50 ms
    // apart, the end of a 120 ms sound is noticed at 150 ms at the earliest.
    poll_ = 0;
    if (playing()) return watch();
    dispatch(events::soundComplete);
  });
}

void SoundChannel::stop() {
  clearTimeout(poll_);
  poll_ = 0;
  if (channel_ == 0) return;
  if (SoundOut* out = output()) out->stop(channel_);
}

void SoundChannel::setVolume(double v) {
  volume_ = std::clamp(v, 0.0, 1.0);
  if (channel_ == 0) return;
  if (SoundOut* out = output()) out->setVolume(channel_, volume_);
}

bool SoundChannel::playing() const {
  SoundOut* out = output();
  return channel_ != 0 && out && out->playing(channel_);
}

Sound::Sound(std::string_view name) : name_(name) {
  if (!exists(name)) throw ArtError("the library has no sound " + name_);
}

bool Sound::exists(std::string_view name) {
  if (!Runtime::exists()) return false;
  Runtime& runtime = Runtime::current();
  return runtime.library().hasSound(name) || runtime.device().sound().has(name);
}

double SoundChannel::position() const {
  SoundOut* out = output();
  return channel_ != 0 && out ? out->position(channel_) : 0;
}

std::shared_ptr<SoundChannel> Sound::play(int loops, double volume, double startMs) const {
  volume = std::clamp(volume, 0.0, 1.0);
  SoundOut* out = output();
  // A loop count of 0 or less plays once, and a negative start plays from 0.
  std::uint64_t channel = out ? out->play(name_, std::max(1, loops), volume, std::max(0.0, startMs)) : 0;
  return rt::make<SoundChannel>(channel, volume);
}

}  // namespace rt
