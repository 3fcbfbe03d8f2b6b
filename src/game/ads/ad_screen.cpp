/*
 * Works out which part of the stage's coordinate space the device shows, and stretches backdrops
 * over it. The smaller of the two side ratios is used, so the whole stage fits and the spare room
 * falls on one axis.
 */
#include "game/ads/ad_screen.hpp"

#include <algorithm>

#include "runtime/display.hpp"

namespace brisella {

AdScreen AdScreen::of(double fullWidth, double fullHeight, double stageWidth, double stageHeight,
                      bool showAll) {
  AdScreen screen{fullWidth, fullHeight, stageWidth, stageHeight};
  screen.showAll = showAll;
  // With a side missing the ratio stays 1 and the visible area empty, which avoids dividing by
  // zero.
  if (stageWidth <= 0 || stageHeight <= 0 || fullWidth <= 0 || fullHeight <= 0) return screen;
  // A 1200x2000 screen and a 600x800 stage give min(2, 2.5) = 2, so 600x1000 units are visible,
  // starting at y -100.
  screen.ratio = std::min(fullWidth / stageWidth, fullHeight / stageHeight);
  screen.wr = fullWidth / screen.ratio;
  screen.hr = fullHeight / screen.ratio;
  screen.arrangeByWidth = fullWidth / stageWidth > fullHeight / stageHeight;
  return screen;
}

rt::Rect AdScreen::visible() const {
  return {(stageWidth - wr) / 2, (stageHeight - hr) / 2, wr, hr};
}

void coverVisibleArea(rt::DisplayObject& backdrop, const AdScreen& screen) {
  rt::Rect area = screen.visible();
  rt::Rect drawn = backdrop.getBounds(backdrop.parent());
  if (drawn.width <= 0 || drawn.height <= 0) return;
  bool covers = drawn.x <= area.x && drawn.y <= area.y && drawn.right() >= area.right() &&
                drawn.bottom() >= area.bottom();
  if (covers) return;  // drawn full-bleed already: left as the art has it
  // Enlarged uniformly about the area's centre until it reaches every edge.
  double grow = std::max(area.width / drawn.width, area.height / drawn.height);
  backdrop.setScaleX(backdrop.scaleX() * grow);
  backdrop.setScaleY(backdrop.scaleY() * grow);
  // Measured again because scaling works from the object's own origin, which need not be its
  // centre; the difference between the centres is then the shift.
  rt::Rect scaled = backdrop.getBounds(backdrop.parent());
  backdrop.setPosition(backdrop.x() + (area.x + area.width / 2) - (scaled.x + scaled.width / 2),
                       backdrop.y() + (area.y + area.height / 2) - (scaled.y + scaled.height / 2));
}
}  // namespace brisella
