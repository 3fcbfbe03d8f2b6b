#pragma once
// The statics of DocumentClass that screens read: the visible size of the stage, the ad manager, the
// saved records, the player level and the mini-games' reward stores. They live in this small base so
// that screens reach them without including the main clip, which creates the controller that creates
// the screens. DocumentClass fills them in at start-up and drops them when the run ends.

#include <memory>
#include <optional>

#include "game/vesk/wit/data/data_manager.hpp"

namespace vesk {
class Structure;
}

namespace brisella {

class adManager;
class elementsCookie;
class persCookie;

struct DocumentStatics {
  // The visible size of the device screen in stage units: one equals the base stage, the other is at
  // least as large.
  static inline double wr = 720;
  static inline double hr = 1280;
  static inline std::shared_ptr<adManager> myAds;
  static inline std::shared_ptr<elementsCookie> myCookieElements;
  static inline std::shared_ptr<persCookie> myPersElements;
  // Player level: the sum of the unlock counters at start; every award adds 1.
  static inline int myFreeElements = 0;
  // The reward-date stores of the memory game and the catcher game, and the holders that carry them.
  static inline std::optional<vesk::DataManager> dataManager;
  static inline std::shared_ptr<vesk::Structure> structure;
  static inline std::optional<vesk::DataManager> dataManager1;
  static inline std::shared_ptr<vesk::Structure> structure1;

  // Horizontal and vertical distance from the base stage's edge to the visible edge.
  static double sideShift() { return (wr - 720) / 2; }
  static double topShift() { return (hr - 1280) / 2; }
};

}  // namespace brisella
