#pragma once
// Structure: one framework display. It holds a scaled root (its only child), the screen manager that
// changes screens on it, a sound manager, and two slots for its owner: `extra` and `dataManager`.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/vesk/force/gist/core_clip.hpp"
#include "game/vesk/wit/core.hpp"
#include "game/vesk/wit/data/data_manager.hpp"
#include "game/vesk/wit/sound/sound_manager.hpp"

namespace vesk {

class ScreenManager;

class Structure : public CoreClip {
 public:
  using RootMaker = std::function<std::shared_ptr<Core>(int width, int height)>;

  // The root is a Pillar unless another maker is given.
  Structure(int width, int height, const RootMaker& makeRoot = {});
  ~Structure() override;

  std::shared_ptr<Core> pillar;
  std::unique_ptr<ScreenManager> screenManager;
  std::shared_ptr<SoundManager> soundManager;
  std::any extra;
  std::optional<DataManager> dataManager;

  std::shared_ptr<CoreClip> createGameClip();
  std::shared_ptr<CoreClip> createCoreClip();
  // A debug cross of two 50-unit lines, 2 units thick, at (x, y) in the parent.
  static void addCross(rt::Container& parent, double x, double y, std::uint32_t colour = 0xFF00FF);
};

}  // namespace vesk
