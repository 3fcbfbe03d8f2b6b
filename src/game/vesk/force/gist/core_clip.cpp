/*
 * Adds teardown, touch switching and event shorthands on top of the listener record kept by
 * RecordedClip.
 */
#include "game/vesk/force/gist/core_clip.hpp"

namespace vesk {

CoreClip::CoreClip() = default;

// Children lose their recorded listeners but stay attached to this clip.
void CoreClip::destroy() {
  removeAllEventListeners();
  clearChildrenEvents();
  removeFromParent();
}

void CoreClip::setTouch(bool flag) {
  setMouseEnabled(flag);
  setMouseChildren(flag);
}

// Without parameters a plain event goes out; with a list, even an empty one, listeners get a
// SpecialEvent holding it.
void CoreClip::fireEvent(std::string_view type, std::optional<Parameters> parameters) {
  if (!parameters) {
    dispatch(type);
    return;
  }
  SpecialEvent event(std::string(type), std::move(*parameters));
  dispatchEvent(event);
}

void CoreClip::attachEvent(std::string_view type, rt::Listener function) {
  addEventListener(type, std::move(function));
}

void CoreClip::removeEvent(std::string_view type, const rt::Listener& function) {
  removeEventListener(type, function, false);
}

void createHitZone(rt::Container& target) {
  // Measured in the target's own space, so the rectangle can be drawn there without conversion.
  rt::Rect box = target.getBounds(&target);
  auto zone = rt::make<rt::Clip>();
  zone->graphics().beginFill(0x000000, 0);
  zone->graphics().drawRect(box.x, box.y, box.width, box.height);
  zone->graphics().endFill();
  target.addChild(zone);
}

}  // namespace vesk
