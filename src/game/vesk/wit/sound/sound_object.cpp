/*
 * Plays a queue by taking the front sound off the list, filing its channel with the manager under
 * the queue's own address, and moving on when that channel completes.
 */
#include "game/vesk/wit/sound/sound_object.hpp"

#include "game/vesk/wit/sound/sound_manager.hpp"

namespace vesk {

void SoundObject::addSound(const std::string& soundClass) {
  soundList.push_back(std::make_shared<rt::Sound>(soundClass));
}

void SoundObject::play(SoundManager& manager) {
  soundManager = &manager;
  managerLife_ = manager.life();
  playNext();
}

void SoundObject::playNext() {
  // The manager is held by a raw pointer, so its life token is checked before the pointer is used;
  // a completion that arrives after the manager is gone ends here.
  if (soundList.empty() || !soundManager || managerLife_.expired()) return;
  std::shared_ptr<rt::Sound> next = soundList.front();
  soundList.pop_front();
  auto channel = next->play(1, soundManager->volume());
  soundManager->store(this, channel);
  if (channel) {
    channel->addEventListener(rt::events::soundComplete,
                              rt::Listener(*this, [this](rt::Event&) { playNext(); }));
  }
}

void SoundObject::clear() {
  // Stopping by the queue's address reaches the sound that is playing, which has already left the
  // list.
  if (soundManager && !managerLife_.expired()) soundManager->stop(this);
  soundList.clear();
}

void SoundObject::clearAndAdd(const std::string& soundClass) {
  clear();
  addSound(soundClass);
}

void SoundObject::rebirth(SoundManager& manager, const std::string& soundClass) {
  clearAndAdd(soundClass);
  play(manager);
}

}  // namespace vesk
