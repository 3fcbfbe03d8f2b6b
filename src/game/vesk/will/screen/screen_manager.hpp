#pragma once
// ScreenManager: the screen manager of a Structure. Its event clip lies on the structure's root and holds
// the screen container with, above it, the container for content over every screen; the manager's
// events travel on that clip as SpecialEvents carrying a list.

#include <memory>

#include "game/vesk/wit/screen/base_screen_manager.hpp"
#include "runtime/display.hpp"

namespace vesk {

class Structure;
class Pillar;

class ScreenManager : public BaseScreenManager {
 public:
  explicit ScreenManager(Structure& structure);

  Structure& structure;
  Core* pillar;

  Core* getRoot() override { return pillar; }
  void addClip(rt::DisplayObject& clip);
  void addClipAt(rt::DisplayObject& clip, int index);
  CoreClip& avatar() const { return *avatar_; }
  // Refused: the event clip stays, and a line says so.
  void setAvatar(const CoreClip& other);

  void addEventListener(std::string_view type, rt::Listener function) override;
  void removeEventListener(std::string_view type, const rt::Listener& function) override;
  void dispatchEvent(std::string_view type, std::optional<Parameters> parameters = std::nullopt) override;

 protected:
  void createContainers() override;
  void refreshClips() override;

 private:
  std::shared_ptr<CoreClip> avatar_;
};

}  // namespace vesk
