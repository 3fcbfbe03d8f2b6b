#pragma once
// GameScreen: a framework screen whose content lives in a clip centred on the manager's root, so that
// the root's ratios scale it about the centre of the device area. Content uses base coordinates.

#include <memory>

#include "game/vesk/force/pillar_clip.hpp"
#include "game/vesk/wit/screen/core_screen.hpp"

namespace vesk {

class GameScreen : public CoreScreen {
 public:
  explicit GameScreen(BaseScreenManager& manager);

  std::shared_ptr<CoreClip> container;
  PillarClip& avatar() const { return *avatar_; }

  void create(BaseScreenManager& manager, int index = 0) override;
  void destroy() override;

 private:
  std::shared_ptr<PillarClip> avatar_;
};

}  // namespace vesk
