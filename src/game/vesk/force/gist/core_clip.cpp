#include "game/vesk/force/gist/core_clip.hpp"

#include <algorithm>
#include <exception>

#include "runtime/log.hpp"

namespace vesk {

CoreClip::CoreClip() = default;

void CoreClip::addEventListener(std::string_view type, rt::Listener listener, bool useCapture, int priority) {
  addEventListener(type, std::move(listener), useCapture, priority, false);
}

void CoreClip::addEventListener(std::string_view type, rt::Listener listener, bool useCapture, int priority,
                                bool weak) {
  rt::Clip::addEventListener(type, listener, useCapture, priority);
  // Recorded on every call, also when the runtime ignored a repeat.
  enlistEvent(*this, type, std::move(listener), useCapture, priority, weak);
}

void CoreClip::removeEventListener(std::string_view type, const rt::Listener& listener, bool useCapture) {
  rt::Clip::removeEventListener(type, listener, useCapture);
  auto found = std::find_if(eventList.begin(), eventList.end(), [&](const EventBase& e) {
    return e.type == type && e.useCapture == useCapture && e.listener.sameAs(listener);
  });
  if (found != eventList.end()) eventList.erase(found);
}

void CoreClip::enlistEvent(rt::EventDispatcher& target, std::string_view type, rt::Listener listener,
                           bool useCapture, int priority, bool weak) {
  EventBase record;
  record.init(target, std::string(type), std::move(listener), useCapture, priority, weak);
  eventList.push_back(std::move(record));
}

void CoreClip::removeAllEventListeners() {
  std::vector<EventBase> records = eventList;  // removing from ourselves edits the list
  for (const EventBase& record : records) {
    rt::EventDispatcher* target = record.liveTarget();
    if (!target) continue;
    try {
      if (target == this) {
        removeEventListener(record.type, record.listener, record.useCapture);
      } else {
        target->removeEventListener(record.type, record.listener, record.useCapture);
      }
    } catch (const std::exception& error) {
      rt::log("Ignore this error:{}", error.what());
    }
  }
  eventList.clear();
}

void CoreClip::clearChildren() {
  while (numChildren() > 0) {
    rt::DisplayObject* child = getChildAt(0);
    if (auto* core = dynamic_cast<CoreClip*>(child)) core->removeAllEventListeners();
    if (child->parent() == this) removeChild(*child);
  }
}

void CoreClip::clearChildrenEvents() {
  auto kids = children();
  for (auto& child : kids) {
    if (auto* core = dynamic_cast<CoreClip*>(child.get())) core->removeAllEventListeners();
  }
}

void CoreClip::destroy() {
  removeAllEventListeners();
  clearChildrenEvents();
  if (parent()) parent()->removeChild(*this);
}

void CoreClip::setTouch(bool flag) {
  setMouseEnabled(flag);
  setMouseChildren(flag);
}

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
  rt::Rect box = target.getBounds(&target);
  auto zone = rt::make<rt::Clip>();
  zone->graphics().beginFill(0x000000, 0);
  zone->graphics().drawRect(box.x, box.y, box.width, box.height);
  zone->graphics().endFill();
  target.addChild(zone);
}

}  // namespace vesk
