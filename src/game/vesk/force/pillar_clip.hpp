#pragma once
// PillarClip: a framework clip that remembers its base place, size and scale when it first reaches the
// display, and on each render event of its root places itself at the base place times the root's axis
// ratios and scales itself by the uniform ratio (or per axis). Background covers the device area.

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "game/vesk/force/gist/core_clip.hpp"
#include "game/vesk/wit/core.hpp"
#include "game/vesk/wit/sound/sound_object.hpp"

namespace vesk {

class PillarClip : public CoreClip {
 public:
  static constexpr const char* EVENT_RESIZE = "event_resize";

  explicit PillarClip(Core& root);

  bool constantProportions = true;
  bool resizeOnce = false;
  std::shared_ptr<SoundObject> sounds;
  double baseX = std::numeric_limits<double>::quiet_NaN();
  double baseY = std::numeric_limits<double>::quiet_NaN();
  double baseWidth = std::numeric_limits<double>::quiet_NaN();
  double baseHeight = std::numeric_limits<double>::quiet_NaN();
  double baseScaleX = 1, baseScaleY = 1;

  // The root when it is a Pillar; null otherwise or once it has gone.
  Pillar* pillar() const { return pillarLife_.expired() ? nullptr : pillar_; }

  void draw();
  void engrave();
  void clearBaseScaling() { baseScaleX = baseScaleY = 1; }
  bool resizeable() const { return resizeable_; }
  void setResizeable(bool value);
  void registerAndRefresh();
  void playSound(const std::string& sound);
  void stackSound(const std::string& sound);

 protected:
  virtual void translate();
  virtual void resize();
  virtual void onRedraw() {}

 private:
  void onRender(rt::Event& event);
  void arrived(rt::Event& event);

  Pillar* pillar_ = nullptr;
  std::weak_ptr<const void> pillarLife_;
  bool resizeable_ = true;
  bool drawnOnce_ = false;
};

// The value of Background's "event_resize".
struct Ratios {
  double ratioX;
  double ratioY;
};

class Background : public PillarClip {
 public:
  explicit Background(Core& root) : PillarClip(root) {}

 protected:
  void resize() override;
};

}  // namespace vesk
