// The driver's random play, and the check that the way home stays open while it plays.

#include "support/driver.hpp"

#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "runtime/input.hpp"
#include "runtime/stage.hpp"

namespace sim {
namespace {

void collectTargets(rt::DisplayObject& object, std::vector<rt::DisplayObject*>& out) {
  if (!object.visible()) return;
  if (object.takesPointer()) out.push_back(&object);
  auto* box = dynamic_cast<rt::Container*>(&object);
  if (!box || !box->mouseChildren()) return;
  for (auto& child : box->children()) collectTargets(*child, out);
}

// Every shown object of the name, topmost last.
void collectNamed(rt::DisplayObject& object, std::string_view name, std::vector<rt::DisplayObject*>& out) {
  if (!object.visible()) return;
  if (object.name() == name) out.push_back(&object);
  auto* box = dynamic_cast<rt::Container*>(&object);
  if (!box) return;
  for (auto& child : box->children()) collectNamed(*child, name, out);
}

}  // namespace

void Driver::monkeyStep() {
  std::uniform_real_distribution<double> unit(0, 1);
  rt::Rect area = finder_.visibleArea();
  auto anywhere = [&] {
    return rt::Point{area.x + unit(monkeyRandom_) * area.width, area.y + unit(monkeyRandom_) * area.height};
  };
  double roll = unit(monkeyRandom_);
  if (roll < 0.55) {
    std::vector<rt::DisplayObject*> targets;
    collectTargets(runtime_.stage(), targets);
    std::erase_if(targets, [&](rt::DisplayObject* t) {
      return t == &runtime_.stage() || (hooks.avoid && hooks.avoid(*t));
    });
    if (targets.empty()) return;
    rt::DisplayObject* pick =
        targets[static_cast<std::size_t>(unit(monkeyRandom_) * targets.size()) % targets.size()];
    Finder::Aim aim = finder_.aim(*pick);
    if (!aim.point) return;
    rt::DisplayObject& reached = runtime_.input().targetAt(*aim.point);
    if (hooks.avoid && hooks.avoid(reached)) return;
    pressAndLift(*aim.point);
  } else if (roll < 0.65) {
    rt::Point from = anywhere(), to = anywhere();
    if (hooks.avoid && hooks.avoid(runtime_.input().targetAt(from))) return;
    pointer(Down, from);
    for (int i = 1; i <= 5; ++i) {
      phone_.advance(frameMs);
      pointer(Move, {from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5});
    }
    pointer(Up, to);
  } else if (roll < 0.70) {
    rt::Point at = finder_.toScreen(anywhere());
    runtime_.gesture(rt::GesturePhase::Begin, at.x, at.y, 1, 0);
    runtime_.gesture(rt::GesturePhase::Update, at.x, at.y, 0.7 + unit(monkeyRandom_) * 0.6,
                     unit(monkeyRandom_) * 60 - 30);
    runtime_.gesture(rt::GesturePhase::End, at.x, at.y, 1, 0);
  } else if (roll < 0.75) {
    const char* keys[] = {"back", "left", "right"};
    key(keys[static_cast<int>(unit(monkeyRandom_) * 3) % 3]);
  } else if (roll < 0.95) {
    phone_.advance(unit(monkeyRandom_) * 3000);
  } else if (roll < 0.98) {
    network(!phone_.network.online());
  } else {
    background();
    phone_.advance(unit(monkeyRandom_) * 2000);
    foreground();
  }
  phone_.settle();
}

bool Driver::atHome() const {
  // The state alone is not enough: the screen it names must be there too. Both are named as their art.
  std::string screen = hooks.screenName();
  if (screen != "villageScreen" && screen != "introScreen") return false;
  rt::DisplayObject* there = finder_.find(screen);
  return there && there->shown();
}

std::optional<std::string> Driver::wayHome() {
  // Enough rounds for a panel over a dialog over a screen, each wait longer than any leave.
  constexpr int rounds = 8;
  constexpr double settleMs = 4000;
  // A dialog that the back key opens asks whether to leave: its yes is the way on (but never the one
  // that ends the app); a panel's close button, or a no, ends any other.
  const char* dialogButtons[] = {"yesBtn", "closeBtn", "noBtn"};
  for (int round = 0; round < rounds && !phone_.exited; ++round) {
    if (atHome()) return std::nullopt;
    key("back");
    phone_.advance(settleMs);
    if (atHome()) return std::nullopt;
    if (tapDialogButton(dialogButtons)) phone_.advance(settleMs);
  }
  if (phone_.exited || atHome()) return std::nullopt;
  return hooks.screenName();
}

bool Driver::tapDialogButton(std::span<const char* const> names) {
  // The topmost of each name that can really be reached: a dialog over another covers the one below.
  for (const char* name : names) {
    std::vector<rt::DisplayObject*> found;
    collectNamed(runtime_.stage(), name, found);
    for (auto at = found.rbegin(); at != found.rend(); ++at) {
      if (hooks.avoid && hooks.avoid(**at)) continue;
      Finder::Aim aim = finder_.aim(**at);
      if (!aim.point) continue;
      pressAndLift(*aim.point);
      phone_.settle();
      return true;
    }
  }
  return false;
}

Driver::Result Driver::monkey(int count) {
  if (count < 0) return Result::fail("monkey needs a count");
  std::set<std::string> visited;
  auto note = [&] {
    if (hooks.screenName) visited.insert(hooks.screenName());
  };
  note();
  std::optional<std::string> stuck;
  int done = 0;
  while (done < count && !phone_.exited && !stuck) {
    monkeyStep();
    note();
    ++done;
    if (hooks.screenName && done % homeCheckEvery == 0) stuck = wayHome();
  }
  if (!phone_.network.online()) network(true);
  Result result{true, "", {{"visited", visited}, {"events", done}}};
  if (stuck) {
    result.ok = false;
    result.error = "dead end: back and the dialogs' buttons do not leave " + *stuck;
  }
  return result;
}

}  // namespace sim
