#pragma once
// The scene the drawing benchmark measures: a furnished room as one large drawing, and a doll of a few
// dozen drawings in nested clips (a masked face layer, a windowed painting holder) standing in it, as the
// dress-up screens show them.

#include <memory>

#include "runtime/bitmap.hpp"
#include "runtime/clip.hpp"
#include "runtime/display.hpp"

namespace bench {

struct Scene {
  std::shared_ptr<rt::Container> room;
  std::shared_ptr<rt::Container> doll;
  std::shared_ptr<rt::Clip> paintHolder;  // a doll layer painted into with a picture brush
  std::shared_ptr<rt::BitmapData> brush;
  int pieces = 0;  // drawings in the scene
};

// Builds the scene on the stage.
Scene buildScene(rt::Container& stage);

}  // namespace bench
