#include "game/ads/ad_screen.hpp"

#include <algorithm>

#include "runtime/display.hpp"

namespace brisella {

AdScreen AdScreen::of(double fullWidth, double fullHeight, double stageWidth, double stageHeight,
                      bool showAll) {
  AdScreen screen{fullWidth, fullHeight, stageWidth, stageHeight};
  screen.showAll = showAll;
  if (stageWidth <= 0 || stageHeight <= 0 || fullWidth <= 0 || fullHeight <= 0) return screen;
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
  // Scaled about its own origin, so the drawn bounds move with the scale; place them afterwards.
  backdrop.setWidth(area.width);
  backdrop.setHeight(area.height);
  rt::Rect scaled = backdrop.getBounds(backdrop.parent());
  backdrop.setPosition(backdrop.x() + area.x - scaled.x, backdrop.y() + area.y - scaled.y);
}

}  // namespace brisella
