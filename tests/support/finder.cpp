/*
 * Turns a path of names into a display object, and a display object into a stage point where a
 * press would land on it. A path is resolved step by step: the tree below the current object is
 * walked, the best match is picked, and the next step starts from that match. Aiming tries points
 * until the object's shape, its ancestors' windows and the runtime's own hit test agree. Nothing
 * is cached, so an answer holds only while the tree stays as it is.
 */
#include "support/finder.hpp"

#include <charconv>
#include <vector>

#include "runtime/clip.hpp"
#include "runtime/input.hpp"
#include "runtime/stage.hpp"

namespace sim {
namespace {

struct Candidate {
  rt::DisplayObject* object;
  // False as well when the object is visible itself but something above it is hidden.
  bool shown;
  int depth;
  int order;  // position in a walk that visits the topmost last
};

bool matches(const rt::DisplayObject& object, std::string_view step) {
  if (object.name() == step) return true;
  auto* clip = dynamic_cast<const rt::Clip*>(&object);
  return clip && clip->symbol() && clip->symbolName() == step;
}

// Hidden branches are walked too, so a hidden object can still be found and reported as hidden.
// The counter is shared by the whole walk and rises for every child, matching or not, so orders
// compare across branches.
void collect(rt::Container& from, std::string_view step, int depth, bool shown, std::vector<Candidate>& found,
             int& order) {
  for (auto& child : from.children()) {
    bool childShown = shown && child->visible();
    if (matches(*child, step)) found.push_back({child.get(), childShown, depth, order});
    ++order;
    if (auto* box = dynamic_cast<rt::Container*>(child.get()))
      collect(*box, step, depth + 1, childShown, found, order);
  }
}

rt::DisplayObject* best(const std::vector<Candidate>& found) {
  const Candidate* pick = nullptr;
  for (const Candidate& c : found) {
    // A shown match at depth 3 beats a hidden one at depth 0; of two shown at depth 1 with orders
    // 4 and 9, the 9 wins because it is drawn later.
    if (!pick || (c.shown && !pick->shown) ||
        (c.shown == pick->shown &&
         (c.depth < pick->depth || (c.depth == pick->depth && c.order > pick->order)))) {
      pick = &c;
    }
  }
  return pick ? pick->object : nullptr;
}

}  // namespace

rt::DisplayObject* Finder::find(std::string_view path, std::string* why) const {
  rt::DisplayObject* at = &runtime_.stage();
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    std::string_view step =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    auto* box = dynamic_cast<rt::Container*>(at);
    std::vector<Candidate> found;
    int order = 0;
    // Starting from the shown state of the object reached so far keeps everything under a hidden
    // one marked hidden. An object that is no container yields no candidates, so the step fails
    // below.
    if (box) collect(*box, step, 0, at->shown(), found, order);
    rt::DisplayObject* next = best(found);
    if (!next) {
      if (why) *why = "nothing called " + std::string(step) + " in " + describe(*at);
      return nullptr;
    }
    at = next;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return at;
}

rt::Rect Finder::visibleArea() const {
  return runtime_.stage().visibleArea();
}

rt::Point Finder::toScreen(rt::Point p) const {
  return runtime_.stage().screenMatrix().apply(p);
}

// Whether the point lies outside a window that an ancestor shows its children through (a mask or a
// scroll rectangle), so a press there cannot reach the object whatever its own shape says.
bool Finder::cutOff(const rt::DisplayObject& object, rt::Point p) {
  // A scroll rectangle is in its owner's own coordinates, so the point is converted first; the
  // mask takes the stage point as it is.
  for (const rt::DisplayObject* a = object.parent(); a; a = a->parent()) {
    if (a->scrollRect() && !a->scrollRect()->contains(a->globalToLocal(p))) return true;
    if (a->mask() && !a->mask()->hitTestPoint(p, true)) return true;
  }
  return false;
}

bool Finder::reaches(rt::DisplayObject& object, rt::Point p) const {
  if (!object.hitTestPoint(p, true) || cutOff(object, p)) return false;
  return pressCountsFor(object, runtime_.input().targetAt(p));
}

bool Finder::pressCountsFor(rt::DisplayObject& object, rt::DisplayObject& target) const {
  if (&target == &object) return true;
  // Something inside the object takes the press, or the object counts for an ancestor that takes it.
  auto* box = dynamic_cast<rt::Container*>(&object);
  if (box && box->contains(target)) return true;
  auto* targetBox = dynamic_cast<rt::Container*>(&target);
  // The stage contains every object on it, so counting it would make a press on empty ground count
  // for all of them.
  return targetBox && targetBox->contains(object) && &target != &runtime_.stage();
}

Finder::Aim Finder::aim(rt::DisplayObject& object) const {
  if (!object.onStage()) return {std::nullopt, describe(object) + " is not on the stage"};
  if (!object.shown()) return {std::nullopt, describe(object) + " is hidden"};
  rt::Rect area = object.getBounds(nullptr).intersected(visibleArea());
  if (area.empty()) return {std::nullopt, describe(object) + " is off screen"};
  // The centre first, then ever finer grids over the visible part of its bounds.
  rt::Point centre{area.x + area.width / 2, area.y + area.height / 2};
  if (reaches(object, centre)) return {centre, ""};
  // Points are the middles of the grid's cells: n = 3 tries 1/6, 1/2 and 5/6 of each side. An
  // object that cannot be reached costs all 1493 tests.
  for (int n : {3, 5, 9, 17, 33}) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        rt::Point p{area.x + area.width * (i + 0.5) / n, area.y + area.height * (j + 0.5) / n};
        if (reaches(object, p)) return {p, ""};
      }
    }
  }
  rt::DisplayObject& cover = runtime_.input().targetAt(centre);
  // Something is named as the cover only if the object has shape at the centre and another object
  // takes the press there.
  if (&cover == &runtime_.stage() || !object.hitTestPoint(centre, true)) {
    return {std::nullopt, describe(object) + " takes no press anywhere on screen"};
  }
  return {std::nullopt, describe(object) + " is covered by " + describe(cover)};
}

std::optional<rt::Point> Finder::parsePoint(std::string_view text) {
  auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  double x = 0, y = 0;
  auto xs = text.substr(0, comma), ys = text.substr(comma + 1);
  auto rx = std::from_chars(xs.data(), xs.data() + xs.size(), x);
  auto ry = std::from_chars(ys.data(), ys.data() + ys.size(), y);
  // from_chars stops at the first character it cannot use, so both numbers must also end where
  // their text ends: "12,5px" and "1,2,3" are refused.
  if (rx.ec != std::errc() || rx.ptr != xs.data() + xs.size() || ry.ec != std::errc() ||
      ry.ptr != ys.data() + ys.size()) {
    return std::nullopt;
  }
  return rt::Point{x, y};
}

std::string Finder::describe(const rt::DisplayObject& object) {
  auto* clip = dynamic_cast<const rt::Clip*>(&object);
  bool unnamed = object.name().rfind("instance", 0) == 0;
  if (unnamed && clip && clip->symbol()) return clip->symbolName();
  return object.name();
}

}  // namespace sim
