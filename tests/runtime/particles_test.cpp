/*
 * Checks how an emitter bears particles, ages, moves and removes them, and keeps their pictures in
 * a container. Init functions set up each newborn, then the rules run on the particles in the
 * order they were added, so a later rule sees what an earlier one changed. Most tests call update
 * by hand with a step in the emitter's own time units; one lets the frame tick do it through start
 * and stop.
 */
#include "runtime/particles.hpp"

#include <cmath>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include "runtime/clip.hpp"
#include "support/phone_test.hpp"

namespace {

using namespace rt;

class ParticlesTest : public sim::PhoneTest {
 protected:
  // box is declared further down, but member initialisers run before this body, so it already
  // exists here.
  ParticlesTest() { stage().addChild(box); }

  // An emitter whose particles live exactly `life` units, with the rules in the usual order.
  std::shared_ptr<ParticleEmitter> emitter(double rate, double life) {
    auto e = rt::make<ParticleEmitter>(rate);
    e->setContainer(box);
    e->addInit(
        particles::images({{[] { return std::static_pointer_cast<DisplayObject>(rt::make<Clip>()); }, 1}}));
    // Equal ends leave no room for chance, so the tests can count steps exactly.
    e->addInit(particles::lifeBetween(life, life));
    // Gravity comes before motion and motion before turning, so a step moves by the velocity it
    // has just changed.
    for (const auto& rule : {particles::ageing(), particles::deathAtEnd(), particles::scaleCurve(15, 30),
                             particles::alphaCurve(10, 10), particles::gravity({0, 0.1}), particles::motion(),
                             particles::faceFlight(90)}) {
      e->addRule(rule);
    }
    return e;
  }

  std::shared_ptr<Clip> box = rt::make<Clip>();
};

TEST_F(ParticlesTest, TheClockBearsAtItsRateCarryingFractionsOver) {
  auto e = emitter(0.5, 100);
  e->setPoint({100, 200});
  e->update(3);  // 1.5 due: one now, the half carried over
  ASSERT_EQ(e->particles().size(), 1u);
  EXPECT_NEAR(e->particles().front().position.x, 100, 1e-9) << "born at the point, standing still";
  e->update(1);
  EXPECT_EQ(e->particles().size(), 2u) << "the carried half and this step's half make one more";
  EXPECT_EQ(box->numChildren(), 2);
  e->update(0);
  EXPECT_EQ(e->particles().size(), 2u);
}

TEST_F(ParticlesTest, LivesOfFifteenAndThirtyFiveShowForSevenAndSeventeenStepsOfTwo) {
  for (double life : {15.0, 35.0}) {
    // A step of 2 at rate 0.5 makes 1 due, with nothing carried over.
    auto e = emitter(0.5, life);  // one particle per step of 2
    e->update(2);
    // A copy, because later updates change the list. It also shares ownership of the picture, so
    // the raw pointer below stays valid after the emitter has dropped the particle.
    const Particle first = e->particles().front();
    // The newborn is aged in the step that bears it: at age 2 it is 2/15 of full scale and 2/10 of
    // full alpha.
    EXPECT_NEAR(first.scale, 2.0 / 15, 1e-9);
    EXPECT_NEAR(first.alpha, 0.2, 1e-9);
    EXPECT_EQ(first.image->scaleX(), first.scale);
    EXPECT_EQ(first.image->alpha(), first.alpha);
    auto* picture = first.image.get();
    int seen = 1;
    while (box->contains(*picture)) {
      e->update(2);
      if (box->contains(*picture)) ++seen;
    }
    // With life 15 the picture shows at ages 2 to 14, seven steps, and is gone at 16; with life 35
    // it shows at 2 to 34, seventeen steps.
    EXPECT_EQ(seen, life == 15 ? 7 : 17) << "life " << life;
    e.reset();
    EXPECT_EQ(box->numChildren(), 0) << "a released emitter takes its pictures with it";
  }
}

TEST_F(ParticlesTest, GravityMotionAndTurningFollowTheFlight) {
  // This emitter has neither container nor pictures, so the rules must work on a particle without
  // an image.
  auto e = rt::make<ParticleEmitter>(1);
  e->addInit([](Particle& p) {
    p.velocity = {3, 0};
    p.life = p.lifetime = 100;
  });
  e->addRule(particles::gravity({0, 0.5}));
  e->addRule(particles::motion());
  e->addRule(particles::faceFlight(90));
  e->setPoint({10, 20});
  e->update(2);
  const Particle& p = e->particles().front();
  // Velocity y becomes 0.5 * 2 = 1 first, then y moves by 1 * 2 to 22; with motion before gravity
  // it would have stayed at 20.
  EXPECT_DOUBLE_EQ(p.velocity.y, 1);
  EXPECT_DOUBLE_EQ(p.position.x, 16);
  EXPECT_DOUBLE_EQ(p.position.y, 22);
  EXPECT_NEAR(p.rotation, std::atan2(1, 3) * 180 / std::numbers::pi + 90, 1e-9);
}

TEST_F(ParticlesTest, RunningOnTheFrameTickEndsWithStopAndWithTheEmitter) {
  // A life this long outlasts the test, so the count changes through births alone.
  auto e = emitter(1, 1000);
  e->start(2);
  // Three frames at 24 a second and a millisecond to spare; each tick is a step of 2 at rate 1,
  // hence at least six particles.
  advance(1000.0 / 24 * 3 + 1);
  std::size_t afterThree = e->particles().size();
  EXPECT_GE(afterThree, 6u);
  e->stop();
  advance(500);
  EXPECT_EQ(e->particles().size(), afterThree);
  e->start(2);
  // Watches without owning, to show that a running emitter is not kept alive by the tick that
  // drives it.
  std::weak_ptr<ParticleEmitter> watch = e;
  e.reset();
  advance(500);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(box->numChildren(), 0);
}

TEST_F(ParticlesTest, RandomStartsStayInTheirRanges) {
  auto e = rt::make<ParticleEmitter>(1);
  auto named = [](const char* name) {
    return [name] {
      auto c = rt::make<Clip>();
      c->setName(name);
      return std::static_pointer_cast<DisplayObject>(c);
    };
  };
  e->setContainer(box);
  e->addInit(particles::images({{named("a"), 3}, {named("b"), 3}}));
  e->addInit(particles::velocityInRing(5, 15));
  e->addInit(particles::lifeBetween(15, 35));
  // One step bears all 400 at once. No rules were added, so speed and life are still as the init
  // functions set them.
  e->update(400);
  std::set<std::string> names;
  bool left = false, right = false, up = false, down = false;
  for (const Particle& p : e->particles()) {
    double speed = std::hypot(p.velocity.x, p.velocity.y);
    // The small allowance is for rounding, as the speed is worked out again from its two
    // components.
    EXPECT_GE(speed, 5 - 1e-9);
    EXPECT_LE(speed, 15 + 1e-9);
    EXPECT_GE(p.life, 15);
    EXPECT_LE(p.life, 35);
    left |= p.velocity.x<-5, right |= p.velocity.x> 5, up |= p.velocity.y<-5, down |= p.velocity.y> 5;
    names.insert(p.image->name());
  }
  EXPECT_TRUE(left && right && up && down) << "directions cover the whole circle";
  EXPECT_EQ(names, (std::set<std::string>{"a", "b"}));
  // Pictures go in at random depths: some below the first one, some above it.
  int marker = box->getChildIndex(*e->particles().front().image);
  // Were newcomers always put on top, the first picture would stay at 0; were they always put
  // beneath, it would be last.
  EXPECT_GT(marker, 0);
  EXPECT_LT(marker, box->numChildren() - 1);
}

}  // namespace
