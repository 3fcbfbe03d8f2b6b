/*
 * Runs the game's shared state and art on a simulated phone and drives one finger over it in stage
 * units. The constructor resets the shared state and sets the visible size before it binds classes
 * and loads the fixture, and the destructor drops the shared objects again. Presses, moves and
 * releases pass through the stage's screen matrix and reach the runtime as pointer 0.
 */
#include "strip_world.hpp"

#include <algorithm>

#include "game/ads/ad_manager.hpp"
#include "game/classes.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/igniter_statics.hpp"
#include "game/more_games/cross_promotion.hpp"

namespace brisella::testing {
namespace {

sim::SimOptions phoneShape(const Shape& shape) {
  sim::SimOptions options;
  options.width = shape.width;
  options.height = shape.height;
  return options;
}

}  // namespace

StripWorld::StripWorld(Shape shape, const std::string& fixture) : phone(phoneShape(shape)), runtime(phone) {
  runtime.onEscapedError = [](const std::string& line) { ADD_FAILURE() << line; };
  Repository::reset();
  Repository::ads = shape.ads;
  Repository::STAGE_REF = &stage();
  // The smaller ratio fits the game area both ways, so the longer side gets units to spare. With a
  // 720 by 1280 game area, a 720 by 1600 phone gives ratio 1 and hr 1600.
  double ratio = std::min(shape.width / Repository::GAME_WIDTH, shape.height / Repository::GAME_HEIGHT);
  DocumentStatics::wr = shape.width / ratio;
  DocumentStatics::hr = shape.height / ratio;
  bindClasses();
  art().loadFile(std::string(BRISELLA_SOURCE_DIR "/tests/fixtures/") + fixture);
  art().loadSounds(BRISELLA_SOURCE_DIR "/tests/fixtures/art/sounds");
  for (const auto& problem : art().check()) ADD_FAILURE() << problem.text();
}

StripWorld::~StripWorld() {
  // Shared objects of the game go with the runtime they belong to.
  DocumentStatics::myAds.reset();
  IgniterStatics::myVorn.reset();
  IgniterStatics::myTrackManager.reset();
  Repository::STAGE_REF = nullptr;
}

rt::Clip& StripWorld::show(const std::string& symbol) {
  auto screen = art().create(symbol);
  stage().addChild(screen);
  return *screen;
}

rt::Point StripWorld::screenPoint(rt::Point stagePoint) {
  return stage().screenMatrix().apply(stagePoint);
}

void StripWorld::press(rt::Point stagePoint) {
  finger_ = stagePoint;
  rt::Point p = screenPoint(stagePoint);
  runtime.pointerDown(0, p.x, p.y);
}

void StripWorld::moveTo(rt::Point stagePoint) {
  finger_ = stagePoint;
  rt::Point p = screenPoint(stagePoint);
  runtime.pointerMove(0, p.x, p.y);
}

void StripWorld::release() {
  // A release takes no point of its own: it lands where the last press or move left the finger.
  rt::Point p = screenPoint(finger_);
  runtime.pointerUp(0, p.x, p.y);
}

void StripWorld::drag(rt::Point from, rt::Point to) {
  constexpr int steps = 5;
  constexpr double frameMs = 1000.0 / 24;
  press(from);
  // Dragging from x 396 to 246 moves to 366, 336, 306, 276 and 246, with a frame after each, so
  // the release comes a frame after the last move.
  for (int i = 1; i <= steps; ++i) {
    moveTo({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    advance(frameMs);
  }
  release();
}

}  // namespace brisella::testing
