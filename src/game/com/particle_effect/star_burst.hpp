#pragma once
// A burst: a clip that a screen makes for one spray of particles where something was chosen, places on
// itself and starts at a point. It runs by itself for a fixed number of frames: its first frames throw
// particles from the point, later ones only off the stage, and then its emitter stands still. It never
// takes a tap, stays where it was put and goes with its screen. StarOn bursts stars, StarAnim bubbles.

#include <memory>

#include "runtime/clip.hpp"
#include "runtime/particles.hpp"

namespace brisella {

class StarBurst : public rt::Clip {
 public:
  static constexpr double timePerFrame = 2;  // emitter time units a frame
  static constexpr int hiddenFrom = 10;      // frames after StopEmit from which births go off the stage
  static constexpr int lastFrame = 30;       // after StopEmit, when the emitter stops for good
  static constexpr rt::Point offStage{2000, 2000};

  // Remembers the point (in the clip's own units) and starts throwing from it. The clip must be on the
  // displayed stage already.
  void StartEmit(int Xpos, int Ypos);
  // Starts counting the frames to the end of the burst.
  void StopEmit();

  DisplayObject* hitTarget(rt::Point) override { return nullptr; }

  std::shared_ptr<rt::ParticleEmitter> emitter;
  int _emitting_time = 0;
  int myX = 0, myY = 0;

 protected:
  StarBurst();
  virtual std::shared_ptr<rt::ParticleEmitter> makeEmitter() const = 0;

 private:
  void onAddedToStage();
  void onFrame();
  void renderStep();
  void stopStep();
  bool rendering_ = false;
  bool stopping_ = false;
};

class StarOn : public StarBurst {
 protected:
  std::shared_ptr<rt::ParticleEmitter> makeEmitter() const override;
};

class StarAnim : public StarBurst {
 protected:
  std::shared_ptr<rt::ParticleEmitter> makeEmitter() const override;
};

}  // namespace brisella
