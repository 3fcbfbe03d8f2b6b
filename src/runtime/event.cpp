/*
 * Keeps listeners by event type and carries events through the display tree. dispatchEvent
 * collects the ancestors once, then calls deliver on them from the outermost inwards, on the
 * target, and back outwards if the event bubbles. Handlers may add or remove listeners meanwhile,
 * so deliver works on a copy of the list and skips entries flagged as removed. Dispatchers with an
 * enterFrame listener are also held in one shared table, which FrameListeners::each walks.
 */
#include "runtime/event.hpp"

#include <algorithm>
#include <map>

#include "runtime/display.hpp"

namespace rt {
namespace {

// Keyed by a rising ticket, so iteration follows the order of joining. The pointers do not own;
// the dispatcher's destructor takes its entry out.
std::map<std::uint64_t, EventDispatcher*>& frameListeners() {
  static std::map<std::uint64_t, EventDispatcher*> listeners;
  return listeners;
}
std::uint64_t nextFrameTicket = 0;

}  // namespace

void FrameListeners::each(const std::function<void(EventDispatcher&)>& fn) {
  // Listeners that join during the tick wait for the next; ones that leave are skipped.
  std::vector<std::uint64_t> tickets;
  tickets.reserve(frameListeners().size());
  for (auto& [ticket, d] : frameListeners()) tickets.push_back(ticket);
  for (auto ticket : tickets) {
    // Looked up afresh each time, since an earlier call may have destroyed this dispatcher.
    // Tickets are not reused, so one that leaves and rejoins during the tick also waits for the
    // next.
    auto found = frameListeners().find(ticket);
    if (found != frameListeners().end()) fn(*found->second);
  }
}

std::size_t FrameListeners::count() {
  return frameListeners().size();
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
  enlistForFrames(false);
}

void EventDispatcher::enlistForFrames(bool listening) {
  // Ticket 0 means not enlisted, which makes repeated calls harmless and keeps a dispatcher's
  // place when it gains a second enterFrame listener.
  if (listening && frameTicket_ == 0) {
    frameTicket_ = ++nextFrameTicket;
    frameListeners()[frameTicket_] = this;
  } else if (!listening && frameTicket_ != 0) {
    frameListeners().erase(frameTicket_);
    frameTicket_ = 0;
  }
}

void EventDispatcher::addEventListener(std::string_view type, Listener listener, bool useCapture,
                                       int priority) {
  if (!listener) return;
  auto& entries = listeners_[std::string(type)];
  // Entries whose owner has gone are dropped first: a new object may live where a released one did,
  // and its own subscription must not be taken for the dead one.
  std::erase_if(entries, [](const auto& e) {
    if (e->listener.live()) return false;
    e->removed = true;
    return true;
  });
  for (auto& e : entries) {
    // Subscribing the same listener again for the same phase changes nothing, not even its
    // priority; capture and non-capture subscriptions count separately.
    if (!e->removed && e->capture == useCapture && e->listener.sameAs(listener)) return;
  }
  entries.push_back(std::make_shared<Entry>(Entry{std::move(listener), useCapture, priority, nextOrder_++}));
  // Highest priority first; equal priorities keep their order of subscription.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a->priority > b->priority; });
  if (type == events::enterFrame) enlistForFrames(true);
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener, bool useCapture) {
  auto found = listeners_.find(type);
  if (found == listeners_.end()) return;
  auto& entries = found->second;
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if ((*it)->capture == useCapture && (*it)->listener.sameAs(listener)) {
      (*it)->removed = true;
      // The flag set just before reaches any delivery in progress, whose copied list shares this
      // entry; erasing alone would still let it run.
      entries.erase(it);
      break;
    }
  }
  if (entries.empty()) {
    listeners_.erase(found);
    if (type == events::enterFrame) enlistForFrames(false);
  }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  auto found = listeners_.find(type);
  return found != listeners_.end() && !found->second.empty();
}

void EventDispatcher::removeAllListeners() {
  for (auto& [type, entries] : listeners_) {
    for (auto& e : entries) e->removed = true;
  }
  listeners_.clear();
  enlistForFrames(false);
}

bool EventDispatcher::dispatchEvent(Event& event) {
  DeliveryScope scope;  // keeps everything that handlers release alive until the dispatch ends
  event.target_ = this;
  event.stopped_ = event.stoppedNow_ = false;
  std::vector<std::shared_ptr<EventDispatcher>> path;
  // The path holds shared pointers and is fixed here, so handlers that move or release objects do
  // not change who receives this event.
  propagationPath(path);
  for (auto it = path.rbegin(); it != path.rend() && !event.stopped_; ++it) {
    (*it)->deliver(event, EventPhase::Capturing);
  }
  // At the target only non-capture listeners run, because deliver treats just the Capturing phase
  // as capture.
  if (!event.stopped_) deliver(event, EventPhase::AtTarget);
  if (event.bubbles_) {
    for (auto it = path.begin(); it != path.end() && !event.stopped_; ++it) {
      (*it)->deliver(event, EventPhase::Bubbling);
    }
  }
  event.phase_ = EventPhase::None;
  event.currentTarget_ = nullptr;
  return !event.prevented_;
}

void EventDispatcher::deliver(Event& event, EventPhase phase) {
  auto found = listeners_.find(event.type());
  if (found == listeners_.end()) return;
  bool capture = phase == EventPhase::Capturing;
  // Copies the pointers, not the entries: listeners added by a handler miss this delivery, while
  // removals still show through the shared flag.
  Entries snapshot = found->second;  // handlers may change the list
  event.phase_ = phase;
  event.currentTarget_ = this;
  auto* pointer = event.as<PointerEvent>();
  if (pointer) {
    if (auto* shown = dynamic_cast<DisplayObject*>(this))
      pointer->localPoint = shown->globalToLocal(pointer->stagePoint);
  }
  for (auto& entry : snapshot) {
    if (entry->removed || entry->capture != capture) continue;
    entry->listener(event);
    if (event.stoppedNow_) break;
  }
}

}  // namespace rt
