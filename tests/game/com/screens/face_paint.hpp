#pragma once
// The make-up studio with the game's own art, painted as a finger paints: the tool taken from its cup
// and drawn across a spot where the face shows paint. The studio's own tests use it, and so do the
// screens that show the paint afterwards.

#include <string>

#include <gtest/gtest.h>

#include "dressup_test.hpp"
#include "runtime/clip.hpp"

namespace brisella {

class FacePaintTest : public DressupTest {
 protected:
  FacePaintTest() : DressupTest(sim::PlayOptions{}) {}

  rt::Clip* tool(const std::string& category) {
    for (const auto& child : screen()->children()) {
      auto* clip = dynamic_cast<rt::Clip*>(child.get());
      if (clip && clip->symbolName() == category) return clip;
    }
    return nullptr;
  }
  static std::string at(rt::Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
  // A stage point where the holder shows paint: inside the shape that masks it (the middle of its first
  // part, found from the left), else the middle of the holder.
  static rt::Point paintSpot(const rt::Clip& holder) {
    const rt::DisplayObject* shape = holder.mask();
    rt::Rect extent = *holder.extent();
    if (!shape) return holder.localToGlobal({extent.width / 2, extent.height / 2});
    rt::Rect area = shape->getBounds(nullptr);
    constexpr int steps = 40;
    for (int i = 1; i < steps; ++i) {
      double x = area.x + area.width * i / steps;
      double top = -1, bottom = -1;
      for (int j = 1; j < steps; ++j) {
        double y = area.y + area.height * j / steps;
        if (!shape->hitTestPoint({x, y}, true)) continue;
        if (top < 0) top = y;
        bottom = y;
      }
      if (top >= 0 && bottom - top > area.height / 4) return {x + area.width / 10, (top + bottom) / 2};
    }
    return {area.x + area.width / 2, area.y + area.height / 2};
  }
  // Takes the tool from its cup and paints a short line through the spot.
  void paintAcross(rt::Clip& brush, rt::Point spot_) {
    auto grip = driver().finder().aim(brush);
    ASSERT_TRUE(grip.point) << grip.problem;
    driver().press(at(*grip.point));
    driver().move(at({grip.point->x, grip.point->y + 2}));
    wait(sim::Driver::frameMs);
    rt::Point tip = brush.require<rt::DisplayObject>("hitZone").localToGlobal({0, 0});
    rt::Point finger = stage().pointer();
    for (double dx : {-12.0, -4.0, 4.0, 12.0}) {
      driver().move(at({spot_.x + dx - (tip.x - finger.x), spot_.y - (tip.y - finger.y)}));
      wait(sim::Driver::frameMs);
    }
    driver().release();
    wait(sim::Driver::frameMs);
  }
};

}  // namespace brisella
