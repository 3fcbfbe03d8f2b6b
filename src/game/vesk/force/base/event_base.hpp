#pragma once
// EventBase: the record of one listener registration, kept by a CoreClip so it can drop all of them in
// one call. A record only describes a registration; making or dropping it subscribes nothing.

#include <memory>
#include <string>

#include "runtime/event.hpp"

namespace vesk {

struct EventBase {
  std::string type;
  rt::Listener listener;
  bool useCapture = false;
  int priority = 0;
  bool useWeakReference = false;
  // The object the listener is registered on, held without owning it.
  rt::EventDispatcher* target = nullptr;
  std::weak_ptr<const void> targetLife;

  void init(rt::EventDispatcher& on, std::string eventType, rt::Listener handler, bool capture, int prio,
            bool weak) {
    target = &on;
    targetLife = on.life();
    type = std::move(eventType);
    listener = std::move(handler);
    useCapture = capture;
    priority = prio;
    useWeakReference = weak;
  }
  rt::EventDispatcher* liveTarget() const { return targetLife.expired() ? nullptr : target; }
};

}  // namespace vesk
