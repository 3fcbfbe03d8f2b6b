/*
 * Maps the stage onto the screen's pixels. The setters only store a value and invalidate; the
 * matrix is worked out from the stored values on each call.
 */
#include "runtime/stage.hpp"

#include <algorithm>

namespace rt {

Stage::Stage() {
  setName("stage");
}

void Stage::setScreenSize(int widthPx, int heightPx) {
  // At least 1 pixel, so the ratio stays above 0 and screenMatrix can be inverted.
  screenW_ = std::max(1, widthPx);
  screenH_ = std::max(1, heightPx);
  invalidate();
}

void Stage::setScaleMode(std::string mode) {
  scaleMode_ = std::move(mode);
  invalidate();
}

void Stage::setAlign(std::string align) {
  align_ = std::move(align);
  invalidate();
}

double Stage::stageWidth() const {
  return scaleMode_ == "noScale" ? screenW_ : baseWidth;
}
double Stage::stageHeight() const {
  return scaleMode_ == "noScale" ? screenH_ : baseHeight;
}

double Stage::ratio() const {
  if (scaleMode_ == "noScale") return 1;
  return std::min(screenW_ / baseWidth, screenH_ / baseHeight);
}

Matrix Stage::screenMatrix() const {
  double r = ratio();
  if (scaleMode_ == "noScale" || align_ == "TL") return Matrix::scaling(r, r);
  // Centres the stage: 400 units at a ratio of 2 on a 1000 pixel wide screen give dx = (1000 -
  // 800) / 2 = 100.
  double dx = (screenW_ - stageWidth() * r) / 2, dy = (screenH_ - stageHeight() * r) / 2;
  return {r, 0, 0, r, dx, dy};
}

Rect Stage::visibleArea() const {
  return screenMatrix().inverted().apply(Rect{0, 0, double(screenW_), double(screenH_)});
}

}  // namespace rt
