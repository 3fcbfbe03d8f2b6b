#pragma once
// RecordedClip: a clip that keeps a record of every listener registered on it, and of listeners its owner
// placed on other objects, so that it can drop them all in one call when it is torn down. The record type
// names the family: clearing children cleans only children of the same family. The framework's CoreClip
// is one family; a module that keeps its listener bookkeeping apart from the framework's is another.

#include <exception>
#include <string>
#include <vector>

#include "runtime/clip.hpp"
#include "runtime/log.hpp"

namespace vesk {

template <class Record>
class RecordedClip : public rt::Clip {
 public:
  std::vector<Record> eventList;

  void addEventListener(std::string_view type, rt::Listener listener, bool useCapture = false,
                        int priority = 0) override {
    addEventListener(type, std::move(listener), useCapture, priority, false);
  }
  void addEventListener(std::string_view type, rt::Listener listener, bool useCapture, int priority,
                        bool weak) {
    rt::Clip::addEventListener(type, listener, useCapture, priority);
    // Recorded on every call, also when the runtime ignored a repeat.
    enlistEvent(*this, type, std::move(listener), useCapture, priority, weak);
  }
  void removeEventListener(std::string_view type, const rt::Listener& listener,
                           bool useCapture = false) override {
    rt::Clip::removeEventListener(type, listener, useCapture);
    for (auto it = eventList.begin(); it != eventList.end(); ++it) {
      if (it->type == type && it->useCapture == useCapture && it->listener.sameAs(listener)) {
        eventList.erase(it);
        return;
      }
    }
  }
  // Records a listener that the caller placed on another object itself; registers nothing.
  void enlistEvent(rt::EventDispatcher& target, std::string_view type, rt::Listener listener,
                   bool useCapture = false, int priority = 0, bool weak = false) {
    Record record;
    record.init(target, std::string(type), std::move(listener), useCapture, priority, weak);
    eventList.push_back(std::move(record));
  }
  void removeAllEventListeners() {
    std::vector<Record> records = eventList;  // removing from ourselves edits the list
    for (const Record& record : records) {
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
  void clearChildren() {
    // The first child, until there is none (getChildAt is null past the end).
    while (rt::DisplayObject* child = getChildAt(0)) {
      if (auto* same = dynamic_cast<RecordedClip*>(child)) same->removeAllEventListeners();
      if (child->parent() == this) removeChild(*child);
    }
  }
  void clearChildrenEvents() {
    auto kids = children();
    for (auto& child : kids) {
      if (auto* same = dynamic_cast<RecordedClip*>(child.get())) same->removeAllEventListeners();
    }
  }
};

}  // namespace vesk
