#pragma once
// Which controls on the stage the house banner covers, or would cover: the objects that answer presses
// or taps themselves, wherever their painted part lies in the strip at the top of the screen that the
// banner takes while it shows. The strip is as high as the banner can be (its share of the screen's
// height), whatever the shape of the picture shown now, so a control that is clear of it is clear of
// every banner. The driver's `covered` command and the screen tests of the banner share it.

#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/runtime.hpp"

namespace sim {

struct CoveredControl {
  std::string path;  // instance names from the stage down
  rt::Rect bounds;   // on the stage
  int covered = 0;   // sample points of its painted part in the strip that a press would reach
  int painted = 0;   // sample points of its painted part on screen
};

// The banner's strip on the stage, or nothing while the banner is hidden or shows no picture.
std::optional<rt::Rect> bannerStrip(rt::Runtime& runtime);

// Every control in the strip, topmost last; empty while no banner shows. Surfaces that take presses over
// most of the screen (a drag area, a veil that closes a panel) are left out: most of them stays in reach.
std::vector<CoveredControl> controlsUnderBanner(rt::Runtime& runtime);

}  // namespace sim
