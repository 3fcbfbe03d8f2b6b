// The photo studio's hands-on part: dragging the fairies and the stickers, two-finger zoom and turn,
// the sticker strip, the bin and clearing every sticker.

#include <cmath>

#include "game/com/data/repository.hpp"
#include "game/com/screens/photo_screen.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/tapped_button.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

// A press and click on the strip count as a tap only this close along x; more is a drag of the strip.
constexpr double stripTapTolerance = 10;
// Both ends of the allowed scales count; a product of factors lands a hair off them.
constexpr double scaleSlack = 1e-9;

// The child of `parent` that holds the object an event went to, or null.
rt::DisplayObject* childHolding(const rt::Event& event, const rt::Container& parent) {
  auto* at = dynamic_cast<rt::DisplayObject*>(event.target());
  while (at && at->parent() != &parent) at = at->parent();
  return at;
}

}  // namespace

rt::Point photoScreen::pointerInHolder() const {
  return holder().globalToLocal(Repository::STAGE_REF->pointer());
}

bool photoScreen::overBin() const {
  return piece("recicle").require<rt::Clip>("hitZone").hitTestPoint(Repository::STAGE_REF->pointer(), true);
}

bool photoScreen::onBorder() const {
  return piece("border").hitTestPoint(Repository::STAGE_REF->pointer(), true);
}

// A press on a fairy picks her up unless a sticker lies over her there: the press goes to what is on top.
void photoScreen::onHolderPress(rt::Event& event) {
  if (dragged_.lock()) return;
  rt::DisplayObject* child = childHolding(event, holder());
  if (!child) return;
  startDrag(*child, isPers(*child));
}

void photoScreen::startDrag(rt::DisplayObject& what, bool isFairy) {
  if (isFairy) rt::tween::killTweensOf(what);  // her bobbing stops where she is
  holder().addChild(what);                     // above everything else in the picture
  rt::Point finger = pointerInHolder();
  dragOffset_ = {what.x() - finger.x, what.y() - finger.y};
  dragged_ = what.self();
  draggingPers_ = isFairy;
  addEventListener(rt::events::enterFrame, rt::Listener(this, &photoScreen::onDragFrame));
  Repository::STAGE_REF->addEventListener(rt::events::release,
                                          rt::Listener(this, &photoScreen::onDragRelease));
}

void photoScreen::follow() {
  auto what = dragged_.lock();
  if (!what) return;
  rt::Point finger = pointerInHolder();
  what->setPosition(std::trunc(finger.x + dragOffset_.x), std::trunc(finger.y + dragOffset_.y));
}

// Once a frame, from where the finger is now; the frame of the picture ends a drag that reaches it.
void photoScreen::onDragFrame(rt::Event& /*event*/) {
  follow();
  if (!draggingPers_) {
    bool over = overBin();
    if (over != lidOpen_) setLid(over);
  }
  if (onBorder()) endDrag(true);
}

// A release brings the dragged thing to where the finger left it, even between two frames.
void photoScreen::onDragRelease(rt::Event& /*event*/) {
  follow();
  endDrag(true);
}

void photoScreen::endDrag(bool binnable) {
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &photoScreen::onDragFrame));
  if (Repository::STAGE_REF)
    Repository::STAGE_REF->removeEventListener(rt::events::release,
                                               rt::Listener(this, &photoScreen::onDragRelease));
  auto what = dragged_.lock();
  dragged_.reset();
  if (!what) return;
  if (draggingPers_) {  // a fairy is too tall to be lost under the banner
    bob(*what, what->y());
    return;
  }
  IgniterStatics::keepClearOfBanner(*what);
  if (binnable && overBin()) {
    FxSound::PlaySound("gunoiSound", 1);
    what->removeFromParent();
  }
  if (lidOpen_) setLid(false);
}

void photoScreen::setLid(bool open) {
  lidOpen_ = open;
  auto& lid = piece("recicle").require<rt::Clip>("topRecicle");
  lid.gotoAndStop(open ? 2 : 1);  // the lid tips up as it rises
  rt::tween::to(lid, lidSeconds, {.y = open ? lidOpenY : lidClosedY});
}

// Zoom and turn come from two fingers on a fairy (or the wheel on the desktop); stickers take none.
void photoScreen::onZoom(rt::Event& event) {
  auto* gesture = event.as<rt::GestureEvent>();
  auto* one = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
  if (!gesture || !one) return;
  double f = gesture->scale;
  double scale = one->scaleX() * f;
  // A step that would leave the range is dropped whole, so she never sticks beyond an end.
  if (scale < minScale - scaleSlack || scale > maxScale + scaleSlack) return;
  one->setScaleX(one->scaleX() * f);
  one->setScaleY(one->scaleY() * f);
}

void photoScreen::onRotate(rt::Event& event) {
  auto* gesture = event.as<rt::GestureEvent>();
  auto* one = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
  if (!gesture || !one) return;
  one->setRotation(one->rotation() + gesture->rotation);
}

void photoScreen::onStripPress(rt::Event& event) {
  if (auto* pointer = event.as<rt::PointerEvent>()) stripPressX_ = pointer->stageX();
}

// A tap on a sticker of the strip puts a new one of it in the middle of the picture, ready to drag.
void photoScreen::onStripTap(rt::Event& event) {
  auto* pointer = event.as<rt::PointerEvent>();
  if (!pointer || std::abs(pointer->stageX() - stripPressX_) > stripTapTolerance) return;
  FxSound::PlaySound("stickerSound", 1);
  rt::DisplayObject* tapped = childHolding(event, piece("stickerSlider"));
  const auto& library = rt::Runtime::current().library();
  if (!tapped || !library.has(tapped->name())) return;  // beside the stickers
  auto sticker = library.create(tapped->name());
  sticker->setName(tapped->name());
  sticker->setPosition(newStickerX, newStickerY);
  holder().addChild(sticker);
}

void photoScreen::onBinTap() {
  Repository::showBanner = false;
  clearPanelUp_ = true;
  auto& panel = piece("confirmPannel");
  panel.setVisible(true);
  raise(panel);  // over a saved-picture notice that may still show
  IgniterStatics::hideBanner();
  panel.addEventListener(rt::events::tap, rt::Listener(this, &photoScreen::onClearAnswer));
}

void photoScreen::onClearAnswer(rt::Event& event) {
  if (tappedButton(event, "noBtn")) {
    closeClearPanel();
  } else if (tappedButton(event, "yesBtn")) {
    closeClearPanel();
    removeAllStickers();
  }
}

void photoScreen::closeClearPanel() {
  Repository::showBanner = true;
  clearPanelUp_ = false;
  auto& panel = piece("confirmPannel");
  panel.setVisible(false);
  IgniterStatics::showBanner();
  panel.removeEventListener(rt::events::tap, rt::Listener(this, &photoScreen::onClearAnswer));
}

// Everything in the picture but the three fairies, hidden ones too.
void photoScreen::removeAllStickers() {
  auto* inPicture = child<rt::Container>("stickerHolder");
  if (!inPicture) return;
  for (int i = inPicture->numChildren() - 1; i >= 0; --i) {
    rt::DisplayObject* one = inPicture->getChildAt(i);
    if (!isPers(*one)) inPicture->removeChildAt(i);
  }
}

}  // namespace brisella
