#pragma once
// Plays the real game on the simulated phone, as a child would: by taps on what the screen shows. The C++
// screen tests and the playtest tool share it; each command answers with a result that, for the tool,
// becomes one line of JSON. Time moves only by waits and by the frames that a gesture takes.

#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/runtime.hpp"
#include "support/finder.hpp"
#include "support/sim_phone.hpp"

namespace desktop {
class BundledSite;
}

namespace sim {

class Driver {
 public:
  struct Result {
    bool ok = true;
    std::string error;
    nlohmann::json data = nlohmann::json::object();
    static Result fail(std::string why) { return {false, std::move(why), nlohmann::json::object()}; }
  };

  // What the game adds to the driver: its state, screens reached only by code, and the current screen.
  struct GameHooks {
    std::function<nlohmann::json()> state;
    std::function<Result(std::string_view screen)> open;
    std::function<std::string()> screenName;
    // Objects the monkey leaves alone (the button that confirms leaving the app).
    std::function<bool(const rt::DisplayObject&)> avoid;
  };

  Driver(SimPhone& phone, rt::Runtime& runtime, desktop::BundledSite* site, std::uint64_t seed = 1);

  Result wait(double ms);
  Result tap(std::string_view target);
  Result press(std::string_view target);
  Result move(std::string_view target);
  Result release();
  Result pinch(std::string_view target, double factor, double degrees);
  Result key(std::string_view name);
  Result background();
  Result foreground();
  Result date(std::string text);
  Result network(bool on);
  Result get(std::string_view path);
  Result state() const;
  Result open(std::string_view screen);
  // What left the game since the last call.
  Result events();
  Result shot(const std::string& file);
  // Random play. Every `homeCheckEvery` events it also checks that the way home is open: the back key
  // and the dialogs' buttons must lead from wherever it stands to the village or the title. A run that
  // finds a dead end fails and names the screen it was stuck on.
  Result monkey(int count);
  static constexpr int homeCheckEvery = 250;
  // Presses back, and a dialog's no or close button where one shows, until the village or the title is
  // reached; the screen it was stuck on when it could not get there.
  std::optional<std::string> wayHome();
  // The controls that the house banner covers while it shows.
  Result covered();

  // One command line of the playtest tool.
  Result run(std::string_view line);

  GameHooks hooks;
  Finder& finder() { return finder_; }
  static constexpr double frameMs = 1000.0 / 24;

 private:
  struct Aimed {
    rt::Point point;
    std::string error;
  };
  Aimed aimAt(std::string_view target);
  enum PointerStep { Down, Move, Up };
  void pointer(PointerStep what, rt::Point stagePoint);
  // A finger down and up again a frame later at the same point.
  void pressAndLift(rt::Point stagePoint);
  static nlohmann::json describe(rt::DisplayObject& object, bool withChildren);
  void monkeyStep();
  bool atHome() const;
  // Taps the first of the named buttons that shows and can be reached; false when none can.
  bool tapDialogButton(std::span<const char* const> names);

  SimPhone& phone_;
  rt::Runtime& runtime_;
  desktop::BundledSite* site_;
  Finder finder_;
  std::mt19937_64 monkeyRandom_;
  bool fingerDown_ = false;
  rt::Point finger_;
  // How much of each of the phone's records `events` has reported.
  std::size_t soundsSeen_ = 0, trackerSeen_ = 0, requestsSeen_ = 0, openedSeen_ = 0, picturesSeen_ = 0,
              logSeen_ = 0;
};

}  // namespace sim
