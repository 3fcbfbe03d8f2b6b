#pragma once
// The root of the display tree: the 720 x 1280 base stage, shown uniformly scaled to fit the device
// screen and centred. Pointer, key and life events reach it last (or only it).

#include <string>

#include "runtime/display.hpp"

namespace rt {

class Stage : public Container {
 public:
  static constexpr double baseWidth = 720;
  static constexpr double baseHeight = 1280;

  Stage();

  // The authored size when showing all, the screen's pixels without scaling.
  double stageWidth() const;
  double stageHeight() const;

  // The device screen in pixels, and how the stage sits on it.
  int fullScreenWidth() const { return screenW_; }
  int fullScreenHeight() const { return screenH_; }
  void setScreenSize(int widthPx, int heightPx);
  double ratio() const;         // pixels per stage unit
  Matrix screenMatrix() const;  // stage units to screen pixels
  // The part of the stage's plane that the device screen shows, in stage units: on a screen of another
  // shape than the stage it reaches past the stage's edges.
  Rect visibleArea() const;

  // Frames per second; 0 stops ticks (timers still run).
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps) { frameRate_ = fps; }
  // "low", "medium", "high", "best": how finely pictures are smoothed; edges stay anti-aliased.
  const std::string& quality() const { return quality_; }
  void setQuality(std::string q) { quality_ = std::move(q); }

  // How the stage is fitted to the screen: "showAll" (uniformly, whole, centred by default) or
  // "noScale" (stage units are screen pixels). Alignment "" centres the stage; "TL" pins its top left.
  const std::string& scaleMode() const { return scaleMode_; }
  void setScaleMode(std::string mode);
  const std::string& align() const { return align_; }
  void setAlign(std::string align);

  // Where the pointer last was, in stage units.
  Point pointer() const { return pointer_; }
  void setPointer(Point p) { pointer_ = p; }

 private:
  int screenW_ = 720, screenH_ = 1280;
  double frameRate_ = 24;
  std::string quality_ = "high";
  std::string scaleMode_ = "showAll";
  std::string align_;
  Point pointer_;
};

}  // namespace rt
