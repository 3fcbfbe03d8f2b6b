/*
 * Runs a modal window from construction to teardown. Popup::make constructs it and then calls
 * build(), which creates the content clip, buttons and overlay; init() puts it into a parent at
 * the centre of the root, and show() opens it. Pressing a button or the overlay leads to atOk() or
 * atCancel(), and both end in destroy(), whose tween finishes in destroyCompleting(). The opening
 * and closing tweens act on the content clip, not on the popup itself.
 */
#include "game/vesk/force/elements/popup.hpp"

#include <algorithm>

#include "game/vesk/wit/animations/animator.hpp"
#include "game/vesk/wit/screen/base_screen_manager.hpp"
#include "runtime/log.hpp"

namespace vesk {
namespace {

// Throws instead of returning null, and since the constructor calls it for its base class
// argument, a manager without a root stops a popup before it is built.
Core& rootOf(BaseScreenManager& manager) {
  Core* root = manager.getRoot();
  if (!root) throw std::logic_error("a popup needs a screen manager with a root");
  return *root;
}

constexpr double closingGrowth = 3;

}  // namespace

Popup::Popup(BaseScreenManager& m, bool overlayWanted)
    : PillarClip(rootOf(m)), hasOverlay(overlayWanted), manager(m) {
  // The popup keeps the position init() gives it and does not follow the root's render event; the
  // container inside does the scaling. It stays invisible until show().
  setResizeable(false);
  setVisible(false);
}

Core& Popup::root() const {
  return rootOf(manager);
}

// The generate hooks are virtual, and during Popup's constructor a call would not reach a
// subclass's override, so they run here. The container exists before the hooks do, and an override
// that leaves a button or the background null is accepted.
void Popup::build() {
  container = rt::make<PillarClip>(root());
  addChild(container);
  generateBackground();
  if (background) container->addChild(background);
  generateButtons();
  overlay = rt::make<Overlay>(root());
  overlay->setResizeable(false);
  overlay->addEventListener(Overlay::CLICKED, rt::Listener(this, &Popup::atCancel));
  if (cancelButton) cancelButton->addEventListener(rt::events::tap, rt::Listener(this, &Popup::atCancel));
  if (okButton) okButton->addEventListener(rt::events::tap, rt::Listener(this, &Popup::atOk));
  // The goals are absolute scales worked out once, here, from the popup's own scale: at a scale of
  // 1 both are 3. A later change of scale does not alter them.
  DESTROY_ANIMATION = {
      {"scaleX", closingGrowth * scaleX()}, {"scaleY", closingGrowth * scaleY()}, {"alpha", 0.0}};
}

void Popup::generateBackground() {
  background = rt::make<rt::Clip>();
}

void Popup::generateButtons() {
  cancelButton = rt::make<rt::Clip>();
  okButton = rt::make<rt::Clip>();
}

void Popup::init(rt::Container& parent, std::any ok, std::any cancel) {
  parentGiven = &parent;
  Core& base = root();
  if (hasOverlay) {
    overlay->init(*this, base.gameWidth, base.gameHeight);
    swapChildren(*overlay, *container);  // the dimming lies beneath the content
  }
  setPosition(base.gameWidth / 2.0, base.gameHeight / 2.0);
  okValue = std::move(ok);
  cancelValue = std::move(cancel);
  // Comes before the container is drawn: drawing multiplies the container's base position, which
  // is not a number until the container has reached the stage and been engraved.
  parent.addChild(*this);
  container->setResizeable(true);
  container->draw();
  generateContent();
  // A rectangle already set by generateContent() is kept. Otherwise the size is measured in the
  // container's own coordinates, so the container's scale does not enter into it.
  if (!contentRectangle)
    contentRectangle =
        background ? background->getBounds(container.get()) : container->getBounds(container.get());
}

void Popup::generateContent() {
  resizeBackground();
}

// Reads the container's scale before setting it to 0, because that scale is the goal of the
// opening tween.
void Popup::show() {
  shownScaleX_ = container->scaleX();
  shownScaleY_ = container->scaleY();
  container->setScale(0);
  setVisible(true);
  AnimationOptions options;
  options.endFunction = rt::Action(this, &Popup::showEnd);
  Animator::main().add(*container, SHOW_TIME, {{"scaleX", shownScaleX_}, {"scaleY", shownScaleY_}},
                       std::move(options));
  if (hasOverlay) overlay->show();
}

void Popup::showEnd() {
  SpecialEvent event(SHOWED, selfAs<Popup>());
  dispatchEvent(event);
}

// The callback runs first, then the event goes out, then closing starts. Listeners are dropped
// only when the closing tween ends, so they still hear this event.
void Popup::atOk(rt::Event&) {
  if (onOk) onOk();
  SpecialEvent event(OK_PRESSED, selfAs<Popup>());
  dispatchEvent(event);
  destroy();
}

void Popup::atCancel(rt::Event&) {
  if (onCancel) onCancel();
  SpecialEvent event(CANCEL_PRESSED, selfAs<Popup>());
  dispatchEvent(event);
  destroy();
}

// Only starts the closing; the popup stays in its parent until the tween's end function runs after
// CLOSE_TIME.
void Popup::destroy() {
  AnimationOptions options;
  options.endFunction = rt::Action(this, &Popup::destroyCompleting);
  Animator::main().add(*container, CLOSE_TIME, DESTROY_ANIMATION, std::move(options));
  if (hasOverlay) overlay->hide();
}

// The event must go out before the listeners are removed, or nobody would hear that the popup has
// gone.
void Popup::destroyCompleting() {
  SpecialEvent event(EVENT_DESTROYED, selfAs<Popup>());
  dispatchEvent(event);
  removeAllEventListeners();
  setVisible(false);
  removeFromParent();
}

// Call it after init(), which fills contentRectangle and makes the container resizeable. The
// smaller quotient wins so that the content fits both shares: on an 800 by 600 root with
// inverse_minRatio 1, the defaults allow 600 by 90, so content of 400 by 100 gets min(1.5, 0.9) =
// 0.9.
void Popup::scaleToScreen(double widthShare, double heightShare) {
  Core& base = root();
  double w = contentRectangle ? contentRectangle->width : 0;
  double h = contentRectangle ? contentRectangle->height : 0;
  double tx = base.gameWidth * widthShare * base.inverse_minRatio;
  double ty = base.gameHeight * heightShare * base.inverse_minRatio;
  double k = std::min(tx / w, ty / h);
  rt::log("#Scale to screen {} {} {} {} {}", k, w, h, tx, ty);
  container->baseScaleX = container->baseScaleY = k;
  container->draw();
}

}  // namespace vesk
