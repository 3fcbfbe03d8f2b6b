/*
 * Plays the game frame by frame and times each one. Gestures and waits all end in frame(), which
 * takes the input, moves the simulated phone on, renders and stores a record. A step that cannot
 * be done throws TourStop, which play() turns into the returned text, while the frames recorded so
 * far are kept. Targets are looked up before a frame starts, so that the search does not count in
 * its time.
 */
#include "tour.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "game/clips/symbol47_1562.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/shop_screen.hpp"
#include "runtime/renderer.hpp"
#include "runtime/stage.hpp"
#include "support/game_view.hpp"

namespace bench {
namespace {

constexpr double frameMs = sim::Driver::frameMs;
constexpr int holdFrames = 3;  // a drag rests this long before the finger lifts, so the panorama catches up

sim::PlayOptions phoneOptions() {
  sim::PlayOptions o;
  o.width = Tour::width;
  o.height = Tour::height;
  o.houseAds = false;  // the screens are measured, not an interstitial over them
  return o;
}

// A hidden object rules out its whole subtree. A Symbol47_1562 answers for itself, and its
// children are not searched.
bool anyCovering(const rt::DisplayObject& object) {
  if (!object.visible()) return false;
  if (auto* cover = dynamic_cast<const brisella::Symbol47_1562*>(&object)) return cover->covering();
  if (auto* box = dynamic_cast<const rt::Container*>(&object))
    return std::any_of(box->children().begin(), box->children().end(),
                       [](const auto& child) { return anyCovering(*child); });
  return false;
}

// Writes six decimals, as in "360.000000,700.000000", the form in which the driver's commands are
// given their points here.
std::string spot(double x, double y) {
  return std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

Tour::Tour() : host_(phoneOptions()), screen_(width, height, false) {}

// An empty result means the route was played to its end.
std::string Tour::play() {
  try {
    playRoute(*this);
  } catch (const std::exception& stop) {
    return stop.what();
  }
  return {};
}

// Set inputTakesTick when the command advances the phone itself, as for tap and pinch; advancing
// here as well would put two ticks in one frame. If the input throws, no record is stored.
void Tour::frame(const std::function<void()>& input, bool inputTakesTick) {
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  if (input) input();
  if (!inputTakesTick) host_.phone.advance(frameMs);
  bool composed = host_.runtime->render(screen_);
  double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // Naming the screen and searching for a cover walk the display tree, so they come after the time
  // is taken. nowMs is the simulated clock, ms the real cost.
  frames_.push_back({screenShown(), host_.phone.clock.nowMs, ms, covered(), composed});
  constexpr double mib = 1 << 20;
  peakCacheMib_ =
      std::max(peakCacheMib_, static_cast<double>(host_.runtime->renderer().stats().cacheBytes) / mib);
}

// The screen a frame showed: the state the game keeps, told apart where one state shows several screens.
std::string Tour::screenShown() const {
  const std::string& state = brisella::Repository::GAME_STATE;
  const rt::Stage& stage = host_.runtime->stage();
  // Screens found on the stage take precedence over whatever GAME_STATE says.
  if (sim::onStage(stage, brisella::shopScreen::symbol))
    return shown("myBoxRulette1") ? "dailyReward" : "shopScreen";
  if (sim::onStage(stage, "rateScreen")) return "rateScreen";
  if (state == "dressupScreen" && brisella::Repository::SCREEN_TYPE == "makeup") return "makeupScreen";
  if (state == "villageScreen" && brisella::Repository::panelIsOpen) return "miniGameChooser";
  return state;
}

bool Tour::covered() const {
  return anyCovering(host_.runtime->stage());
}

// A command plays the game the tour owns: not const, though the game is reached through pointers.
void Tour::run(const std::string& line) {  // NOLINT(readability-make-member-function-const)
  auto result = host_.driver->run(line);
  if (!result.ok) throw TourStop(line + ": " + result.error);
}

void Tour::wait(double ms) {
  // Rounds to whole frames but plays at least one: 2.4 frames' worth gives 2, 2.6 gives 3, and 0
  // still gives 1.
  int count = std::max(1, static_cast<int>(std::lround(ms / frameMs)));
  for (int i = 0; i < count; ++i) frame();
}

// Finding what to aim at walks the display tree, which is the driver's work and no part of a frame.
std::string Tour::aimAt(const std::string& target) const {
  if (sim::Finder::parsePoint(target)) return target;
  sim::Finder& finder = host_.driver->finder();
  std::string why;
  rt::DisplayObject* object = finder.find(target, &why);
  if (!object) throw TourStop(target + ": " + why);
  sim::Finder::Aim aim = finder.aim(*object);
  if (!aim.point) throw TourStop(target + ": " + aim.problem);
  return spot(aim.point->x, aim.point->y);
}

void Tour::tap(const std::string& target) {
  std::string at = aimAt(target);
  frame([&] { run("tap " + at); }, true);
}

void Tour::press(const std::string& target) {
  std::string at = aimAt(target);
  frame([&] { run("press " + at); });
}

void Tour::moveTo(double x, double y) {
  frame([&] { run("move " + spot(x, y)); });
  // Updated only after the move has gone through, since a refused one throws first.
  finger_ = {x, y};
}

void Tour::release() {
  frame([&] { run("release"); });
}

void Tour::key(const std::string& name) {
  frame([&] { run("key " + name); });
}

void Tour::pinch(const std::string& target, double factor, double degrees) {
  std::string at = aimAt(target);
  frame([&] { run("pinch " + at + " " + std::to_string(factor) + " " + std::to_string(degrees)); }, true);
}

// Moves in equal steps and lands exactly on the end: 480 across in 12 steps moves 40 at a time and
// takes 17 frames, with the press, the rest and the release.
void Tour::drag(double x, double y, double dx, double dy, int steps) {
  press(spot(x, y));
  for (int i = 1; i <= steps; ++i) moveTo(x + dx * i / steps, y + dy * i / steps);
  for (int i = 0; i < holdFrames; ++i) frame();
  release();
}

void Tour::waitUntil(const std::function<bool()>& done, double patienceMs, const std::string& what) {
  // The condition is tested before the time limit, so one that already holds costs no frame, and
  // one met by the last frame still counts.
  for (double waited = 0; !done(); waited += frameMs) {
    if (waited > patienceMs)
      throw TourStop(what + " did not happen within " + std::to_string(patienceMs) + " ms");
    frame();
  }
}

void Tour::arriveAt(const std::string& state, double patienceMs) {
  // The state alone is not enough, as a covering clip can still be showing when it has already
  // changed.
  waitUntil([&] { return brisella::Repository::GAME_STATE == state && !covered(); }, patienceMs,
            "arriving at " + state);
}

void Tour::lookAt(const std::string& house) {
  // A house at either end of the panorama may stop short of the middle: it is near enough once it is
  // well inside the stage and a drag moves it no further.
  constexpr double middle = 360, nearMiddle = 200, inside = 280, longestDrag = 480, y = 700;
  constexpr int tries = 6, stepPx = 40;
  for (int i = 0; i < tries; ++i) {
    double off = middle - centre(house).x;
    if (std::abs(off) < nearMiddle) return;
    double dx = std::clamp(off, -longestDrag, longestDrag);
    // Starts on the side that leaves room for the longest drag: leftward from 650 to 170,
    // rightward from 70 to 550. A house at x 1000 is 640 off, so the first drag is cut to 480.
    double from = dx < 0 ? 650 : 70;
    drag(from, y, dx, 0, std::max(1, static_cast<int>(std::abs(dx) / stepPx)));
    wait(frameMs * holdFrames);
    double moved = std::abs(middle - centre(house).x - off);
    // Stuck, but between x 80 and 640, is accepted. Stuck further out uses up the remaining tries
    // and then stops the tour.
    if (moved < 1 && std::abs(off) < inside) return;
  }
  throw TourStop("the village did not scroll to " + house + " (it stands at x " +
                 std::to_string(centre(house).x) + ")");
}

rt::Point Tour::centre(const std::string& path) const {
  std::string why;
  rt::DisplayObject* object = host_.driver->finder().find(path, &why);
  if (!object) throw TourStop(path + ": " + why);
  rt::Rect b = object->getBounds(nullptr);
  return {b.x + b.width / 2, b.y + b.height / 2};
}

std::vector<std::string> Tour::children(const std::string& path) const {
  // The cast turns a null pointer into null, so a missing path and an object that is no container
  // stop the tour alike.
  auto* box = dynamic_cast<rt::Container*>(host_.driver->finder().find(path));
  if (!box) throw TourStop(path + " holds nothing");
  std::vector<std::string> out;
  for (const auto& child : box->children()) out.push_back(path + "/" + child->name());
  return out;
}

// A missing object counts as not shown and does not throw, so this can serve as a plain condition.
bool Tour::shown(const std::string& path) const {
  rt::DisplayObject* object = host_.driver->finder().find(path);
  return object && object->shown();
}

// Plays a single frame and does not wait for the screen to arrive.
void Tour::open(const std::string& screen) {
  frame([&] { run("open " + screen); });
}

}  // namespace bench
