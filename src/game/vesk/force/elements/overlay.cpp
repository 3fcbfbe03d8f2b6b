/*
 * Dims the area behind a popup by fading an inner rectangle, while the overlay itself is switched
 * visible or hidden. init has to come first, as show and hide do nothing until it has set
 * `available`. The input handlers are present from show until hide begins, and an event marks the
 * end of each fade.
 */
#include "game/vesk/force/elements/overlay.hpp"

#include "game/vesk/wit/animations/animator.hpp"

namespace vesk {
namespace {

// Before every other handler of the same press or click.
constexpr int swallowPriority = 1000;

}  // namespace

Overlay::Overlay(Core& root) : Background(root) {
  setResizeable(false);
  constantProportions = false;
}

void Overlay::init(rt::Container& parent, double w, double h, double alpha, std::uint32_t colour) {
  theOverlay = rt::make<rt::Clip>();
  // Filled fully opaque, so the clip's alpha alone sets the dimming. The rectangle is centred on
  // the origin: width 800 runs from -400 to 400.
  theOverlay->graphics().beginFill(colour, 1);
  theOverlay->graphics().drawRect(-w / 2, -h / 2, w, h);
  theOverlay->graphics().endFill();
  theOverlay->setAlpha(0);
  overlay_alpha = alpha;
  addChild(theOverlay);
  setVisible(false);
  available = true;
  parent.addChild(*this);
}

void Overlay::show() {
  if (!available) return;
  setVisible(true);
  registerEvents();
  AnimationOptions options;
  options.endFunction = rt::Action(this, &Overlay::shown);
  Animator::main().add(*theOverlay, show_time, {{"alpha", overlay_alpha}}, std::move(options));
}

void Overlay::hide() {
  if (!available) return;
  // Dropped as the fade starts, so a press during it is no longer swallowed; the overlay turns
  // invisible only in hidden.
  unregisterEvents();
  AnimationOptions options;
  options.ease = &Easing::easeIn;
  options.endFunction = rt::Action(this, &Overlay::hidden);
  Animator::main().add(*theOverlay, hide_time, {{"alpha", 0.0}}, std::move(options));
}

void Overlay::shown() {
  fireEvent(SHOW_FINISHED);
}

void Overlay::hidden() {
  setVisible(false);
  fireEvent(HIDE_FINISED);
}

void Overlay::registerEvents() {
  addEventListener(rt::events::press, rt::Listener(this, &Overlay::swallowPress), true, swallowPriority);
  addEventListener(rt::events::tap, rt::Listener(this, &Overlay::swallowClick), true, swallowPriority);
}

// Type, method and capture flag must match registerEvents, or the handlers stay attached.
void Overlay::unregisterEvents() {
  removeEventListener(rt::events::press, rt::Listener(this, &Overlay::swallowPress), true);
  removeEventListener(rt::events::tap, rt::Listener(this, &Overlay::swallowClick), true);
}

// The press is stopped even when `clickable` is false; only the notice is left out.
void Overlay::swallowPress(rt::Event& event) {
  event.stopImmediatePropagation();
  if (clickable) fireEvent(CLICKED);
}

void Overlay::swallowClick(rt::Event& event) {
  event.preventDefault();
  event.stopImmediatePropagation();
}

// Appears at once at alpha 1, whatever overlay_alpha says, with no handlers and no SHOW_FINISHED.
// It does not test `available`, so init must have made theOverlay.
void Overlay::beginVisible() {
  theOverlay->setAlpha(1);
  setVisible(true);
}

}  // namespace vesk
