#pragma once
// A simulated phone of a chosen shape with the small stand-in screens of a widget fixture loaded, and
// one finger to drag with, in stage units. Shared state of the game starts afresh in every world.

#include <string>

#include <gtest/gtest.h>

#include "game/com/data/repository.hpp"
#include "game/document_statics.hpp"
#include "runtime/input.hpp"
#include "runtime/runtime.hpp"
#include "support/sim_phone.hpp"

namespace brisella::testing {

struct Shape {
  int width = 720;
  int height = 1280;
  bool ads = true;
};

class StripWorld {
 public:
  // `fixture`: an art file below tests/fixtures.
  explicit StripWorld(Shape shape = {}, const std::string& fixture = "strips/strips.svg");
  ~StripWorld();

  rt::Stage& stage() { return runtime.stage(); }
  rt::Library& art() { return runtime.library(); }
  // Makes a stand-in screen and puts it on the stage.
  rt::Clip& show(const std::string& symbol);

  void advance(double ms) { phone.advance(ms); }
  void press(rt::Point stagePoint);
  void moveTo(rt::Point stagePoint);
  void release();
  // Press, move along the path one frame at a time, release.
  void drag(rt::Point from, rt::Point to);

  sim::SimPhone phone;
  rt::Runtime runtime;

 private:
  rt::Point screenPoint(rt::Point stagePoint);
  rt::Point finger_;
};

}  // namespace brisella::testing
