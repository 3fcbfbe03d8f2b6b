/*
 * Forwards screen views and events to the device's analytics under the property given to start;
 * before start they are dropped.
 */
#include "game/com/utils/track_manager.hpp"

#include "runtime/runtime.hpp"

namespace brisella {
namespace {

rt::Analytics& analytics() {
  return rt::Runtime::current().device().analytics();
}

}  // namespace

TrackManager::TrackManager(std::string trackingType) : myTtrackingType_(std::move(trackingType)) {}

void TrackManager::start(rt::Stage& /*stage*/, const std::string& track_id) {
  current_id_ = track_id;
  // Any other tracking type leaves the tracker empty, so later calls send nothing, though the id
  // is still recorded.
  if (myTtrackingType_ == simple) tracker_ = Tracker{track_id};
}

void TrackManager::trackScreen(std::string_view screenName) {
  if (tracker_) analytics().screenView(tracker_->property, screenName);
}

void TrackManager::trackAction(std::string_view category, std::string_view action) {
  if (tracker_) analytics().event(tracker_->property, category, action, "");
}

}  // namespace brisella
