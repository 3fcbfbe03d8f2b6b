#pragma once
// TrackManager: the game's one door to the device's analytics. The shell makes a single one at start-up
// when tracking is on and keeps it for the whole run; with tracking off there is none, and callers that
// find none send nothing. Screen views and events pass through unchanged, nothing comes back and nothing
// is retried.

#include <optional>
#include <string>
#include <string_view>

namespace rt {
class Stage;
}

namespace brisella {

class TrackManager {
 public:
  // The one kind of tracking served: views and events through the tracker's default channel.
  static constexpr std::string_view simple = "simple";

  explicit TrackManager(std::string trackingType);

  // Makes the tracker for the analytics property `track_id` (the stage is not needed).
  void start(rt::Stage& stage, const std::string& track_id);
  void trackScreen(std::string_view screenName);
  void trackAction(std::string_view category, std::string_view action);

  const std::string& myTtrackingType() const { return myTtrackingType_; }
  const std::string& current_id() const { return current_id_; }

 private:
  // The device's tracker for one property.
  struct Tracker {
    std::string property;
  };
  std::string myTtrackingType_;
  std::string current_id_;
  std::optional<Tracker> tracker_;
};

}  // namespace brisella
