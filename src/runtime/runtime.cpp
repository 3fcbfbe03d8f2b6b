/*
 * Builds the parts of a running game and passes the device's calls on to them. Input, activation,
 * resizes and replies go through guard, which hands whatever a handler throws to escaped instead
 * of letting it reach the device. markChanged and resize set sceneChanged_, and render composes a
 * frame only for that flag, a settling renderer or force.
 */
#include "runtime/runtime.hpp"

#include <stdexcept>
#include <utility>

#include "runtime/input.hpp"
#include "runtime/log.hpp"
#include "runtime/memory.hpp"
#include "runtime/renderer.hpp"
#include "runtime/scheduler.hpp"
#include "runtime/tween_engine.hpp"

namespace rt {
namespace {

// Set only after the constructor's check has passed, so a refused second runtime leaves the first
// in place.
Runtime* running = nullptr;

}  // namespace

Runtime::Runtime(Device& device) : device_(device) {
  if (running) throw std::logic_error("only one runtime may run at a time");
  running = this;
  keepLargeBlocksApart();
  stage_ = rt::make<Stage>();
  stage_->setScreenSize(device.screenWidth(), device.screenHeight());
  scheduler_ = std::make_unique<Scheduler>(*stage_);
  tweens_ = std::make_unique<TweenEngine>();
  scheduler_->addTickWork([this](double now) { tweens_->step(now); });
  renderer_ = std::make_unique<Renderer>();
  input_ = std::make_unique<InputRouter>(*stage_);
}

Runtime::~Runtime() {
  {
    // Handlers and destructors set off by this teardown still find the runtime, since running is
    // cleared last.
    DeliveryScope scope;
    singles_.clear();
    tweens_->killAll(false);
    stage_->removeChildren();
    stage_.reset();
  }
  input_.reset();
  tweens_.reset();
  scheduler_.reset();
  renderer_.reset();
  running = nullptr;
}

Runtime& Runtime::current() {
  if (!running) throw std::logic_error("no runtime is running");
  return *running;
}

bool Runtime::exists() {
  return running != nullptr;
}

double Runtime::now() const {
  return device_.nowMs();
}
double Runtime::random() const {
  return device_.random();
}

template <class Fn>
static void guard(Runtime& runtime, const char* where, Fn&& fn) {
  DeliveryScope scope;
  try {
    fn();
  } catch (...) {
    runtime.escaped(std::current_exception(), where);
  }
}

static Point toStage(Stage& stage, double px, double py) {
  // With a ratio of 2 and a band of 100 pixels on the left, a press at px 300 lands at stage x
  // (300 - 100) / 2 = 100.
  return stage.screenMatrix().inverted().apply(Point{px, py});
}

void Runtime::pointerDown(int finger, double px, double py) {
  guard(*this, "a press handler", [&] { input_->pointerDown(finger, toStage(*stage_, px, py)); });
}

void Runtime::pointerMove(int finger, double px, double py) {
  guard(*this, "a move handler", [&] { input_->pointerMove(finger, toStage(*stage_, px, py)); });
}

void Runtime::pointerUp(int finger, double px, double py) {
  guard(*this, "a release handler", [&] { input_->pointerUp(finger, toStage(*stage_, px, py)); });
}

void Runtime::gesture(GesturePhase phase, double px, double py, double scale, double rotationDeg) {
  guard(*this, "a gesture handler",
        [&] { input_->gesture(phase, toStage(*stage_, px, py), scale, rotationDeg); });
}

void Runtime::key(Key key, bool down) {
  guard(*this, "a key handler", [&] {
    if (input_->key(key, down)) device_.exitApp();
  });
}

void Runtime::setActive(bool active) {
  if (active == active_) return;  // activation and deactivation strictly take turns
  active_ = active;
  guard(*this, active ? "an activate handler" : "a deactivate handler",
        [&] { stage_->dispatch(active ? events::activate : events::deactivate); });
}

void Runtime::resize(int widthPx, int heightPx) {
  guard(*this, "a resize handler", [&] {
    stage_->setScreenSize(widthPx, heightPx);
    stage_->dispatch("resize");
  });
  // Outside the guarded step, so a new frame is due even when a handler throws.
  sceneChanged_ = true;
}

void Runtime::advance() {
  guard(*this, "a reply handler", [&] { device_.poll(); });
  // The clock is read after the replies have run, so a timeout they book that is already due runs
  // in this same call.
  scheduler_->run(now());
}

double Runtime::nextDueMs() const {
  return scheduler_->nextDueMs();
}

bool Runtime::render(BitmapData& target, bool force) {
  if (!force && !sceneChanged_ && !renderer_->settling()) return false;
  // Cleared before drawing, so a change marked while the frame is composed is kept for the next
  // one.
  sceneChanged_ = false;
  renderer_->draw(*stage_, target, stage_->screenMatrix(), true, bandColor);
  return true;
}

void Runtime::collectGarbage() {
  renderer_->trim();
  library_.letGoOfUnshownDrawings();
  // Last, so that it can return what the two calls above have freed.
  returnFreedMemory();
}

void Runtime::escaped(std::exception_ptr error, std::string_view where) {
  std::string what = "unknown error";
  try {
    // Rethrowing gives access to the message; a thrown value not derived from std::exception keeps
    // "unknown error".
    std::rethrow_exception(std::move(error));
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::string line = "error escaped from " + std::string(where) + ": " + what;
  device_.log(line);
  if (onEscapedError) onEscapedError(line);
}

}  // namespace rt
