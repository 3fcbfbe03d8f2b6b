// The tiara game's hands: one follower drags an added piece while editing, or the whole tiara in the
// finished view, moved once a frame from where the finger last was; the bin opens its lid for a piece
// held over it and takes the piece dropped there. The bin's tap asks before it clears every piece.

#include <vector>

#include "game/com/screens/decoration_screen.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/subscribe.hpp"
#include "game/com/utils/tapped_button.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/tween.hpp"

namespace brisella {

void decorationScreen::setPiecesDraggable(bool draggable) {
  for (const auto& child : tiara().children()) {
    if (isPiece(*child))
      subscribe(*child, rt::events::press, rt::Listener(this, &decorationScreen::onPiecePress), draggable);
  }
}

void decorationScreen::setTiaraDraggable(bool draggable) {
  subscribe(tiara(), rt::events::press, rt::Listener(this, &decorationScreen::onTiaraPress), draggable);
}

// The finger in the screen's coordinates.
rt::Point decorationScreen::pointer() const {
  rt::Stage* on = stage();
  return on ? globalToLocal(on->pointer()) : rt::Point{};
}

void decorationScreen::onPiecePress(rt::Event& event) {
  if (auto* piece = dynamic_cast<rt::DisplayObject*>(event.currentTarget())) startFollowing(*piece);
}

void decorationScreen::onTiaraPress(rt::Event& /*event*/) {
  startFollowing(tiara());
}

// The object keeps its place in the stacking order; only one drag runs at a time.
void decorationScreen::startFollowing(rt::DisplayObject& object) {
  rt::Stage* on = stage();
  if (!on || !dragged_.expired()) return;
  dragged_ = object.self();
  rt::Point at = pointer();
  dragOffset_ = {object.x() - at.x, object.y() - at.y};
  dragStage_ = on->selfAs<rt::Stage>();
  on->addEventListener(rt::events::release, rt::Listener(this, &decorationScreen::onDragRelease));
  addEventListener(rt::events::enterFrame, rt::Listener(this, &decorationScreen::onDragFrame));
}

void decorationScreen::onDragFrame() {
  auto object = dragged_.lock();
  auto on = dragStage_.lock();
  if (!object || !on) return stopFollowing();
  rt::Point at = pointer();
  object->setPosition(at.x + dragOffset_.x, at.y + dragOffset_.y);
  rt::Point finger = on->pointer();
  if (part("border").hitTestPoint(finger, true)) return dropDragged();
  moveLid(object.get() != &tiara() && overBin(finger));
}

void decorationScreen::onDragRelease() {
  dropDragged();
}

// A piece let go over the bin goes for good; the tiara itself never does.
void decorationScreen::dropDragged() {
  auto object = dragged_.lock();
  auto on = dragStage_.lock();
  stopFollowing();
  if (!object || !on || object.get() == &tiara()) return;
  IgniterStatics::keepClearOfBanner(*object);
  if (!overBin(on->pointer())) return;
  FxSound::PlaySound("gunoiSound", 1);
  object->removeEventListener(rt::events::press, rt::Listener(this, &decorationScreen::onPiecePress));
  object->removeFromParent();
  moveLid(false);
}

void decorationScreen::stopFollowing() {
  if (auto on = dragStage_.lock())
    on->removeEventListener(rt::events::release, rt::Listener(this, &decorationScreen::onDragRelease));
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &decorationScreen::onDragFrame));
  dragStage_.reset();
  dragged_.reset();
}

bool decorationScreen::overBin(rt::Point stagePoint) const {
  auto& bin = part("recicleBtn");
  return bin.shown() && bin.require<rt::DisplayObject>("hitZone").hitTestPoint(stagePoint, true);
}

// The lid moves only when it changes between open and closed.
void decorationScreen::moveLid(bool open) {
  if (open == lidOpen_) return;
  lidOpen_ = open;
  rt::tween::to(part("recicleBtn").require<rt::Clip>("topRecicle"), lidSeconds,
                {.y = open ? lidOpenY : lidClosedY});
}

void decorationScreen::removeAllStickers() {
  auto& panel = part("confirmPannel");
  panel.setVisible(true);
  // Over a saved-picture notice that may still show, which would hide its answers; under the curtain.
  addChild(panel);
  addChild(part("transitionAnim"));
  panel.addEventListener(rt::events::tap, rt::Listener(this, &decorationScreen::onConfirmTap));
}

void decorationScreen::onConfirmTap(rt::Event& event) {
  bool yes = tappedButton(event, "yesBtn");
  if (!yes && !tappedButton(event, "noBtn")) return;
  closeConfirm();
  if (!yes) return;
  auto& crown = tiara();
  std::vector<rt::DisplayPtr> pieces;
  for (const auto& child : crown.children()) {
    if (isPiece(*child)) pieces.push_back(child);
  }
  for (const auto& piece : pieces) {
    piece->removeEventListener(rt::events::press, rt::Listener(this, &decorationScreen::onPiecePress));
    crown.removeChild(*piece);
  }
}

void decorationScreen::closeConfirm() {
  auto& panel = part("confirmPannel");
  panel.setVisible(false);
  panel.removeEventListener(rt::events::tap, rt::Listener(this, &decorationScreen::onConfirmTap));
}

}  // namespace brisella
