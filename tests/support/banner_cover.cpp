#include "support/banner_cover.hpp"

#include <algorithm>

#include "runtime/input.hpp"
#include "runtime/stage.hpp"
#include "support/finder.hpp"

namespace sim {
namespace {

// The name the ad manager gives the house banner's container on the stage.
constexpr std::string_view bannerName = "customAdBanner";
// The banner is this share of the screen's height on a portrait stage.
constexpr double bannerRatioPortrait = 10.41;
// Samples per side of a control's bounds.
constexpr int grid = 24;
// A control whose bounds span more than this share of the visible area is a surface, not a button.
constexpr double surfaceShare = 0.5;

bool listens(const rt::DisplayObject& object) {
  return object.hasEventListener(rt::events::tap) || object.hasEventListener(rt::events::press) ||
         object.hasEventListener(rt::events::release);
}

// A control listens for presses itself, or is a named part of a clip that listens and tells its parts
// apart by name (a menu, a bar of buttons).
bool answersPresses(const rt::DisplayObject& object) {
  if (listens(object)) return true;
  bool named = !object.name().empty() && object.name().rfind("instance", 0) != 0;
  if (!named) return false;
  for (const rt::DisplayObject* a = object.parent(); a && a->parent(); a = a->parent())
    if (listens(*a)) return true;
  return false;
}

rt::Container* bannerOf(rt::Runtime& runtime) {
  auto* banner = dynamic_cast<rt::Container*>(runtime.stage().getChildByName(bannerName));
  if (!banner || !banner->visible() || banner->numChildren() == 0) return nullptr;
  return banner;
}

struct Walk {
  rt::Runtime& runtime;
  rt::Container& banner;
  rt::Rect strip;
  rt::Rect visible;
  std::vector<CoveredControl> found;

  // A press at the point reaches the banner now, or the control where a taller banner would lie.
  bool inTheWay(rt::DisplayObject& object, rt::Point p) {
    rt::DisplayObject& target = runtime.input().targetAt(p);
    return banner.contains(target) || Finder(runtime).pressCountsFor(object, target);
  }

  void check(rt::DisplayObject& object, const std::string& path) {
    rt::Rect area = object.getBounds(nullptr).intersected(visible);
    if (area.empty() || area.intersected(strip).empty()) return;
    if (area.width * area.height > surfaceShare * visible.width * visible.height) return;
    CoveredControl control{path, object.getBounds(nullptr)};
    for (int i = 0; i < grid; ++i) {
      for (int j = 0; j < grid; ++j) {
        rt::Point p{area.x + area.width * (i + 0.5) / grid, area.y + area.height * (j + 0.5) / grid};
        if (!object.hitTestPoint(p, true) || Finder::cutOff(object, p)) continue;
        ++control.painted;
        if (strip.contains(p) && inTheWay(object, p)) ++control.covered;
      }
    }
    if (control.covered > 0) found.push_back(std::move(control));
  }

  void visit(rt::DisplayObject& object, const std::string& path) {
    if (!object.visible() || &object == &banner) return;
    if (object.takesPointer() && answersPresses(object) && &object != &runtime.stage()) check(object, path);
    auto* box = dynamic_cast<rt::Container*>(&object);
    if (!box || !box->mouseChildren()) return;
    for (auto& child : box->children())
      visit(*child, path.empty() ? Finder::describe(*child) : path + "/" + Finder::describe(*child));
  }
};

}  // namespace

std::optional<rt::Rect> bannerStrip(rt::Runtime& runtime) {
  rt::Container* banner = bannerOf(runtime);
  if (!banner) return std::nullopt;
  rt::Stage& stage = runtime.stage();
  rt::Rect visible = Finder(runtime).visibleArea();
  double ratio =
      std::min(stage.fullScreenWidth() / stage.stageWidth(), stage.fullScreenHeight() / stage.stageHeight());
  double height = stage.fullScreenHeight() / bannerRatioPortrait / ratio;
  rt::Rect picture = banner->getBounds(nullptr);
  return rt::Rect{visible.x, visible.y, visible.width, std::max(height, picture.bottom() - visible.y)};
}

std::vector<CoveredControl> controlsUnderBanner(rt::Runtime& runtime) {
  rt::Container* banner = bannerOf(runtime);
  auto strip = bannerStrip(runtime);
  if (!banner || !strip) return {};
  Walk walk{runtime, *banner, *strip, Finder(runtime).visibleArea(), {}};
  walk.visit(runtime.stage(), "");
  return walk.found;
}

}  // namespace sim
