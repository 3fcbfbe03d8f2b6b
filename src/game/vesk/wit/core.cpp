/*
 * Sizes a root clip in two stages. Arrival on the stage triggers init, which takes the full-screen
 * size and derives the ratios; correctStageScaleMode may then enlarge that size, shift the root
 * and derive the ratios again. Both paths end in computeRatios, which calls onRescale, so that
 * callback can run more than once.
 */
#include "game/vesk/wit/core.hpp"

#include <execinfo.h>

#include <algorithm>
#include <cstdlib>

#include "game/vesk/force/pillar_clip.hpp"
#include "game/vesk/wit/animations/animator.hpp"
#include "runtime/log.hpp"
#include "runtime/stage.hpp"

namespace vesk {

Core::Core(int width, int height, rt::Action onInit)
    : onRescale(std::move(onInit)), initWidth_(width), initHeight_(height) {
  Animator::summon();
  addEventListener(rt::events::addedToStage, rt::Listener(this, &Core::arrived));
}

void Core::arrived(rt::Event&) {
  // Unsubscribed first, so leaving the stage and coming back does not run init again and overwrite
  // corrected sizes.
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &Core::arrived));
  init(initWidth_, initHeight_);
}

void Core::init(int baseWidth, int baseHeight) {
  baseGameWidth = baseWidth;
  baseGameHeight = baseHeight;
  rt::Stage* on = stage();
  // init is public and can run without a stage; the sizes are then 0, which makes both ratios 0
  // and the inverse infinite for a positive base size.
  gameWidth = on ? on->fullScreenWidth() : 0;
  gameHeight = on ? on->fullScreenHeight() : 0;
  zeroPoint = {0, 0};
  // onRescale runs inside this call, while isInitiated is still false on the first init.
  computeRatios();
  isInitiated = true;
  rt::log("######## Vesk Core Initialised {} #######", version);
  rt::log("## RatioX:{}   RationY:{}", ratioX, ratioY);
  rt::log("## Base width:{}   Base height:{}", baseGameWidth, baseGameHeight);
  rt::log("## Game width:{}   Game height:{}", gameWidth, gameHeight);
}

// A 1920x1080 area over a 960x640 base gives 2 and 1.6875; the smaller one is the uniform ratio,
// at which the whole base fits on both axes. The casts prevent integer division.
void Core::computeRatios() {
  ratioX = static_cast<double>(gameWidth) / baseGameWidth;
  ratioY = static_cast<double>(gameHeight) / baseGameHeight;
  minRatio = std::min(ratioX, ratioY);
  inverse_minRatio = 1 / minRatio;
  if (onRescale) onRescale();
}

void Core::correctStageScaleMode() {
  rt::Stage* on = stage();
  if (!on) return;
  // Without scaling the measured size already holds, so the ratios are just derived again and
  // onRescale is told.
  if (on->scaleMode() == "noScale") {
    computeRatios();
    return;
  }
  if (on->scaleMode() != "showAll") return;
  rt::log("### Scale mode SHOW ALL. Correcting ratios");
  // In this mode the stage keeps its authored size; the device area is measured in stage units.
  double sw = on->stageWidth(), sh = on->stageHeight();
  // The larger quotient makes the area cover the stage on both axes. A 1000x600 stage on a
  // 2000x1000 device gives 0.5 and 0.6, so the area becomes 1200x600 stage units.
  double r = std::max(sw / gameWidth, sh / gameHeight);
  gameWidth = static_cast<int>(std::ceil(r * gameWidth));
  gameHeight = static_cast<int>(std::ceil(r * gameHeight));
  // Done before computeRatios, so that onRescale already sees the new position and zeroPoint.
  correctAlignment(sw, sh);
  rt::log("{} <wh> {} >> {} >> {}", gameWidth, gameHeight, baseGameWidth, baseGameHeight);
  computeRatios();
  rt::log("##New: RatioX:{}   RationY:{}", ratioX, ratioY);
}

// Moves the root back by half the excess on each axis and keeps the opposite offset in zeroPoint.
// An area of 1200x600 over a 1000x600 stage puts the root at (-100, 0) and zeroPoint at (100, 0).
void Core::correctAlignment(double sw, double sh) {
  rt::Stage* on = stage();
  if (!on || !on->align().empty()) return;  // only a centred stage moves the root
  double dx = gameWidth - sw, dy = gameHeight - sh;
  setPosition(-dx / 2, -dy / 2);
  zeroPoint = {dx / 2, dy / 2};
  rt::log(
      "### Align is undefined. Correcting pillar coordonates (outside pillar items will not be affected). "
      "Zero "
      "Point:(x={}, y={})",
      zeroPoint.x, zeroPoint.y);
}

void Core::invalidate() {
  fireEvent(EVENT_RENDER);
}

std::string Core::printStackTrace() {
  constexpr int maxFrames = 32;
  void* frames[maxFrames];
  int count = backtrace(frames, maxFrames);
  std::string text;
  // A null result means the symbols could not be allocated; the text then stays empty.
  if (char** names = backtrace_symbols(frames, count)) {
    for (int i = 0; i < count; ++i) text += std::string("\tat ") + names[i] + "\n";
    std::free(names);  // NOLINT: backtrace_symbols hands over one malloc'd block
  }
  rt::log("----- STRACK TRACE >{}", text);
  return text;
}

Pillar::Pillar(int width, int height, rt::Action onInitFinished)
    : Core(width, height, std::move(onInitFinished)) {
  coreclip = [](Core&) { return rt::make<CoreClip>(); };
  baseclip = [](Core& root) -> std::shared_ptr<CoreClip> { return rt::make<PillarClip>(root); };
}

}  // namespace vesk
