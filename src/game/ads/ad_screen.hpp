#pragma once
// AdScreen: how the stage sits on the device screen, as the ad pictures need it. `ratio` is device
// pixels per stage unit; `wr` and `hr` are the visible area in stage units, one of them the stage's own
// side and the other at least the stage's other side, with the stage centred in it.

#include "runtime/geometry.hpp"

namespace rt {
class DisplayObject;
}

namespace brisella {

struct AdScreen {
  double fullWidth = 0, fullHeight = 0;    // device pixels
  double stageWidth = 0, stageHeight = 0;  // stage units
  double ratio = 1, wr = 0, hr = 0;
  bool arrangeByWidth = false;  // wider than the stage's shape: margins left and right
  bool showAll = true;          // the stage is shown whole and centred

  static AdScreen of(double fullWidth, double fullHeight, double stageWidth, double stageHeight,
                     bool showAll);
  // The visible area in stage units.
  rt::Rect visible() const;
  bool landscape() const { return stageWidth > stageHeight; }
};

// Makes a backdrop cover the visible area: one drawn full-bleed stays as it is, a smaller one is
// enlarged uniformly about the area's centre.
void coverVisibleArea(rt::DisplayObject& backdrop, const AdScreen& screen);

}  // namespace brisella
