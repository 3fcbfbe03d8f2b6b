#pragma once
// The tour: the whole game played on the simulated phone by taps, drags and keys as a player plays it,
// through every screen, with every frame composed and timed from its input and tick to its pixels. Each
// frame is noted with the screen it showed and whether the transition's cover stood over the stage. The
// bench's main makes one tour and reads its frames.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/bitmap.hpp"
#include "support/game_host.hpp"

namespace bench {

struct FrameTime {
  std::string screen;
  double atMs = 0;  // the game's clock when the frame showed
  double ms = 0;
  bool covered = false;   // the cover of a screen change stood over the stage
  bool composed = false;  // anything changed, so pixels were composed
};

// Why the tour could not go on: a target missing, or a screen that did not come.
struct TourStop : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Tour {
 public:
  static constexpr int width = 1080, height = 1920;

  Tour();
  // Plays the whole route; the message of what stopped it, or empty when it went all the way.
  std::string play();
  const std::vector<FrameTime>& frames() const { return frames_; }
  // The most the renderer's cache of rasters held after any frame.
  double peakCacheMib() const { return peakCacheMib_; }

  // The steps the route is written in. Each passes time only as whole frames, composing each one.
  void wait(double ms);
  void tap(const std::string& target);
  void press(const std::string& target);
  void moveTo(double x, double y);
  void release();
  void key(const std::string& name);
  void pinch(const std::string& target, double factor, double degrees);
  // A finger put down at (x, y), carried by (dx, dy) in `steps` frames, held a few frames, lifted.
  void drag(double x, double y, double dx, double dy, int steps);
  // Frames pass until `done` holds; stops the tour when it has not within `patienceMs`.
  void waitUntil(const std::function<bool()>& done, double patienceMs, const std::string& what);
  // Frames pass until the screen's state is `state`.
  void arriveAt(const std::string& state, double patienceMs = 12000);
  // Drags the village's panorama until the house's button stands near the middle of the stage.
  void lookAt(const std::string& house);
  // The centre of an object on the stage, or a stop when there is none.
  rt::Point centre(const std::string& path) const;
  bool shown(const std::string& path) const;
  // The paths of a container's children, in order.
  std::vector<std::string> children(const std::string& path) const;
  // The driver's `open` of a screen that no house leads to.
  void open(const std::string& screen);

 private:
  // One frame: the input, the tick (unless the input took it), the composing; timed and noted.
  void frame(const std::function<void()>& input = {}, bool inputTakesTick = false);
  void run(const std::string& line);
  // A target as the point the driver would aim at.
  std::string aimAt(const std::string& target) const;
  std::string screenShown() const;
  bool covered() const;

  sim::GameHost host_;
  rt::BitmapData screen_;
  std::vector<FrameTime> frames_;
  double peakCacheMib_ = 0;
  rt::Point finger_;
};

// The route itself, screen after screen.
void playRoute(Tour& tour);

}  // namespace bench
