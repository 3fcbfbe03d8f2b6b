#pragma once
// SoundObject: a queue of library sounds played one after another through a SoundManager, each once,
// used up as it plays. Every PillarClip carries one.

#include <deque>
#include <memory>
#include <string>

#include "runtime/object.hpp"
#include "runtime/sound.hpp"

namespace vesk {

class SoundManager;

class SoundObject : public rt::Object {
 public:
  std::deque<std::shared_ptr<rt::Sound>> soundList;
  SoundManager* soundManager = nullptr;

  void addSound(const std::string& soundClass);
  void play(SoundManager& manager);
  void playNext();
  void clear();
  void clearAndAdd(const std::string& soundClass);
  void rebirth(SoundManager& manager, const std::string& soundClass);

 private:
  std::weak_ptr<const void> managerLife_;
};

}  // namespace vesk
