#pragma once
// Core: the root clip of a framework display laid out from a base size. On its first arrival on the
// display it measures the device area in its own units and derives the axis ratios and the uniform
// ratio; its render event "event_invalidate" makes every registered PillarClip lay itself out again.

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "game/vesk/force/gist/core_clip.hpp"

namespace vesk {

class Core;

// How a display's own clips are made on it: plain framework clips and pillar clips.
using ClipMaker = std::function<std::shared_ptr<CoreClip>(Core& root)>;

class Core : public CoreClip {
 public:
  static constexpr const char* EVENT_RENDER = "event_invalidate";

  Core(int width, int height, rt::Action onInit = {});

  rt::Action onRescale;
  int baseGameWidth = 0, baseGameHeight = 0;
  int gameWidth = 0, gameHeight = 0;
  bool isInitiated = false;
  double ratioX = std::numeric_limits<double>::quiet_NaN();
  double ratioY = std::numeric_limits<double>::quiet_NaN();
  double minRatio = std::numeric_limits<double>::quiet_NaN();
  double inverse_minRatio = std::numeric_limits<double>::quiet_NaN();
  ClipMaker coreclip;
  ClipMaker baseclip;
  std::string version = "2.1";
  rt::Point zeroPoint;

  void init(int baseWidth, int baseHeight);
  // Fits the device area and the ratios to the stage's scale mode and alignment; call once on the display.
  void correctStageScaleMode();
  // Sends the render event: every registered PillarClip redraws.
  void invalidate();
  static std::string printStackTrace();

 private:
  void arrived(rt::Event& event);
  void computeRatios();
  void correctAlignment(double stageWidth, double stageHeight);
  int initWidth_, initHeight_;
};

// The Core that framework structures use: it makes CoreClips and PillarClips.
class Pillar : public Core {
 public:
  Pillar(int width, int height, rt::Action onInitFinished = {});
};

}  // namespace vesk
