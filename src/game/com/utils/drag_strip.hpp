#pragma once
// The dragging that the game's item strips share: a press on the strip (or anything inside it) makes it
// follow the finger along one axis without bounds; a sampler notes where it was every few milliseconds;
// on release it flings on from the last sample and springs back inside its resting limits. What the
// fling and the limits are is the concrete strip's business. A strip is owned by its screen.

#include <memory>

#include "runtime/clip.hpp"
#include "runtime/stage.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class DragStrip : public rt::Clip {
 public:
  enum class Axis { X, Y };

  static constexpr double swipeSpeed = 0.3;        // fling, seconds
  static constexpr double swipeReturnSpeed = 0.5;  // spring-back, seconds
  static constexpr double speedModifier = 1.5;     // fling factor
  // A tap on a child counts only when the finger moved at most this far along the axis since its press.
  static constexpr double tapTolerance = 10;

  // Whether a tap on a child is a tap rather than the end of a drag; screens ask from their tap handlers.
  bool tapCounts(const rt::PointerEvent& tap) const;

 protected:
  DragStrip(Axis axis, double sampleMs);

  // Makes the sampler and starts answering presses; the strip's set-up calls it once.
  void armDragging();
  // The strip's place along its axis.
  double along() const;
  void setAlong(double value);
  // Tweens the place along the axis; with `thenCheck` the limits are checked again at its end.
  void slideTo(double target, double seconds, bool thenCheck = false);

  // Called at each press, before the drag starts (strips recompute their far limit here).
  virtual void beforeDrag() {}
  // Where a release at `released` flings to, the last sample being `sampled`.
  virtual double flingTarget(double released, double sampled) const = 0;
  // Sends the strip back inside its limits when it lies beyond one.
  virtual void checkLimits() = 0;

 private:
  void onPress(rt::Event& event);
  void onFrame(rt::Event& event);
  void onSample(rt::Event& event);
  void onRelease(rt::Event& event);
  void onLeaveStage(rt::Event& event);
  void endDrag();
  double pointerAlong(rt::Point stagePoint) const;

  Axis axis_;
  double sampleMs_;
  std::shared_ptr<rt::Timer> sampler_;
  std::weak_ptr<rt::Stage> dragStage_;  // the stage whose release ends the drag, while one runs
  double pressedAt_ = 0;                // the finger along the axis at the last press
  double pressOffset_ = 0;
  double sampled_ = 0;
};

}  // namespace brisella
