#pragma once
// A small 2D particle engine. An emitter makes particles at its point on a steady clock, gives each a
// picture of its own (any display object), a velocity and a life, and then, step by step, runs its
// behaviours over every particle in the order they were added: ageing, death, gravity, motion, turning
// with the flight, and scale and opacity curves. The pictures live in a container that the emitter shows
// them in, held without owning it; a dead particle's picture leaves that container.
//
// Time is counted in the emitter's own units. The owner either steps the emitter itself (`update`) or
// lets it run on the frame tick (`start`), a set number of units a frame; like every runtime object it
// goes quiet when released, and takes its pictures out of the container with it.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display.hpp"
#include "runtime/event.hpp"

namespace rt {

struct Particle {
  Point position;
  Point velocity;       // units per time unit
  double lifetime = 0;  // the life it was born with
  double life = 0;      // what is left of it
  double rotation = 0;  // degrees
  double scale = 1;
  double alpha = 1;
  bool dead = false;
  DisplayPtr image;

  double age() const { return lifetime - life; }
};

// Sets up a particle at its birth, after its position is set to the emitter's point.
using ParticleInit = std::function<void(Particle&)>;
// One behaviour of a step of `dt` time units.
using ParticleRule = std::function<void(Particle&, double dt)>;
// Makes a particle's picture.
using ImageMaker = std::function<DisplayPtr()>;

class ParticleEmitter : public EventDispatcher {
 public:
  // `rate` particles per time unit; fractions carry over from step to step.
  explicit ParticleEmitter(double rate = 1);
  ~ParticleEmitter() override;

  // Where particles are born, in the container's coordinates.
  Point point() const { return point_; }
  void setPoint(Point p) { point_ = p; }

  // The container the pictures are shown in; a new picture goes in at a random depth among its children.
  void setContainer(const std::shared_ptr<Container>& container) { container_ = container; }

  void addInit(ParticleInit init) { inits_.push_back(std::move(init)); }
  void addRule(ParticleRule rule) { rules_.push_back(std::move(rule)); }

  // One step: the clock's new particles are born at the point, then every rule runs over every particle
  // (the newborn included) until it dies; the dead leave, the living pictures take their particle's place.
  void update(double dt);
  // Steps by `timePerFrame` on every frame tick, until stop().
  void start(double timePerFrame = 1);
  void stop();
  bool running() const { return running_; }

  const std::vector<Particle>& particles() const { return particles_; }

 private:
  void onFrame();
  void bear(int count);
  void show(Particle& particle) const;
  void hide(Particle& particle) const;

  double rate_;
  double owed_ = 0;  // particles due but not yet born
  Point point_;
  std::weak_ptr<Container> container_;
  std::vector<ParticleInit> inits_;
  std::vector<ParticleRule> rules_;
  std::vector<Particle> particles_;
  double timePerFrame_ = 1;
  bool running_ = false;
};

// The usual initialisers and rules. Random numbers come from the runtime's one random source.
namespace particles {

// A picture chosen by weight among the makers.
ParticleInit images(std::vector<std::pair<ImageMaker, double>> weighted);
// Speed between `inner` and `outer` (inner + (outer - inner)·√u), direction uniform between `fromDeg`
// and `toDeg` (0: along +x, 90: along +y).
ParticleInit velocityInRing(double inner, double outer, double fromDeg = -180, double toDeg = 180);
// Life uniform between the two.
ParticleInit lifeBetween(double shortest, double longest);

// Life decreases by the step's time, never below 0.
ParticleRule ageing();
// Dies once its life is 0.
ParticleRule deathAtEnd();
// Velocity grows by the acceleration times the step's time.
ParticleRule gravity(Point acceleration);
// Position grows by velocity times the step's time.
ParticleRule motion();
// Turns to the direction of flight, plus `offsetDeg`.
ParticleRule faceFlight(double offsetDeg = 0);
// Grows from 0 over its first `in` units of age and shrinks to 0 over its last `out` units of life.
ParticleRule scaleCurve(double in, double out);
ParticleRule alphaCurve(double in, double out);

}  // namespace particles

}  // namespace rt
