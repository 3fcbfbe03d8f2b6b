// Painted make-up: a swatch brings out the category's tool and loads the swatch's picture as the brush;
// dragging the tool paints into the category's holder on the character's face, and each release keeps
// the painting in the character's choices for the rest of the run.

#include <algorithm>
#include <string>

#include "game/com/data/repository.hpp"
#include "game/com/pers/create_pers.hpp"
#include "game/com/screens/dressup_screen.hpp"
#include "game/com/utils/subscribe.hpp"
#include "game/com/utils/symbol_picture.hpp"
#include "runtime/runtime.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr double zoomSeconds = 1;
constexpr double zoomScale = 1.3;
constexpr rt::Point zoomedAt{-606, 325};
constexpr rt::Point toolHome{424, 1030};  // on its stand
constexpr double toolPeak = 1.1;
// A picked swatch swells by a tenth of its size in the strip, whatever size the art draws it at.
constexpr double swatchPeak = 1.1;
constexpr double brushThickness = 20;
constexpr std::string_view tipName = "hitZone";

bool paintedCategory(std::string_view bareKey) {
  const auto& painted = Repository::COLORING_ELEMENTS;
  return std::find(painted.begin(), painted.end(), bareKey) != painted.end();
}

}  // namespace

// The face comes close for painting, and goes back for everything else.
void dressupScreen::zoomFor(const std::string& bareKey) {
  if (paintedCategory(bareKey)) {
    rt::tween::to(*pers_, zoomSeconds, {.x = zoomedAt.x, .y = zoomedAt.y, .scale = zoomScale});
  } else {
    rt::tween::to(*pers_, zoomSeconds, {.x = homeX_, .y = homeY_, .scale = 1.0});
  }
}

rt::Clip* dressupScreen::holderOf(std::string_view paintedKey) const {
  return pers_ ? paintHolder(*pers_, paintedKey) : nullptr;
}

void dressupScreen::pickPaint(rt::Clip& swatch) {
  stopSwatch();
  pulsingSwatch_ = &swatch;
  pulse(swatch, itemScale_, itemScale_ * swatchPeak);
  if (!tool_) bringOutTool();
  paintedKey_ = currentCategory;
  if (rt::Clip* painting = holderOf(paintedKey_)) {
    painting->setVisible(true);
    clipHolder(*painting);
    loadBrush(*painting, swatch.symbolName());
  }
  arm(true);
}

void dressupScreen::stopSwatch() {
  if (!pulsingSwatch_) return;
  rt::tween::killTweensOf(*pulsingSwatch_);
  pulsingSwatch_->setScale(itemScale_);
  pulsingSwatch_ = nullptr;
}

// The tool lies under the menu and under the child just below it.
void dressupScreen::bringOutTool() {
  piece("suport").setVisible(true);
  tool_ = rt::Runtime::current().library().create(currentCategoryKey_);
  tool_->setPosition(toolHome.x, toolHome.y);
  addChildAt(tool_, std::max(0, getChildIndex(piece("menuBtn")) - 1));
  pulse(*tool_, 1, toolPeak);
}

// The brush paints the swatch's own picture, laid from the holder's origin; beyond the picture its edge
// colours carry on.
void dressupScreen::loadBrush(rt::Clip& painting, const std::string& swatchSymbol) {
  painting.graphics().lineStyle(brushThickness);
  painting.graphics().lineBitmapStyle(symbolPicture(swatchSymbol), {}, false, true);
}

void dressupScreen::arm(bool on) {
  rt::Stage* stage = Repository::STAGE_REF;
  if (!stage) return;
  subscribe(*stage, rt::events::press, rt::Listener(this, &dressupScreen::onStagePress), on);
  subscribe(*stage, rt::events::release, rt::Listener(this, &dressupScreen::onStageRelease), on);
}

// A press anywhere makes the tool wait for the finger to come over it.
void dressupScreen::onStagePress(rt::Event& /*event*/) {
  if (!tool_) return;
  waitingForMove_ = true;
  tool_->addEventListener(rt::events::move, rt::Listener(this, &dressupScreen::onToolMove));
}

// The stroke starts where the brush is: the pen goes there without drawing, so no line joins it to the
// stroke before.
void dressupScreen::onToolMove(rt::Event& /*event*/) {
  if (!waitingForMove_ || !tool_) return;
  waitingForMove_ = false;
  tool_->removeEventListener(rt::events::move, rt::Listener(this, &dressupScreen::onToolMove));
  tick();
  addEventListener(rt::events::enterFrame, rt::Listener(this, &dressupScreen::follow));
  rt::tween::killTweensOf(*tool_);
  placeToolAtFinger();
  rt::Point tip = brushTip();
  if (rt::Clip* painting = holderOf(paintedKey_)) painting->graphics().moveTo(tip.x, tip.y);
}

void dressupScreen::follow(rt::Event& /*event*/) {
  if (!tool_) return stopFollowing();
  rt::tween::killTweensOf(*tool_);  // the pulse ends for good
  placeToolAtFinger();
  rt::Point tip = brushTip();
  if (rt::Clip* painting = holderOf(paintedKey_)) painting->graphics().lineTo(tip.x, tip.y);
}

void dressupScreen::placeToolAtFinger() {
  rt::Point finger = globalToLocal(Repository::STAGE_REF->pointer());
  tool_->setPosition(finger.x, finger.y);
}

// The tool's tip in the holder's coordinates.
rt::Point dressupScreen::brushTip() const {
  const rt::DisplayObject* tip = tool_->getChildByName(tipName);
  rt::Point onStage = (tip ? *tip : *tool_).localToGlobal({0, 0});
  rt::Clip* painting = holderOf(paintedKey_);
  return painting ? painting->globalToLocal(onStage) : onStage;
}

void dressupScreen::stopFollowing() {
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &dressupScreen::follow));
}

// Every release keeps what the holder shows, so the choices always match the face.
void dressupScreen::onStageRelease(rt::Event& /*event*/) {
  stopFollowing();
  if (tool_) tool_->setPosition(toolHome.x, toolHome.y);
  if (rt::Clip* painting = holderOf(paintedKey_))
    choices().painted.insert_or_assign(paintedKey_, painting->graphics().readGraphicsData());
}

void dressupScreen::removeTool() {
  piece("suport").setVisible(false);
  if (!tool_) return;
  rt::tween::killTweensOf(*tool_);
  tool_->removeFromParent();
  tool_.reset();
  waitingForMove_ = false;
}

}  // namespace brisella
