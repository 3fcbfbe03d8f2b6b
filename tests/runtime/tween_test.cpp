/*
 * Checks the tween functions against a simulated clock: start a tween, advance the phone, then
 * compare the object's properties and the words its handlers left in `said`. The order of those
 * words shows which tween ended first, and running() shows whether the engine still holds any.
 * Three themes recur: which tween owns a property when two want it, what killing or completing
 * does, and what happens when a target is released. Nothing moves between calls to advance(), so a
 * check made right after a call sees what the call itself did.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/net.hpp"
#include "runtime/scheduler.hpp"
#include "runtime/tween.hpp"
#include "runtime/tween_engine.hpp"
#include "support/phone_test.hpp"
#include "support/shapes.hpp"

namespace {

using namespace rt;
using Words = std::vector<std::string>;

class TweenTest : public sim::PhoneTest {
 protected:
  // The action holds a copy of the word and a pointer to the fixture, so it can run at any later
  // tick of the same test.
  Action note(const std::string& word) {
    return [this, word] { said.push_back(word); };
  }
  std::size_t running() { return runtime.tweens().count(); }

  // The stage and this member each hold a reference, so a test that wants the block gone has to
  // remove it from the stage and reset the member.
  std::shared_ptr<sim::Block> box = sim::block("box", {0, 0, 100, 100}, &stage());
  std::shared_ptr<sim::Block> other = sim::block("other", {0, 0, 100, 100}, &stage());
  Words said;
};

TEST_F(TweenTest, FollowsTheDeviceClockWithQuadOutByDefault) {
  std::vector<std::pair<double, double>> seen;  // time and x at every update
  tween::to(*box, 1, {.x = 100, .onUpdate = [&] { seen.emplace_back(phone.nowMs(), box->x()); }});
  advance(1200);
  ASSERT_GT(seen.size(), 20u);
  for (auto [at, x] : seen) {
    // Updates before the full second must lie on the curve: at 500 ms quadOut gives 0.75, so x is
    // 75. The last update comes at the first tick at or after 1000 ms and must be exactly 100,
    // which is checked below.
    if (at < 1000) {
      EXPECT_NEAR(x, 100 * ease::quadOut(at / 1000), 1e-9) << "at " << at;
    }
  }
  EXPECT_EQ(seen.back().second, 100);
  EXPECT_GE(seen.back().first, 1000);
  EXPECT_EQ(running(), 0u);
}

TEST(Ease, EndsAndShapes) {
  const Ease all[] = {ease::linear,     ease::quadIn,     ease::quadOut,    ease::quadInOut,
                      ease::cubicIn,    ease::cubicOut,   ease::cubicInOut, ease::quartIn,
                      ease::quartOut,   ease::quartInOut, ease::quintIn,    ease::quintOut,
                      ease::quintInOut, ease::sineIn,     ease::sineOut,    ease::sineInOut,
                      ease::expoIn,     ease::expoOut,    ease::expoInOut,  ease::circIn,
                      ease::circOut,    ease::circInOut,  ease::backIn,     ease::backOut,
                      ease::backInOut,  ease::elasticIn,  ease::elasticOut, ease::elasticInOut,
                      ease::bounceIn,   ease::bounceOut,  ease::bounceInOut};
  for (std::size_t i = 0; i < std::size(all); ++i) {
    EXPECT_NEAR(all[i](0), 0, 1e-12) << "ease " << i;
    EXPECT_NEAR(all[i](1), 1, 1e-12) << "ease " << i;
  }
  struct Point {
    Ease ease;
    double at, value;
  };
  // Single points tell apart curves that share the same ends. For example, quartOut at 0.5 is 1 -
  // 0.5^4 = 0.9375 and circOut is the root of 1 - 0.25.
  const Point points[] = {{ease::linear, 0.5, 0.5},         {ease::quadIn, 0.5, 0.25},
                          {ease::quadOut, 0.5, 0.75},       {ease::quadInOut, 0.25, 0.125},
                          {ease::cubicIn, 0.5, 0.125},      {ease::quartOut, 0.5, 0.9375},
                          {ease::sineInOut, 0.5, 0.5},      {ease::circOut, 0.5, 0.8660254},
                          {ease::bounceOut, 0.5, 0.765625}, {ease::elasticOut, 0.2, 1.125}};
  for (auto& p : points) EXPECT_NEAR(p.ease(p.at), p.value, 1e-6) << "at " << p.at;
  EXPECT_LT(ease::backIn(0.2), 0);   // pulls back before it goes
  EXPECT_GT(ease::backOut(0.8), 1);  // overshoots before it settles
}

TEST_F(TweenTest, ANewTweenTakesOnlyTheSharedProperties) {
  tween::to(*box, 1, {.x = 100, .y = 100, .scale = 2, .onComplete = note("first")});
  tween::to(*other, 1, {.x = 100, .onComplete = note("other")});
  advance(200);
  // At 200 ms this takes x and scaleX away from the first tween, which goes on with y and scaleY
  // because `scale` covers both axes. The second ends at about 700 ms and the other two at about
  // 1000 ms in the order they were started, which gives the order of the words below.
  tween::to(*box, 0.5, {.x = -50, .scaleX = 1, .onComplete = note("second")});
  advance(1000);
  EXPECT_EQ(box->x(), -50);
  EXPECT_EQ(box->y(), 100);
  EXPECT_EQ(box->scaleX(), 1);
  EXPECT_EQ(box->scaleY(), 2);
  EXPECT_EQ(other->x(), 100);
  EXPECT_EQ(said, (Words{"second", "first", "other"}));
}

TEST_F(TweenTest, ATweenLeftWithNothingIsDroppedWithoutCompleting) {
  // A fling and, at once, a spring-back of the same property: only the spring-back runs and completes.
  tween::to(*box, 0.3, {.y = 500, .onComplete = note("fling")});
  tween::to(*box, 0.5, {.y = 406, .onComplete = note("back")});
  // Checked before the clock moves: the first tween loses its only property and is dropped inside
  // the second call, not at a later tick.
  EXPECT_EQ(running(), 1u);
  advance(1000);
  EXPECT_EQ(said, Words{"back"});
  EXPECT_EQ(box->y(), 406);
}

TEST_F(TweenTest, ADelayedTweenTakesItsPropertiesWhenItBegins) {
  tween::to(*box, 1, {.x = 100, .onComplete = note("first")});
  tween::to(*box, 1, {.x = -100, .delay = 0.5, .onStart = note("start"), .onComplete = note("second")});
  // At 400 ms the delayed tween has not begun and owns nothing. Once its delay of 500 ms is over
  // it takes x, so the first is dropped before its end and "first" is never said.
  advance(400);
  EXPECT_GT(box->x(), 0);  // the first still moves it
  EXPECT_TRUE(said.empty());
  advance(1200);
  EXPECT_EQ(said, (Words{"start", "second"}));
  EXPECT_EQ(box->x(), -100);

  // One that begins after the other has ended takes nothing from it.
  said.clear();
  tween::to(*other, 0.5, {.x = 100, .onComplete = note("first")});
  tween::to(*other, 0.5, {.x = 0, .delay = 1, .onComplete = note("second")});
  advance(2000);
  EXPECT_EQ(said, (Words{"first", "second"}));
  EXPECT_EQ(other->x(), 0);
}

TEST_F(TweenTest, AFromTweenShowsItsStartAtOnce) {
  box->setAlpha(0.8);
  // The start value 0 is shown at once, even through the delay, and the tween runs back to the 0.8
  // that the box had at the call. Delay and length make 1.5 s, so the 1600 ms advanced in all go
  // past the end.
  tween::from(*box, 1, {.alpha = 0, .delay = 0.5});
  EXPECT_EQ(box->alpha(), 0);
  advance(400);
  EXPECT_EQ(box->alpha(), 0);
  advance(1200);
  EXPECT_EQ(box->alpha(), 0.8);
}

TEST_F(TweenTest, KillTweensOfStopsOrCompletesOneTargetsTweens) {
  // Both passes share the fixture, so the words and the box's x are put back first. The other
  // block stays at 100 after the first pass, yet its new tween from 100 to 100 still counts as
  // tweening.
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "completing" : "stopping");
    said.clear();
    box->setX(0);
    tween::to(*box, 1, {.x = 100, .onComplete = note("done")});
    tween::to(*other, 1, {.x = 100});
    advance(500);
    // Read just before the kill, so that the stopping pass can ask for exactly this value, both at
    // once and a second later.
    double halfway = box->x();
    tween::killTweensOf(*box, complete);
    EXPECT_FALSE(tween::isTweening(*box));
    EXPECT_TRUE(tween::isTweening(*other));
    EXPECT_EQ(box->x(), complete ? 100 : halfway);
    EXPECT_EQ(said, complete ? Words{"done"} : Words{});
    advance(1000);
    EXPECT_EQ(box->x(), complete ? 100 : halfway);
    EXPECT_EQ(said.size(), complete ? 1u : 0u);
  }
}

TEST_F(TweenTest, KillStopsOneTweenOrDelayedCall) {
  TweenId moving = tween::to(*box, 1, {.x = 100, .onComplete = note("tween")});
  // A delayed call gets the same kind of id as a tween, so kill() takes either.
  TweenId call = tween::delayedCall(*box, 0.5, [&] { said.push_back("call"); });
  tween::to(*other, 1, {.x = 100, .onComplete = note("other")});
  tween::kill(moving);
  tween::kill(call);
  advance(1500);
  EXPECT_EQ(box->x(), 0);
  EXPECT_EQ(said, Words{"other"});
}

TEST_F(TweenTest, KillAllCompletingRunsEveryEndAndSparesTweensStartedMeanwhile) {
  tween::to(*box, 1, {.x = 100, .onComplete = [&] {
                        said.push_back("box");
                        tween::to(*other, 1, {.y = 50});
                      }});
  tween::to(*other, 2, {.x = 30, .delay = 1, .onComplete = note("other")});
  tween::delayedCall(*box, 5, [&] { said.push_back("call"); });
  advance(100);
  // Completing does not wait for delays: the second tween has not begun and the call is due only
  // at 5 s, yet both run their ends now, in the order they were started. The tween that the box's
  // handler starts during this call is not part of the round and must go on to its end.
  tween::killAll(true);
  EXPECT_EQ(said, (Words{"box", "other", "call"}));
  EXPECT_EQ(box->x(), 100);
  EXPECT_EQ(other->x(), 30);
  EXPECT_TRUE(tween::isTweening(*other));  // the one the box's handler started
  advance(2000);
  EXPECT_EQ(other->y(), 50);
}

TEST_F(TweenTest, AReleasedTargetIsLeftAloneAndNotKeptAlive) {
  tween::to(*box, 1, {.x = 100, .onUpdate = note("update"), .onComplete = note("done")});
  advance(100);
  // The updates of the first 100 ms are forgotten here, so any word found later comes from after
  // the release.
  said.clear();
  std::weak_ptr<sim::Block> watch = box;
  stage().removeChild(*box);
  box.reset();
  // Expired at this point means that the running tween holds no strong reference to its target.
  EXPECT_TRUE(watch.expired());
  advance(2000);
  EXPECT_TRUE(said.empty());
  EXPECT_EQ(running(), 0u);
}

TEST_F(TweenTest, ADelayedCallRunsOnceAtItsTimeWhileItsOwnerLives) {
  auto gone = rt::make<EventDispatcher>();
  std::vector<double> ran;
  tween::delayedCall(*gone, 0.5, [&] { said.push_back("gone"); });
  tween::delayedCall(*box, 0.5, [&] { ran.push_back(phone.nowMs()); });
  gone.reset();
  advance(450);
  EXPECT_TRUE(ran.empty());
  advance(1000);
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_GE(ran[0], 500);
  EXPECT_LT(ran[0], 500 + 1000.0 / 24);  // at the first tick from then on
  EXPECT_TRUE(said.empty());
}

// A screen that owns a loader; its tween's completion removes it while much of its work is pending.
struct Screen : Container {
  std::shared_ptr<UrlLoader> loader = rt::make<UrlLoader>();
};

// The handler runs at about 500 ms, while a load with 2000 ms latency, a timeout at 1500 ms and
// two longer tweens are pending on the screen or its child. All of them must go with the screen,
// so only "leaving" and "other" are said and the load is listed as cancelled.
TEST_F(TweenTest, ACompletionHandlerMayReleaseItsOwnTargetWithWorkPending) {
  const std::string address = "http://site.test/config.xml";
  phone.web.latencyMs = 2000;
  phone.web.serveText(address, "<config/>");
  auto screen = rt::make<Screen>();
  stage().addChild(screen);
  auto piece = sim::block("piece", {}, screen.get());
  screen->loader->addEventListener(events::complete,
                                   Listener(*screen, [&](Event&) { said.push_back("loaded"); }));
  screen->loader->load(address);
  setTimeout(*screen, 1500, [&] { said.push_back("timeout"); });
  tween::to(*piece, 2, {.alpha = 0, .onComplete = note("piece")});
  tween::to(*screen, 3, {.y = 100, .onComplete = note("screen")});
  tween::to(*screen, 0.5,
            {.x = 100, .onComplete = Action(*screen, [&, leaving = screen.get(), child = piece.get()] {
                         said.push_back("leaving");
                         stage().removeChild(*leaving);  // the stage held the last reference
                         tween::to(*other, 0.5, {.x = 50, .onComplete = note("other")});
                         tween::to(*child, 0.5, {.x = 50});
                         tween::killTweensOf(*leaving);
                       })});
  std::weak_ptr<Screen> watch = screen;
  // Both local references go before the clock moves. If either block of the pair were still held
  // here, the removal in the handler would not release it.
  screen.reset();
  piece.reset();
  advance(4000);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(said, (Words{"leaving", "other"}));
  EXPECT_EQ(phone.web.cancelled, Words{address});
  EXPECT_EQ(running(), 0u);
  EXPECT_EQ(other->x(), 50);
}

TEST_F(TweenTest, AZeroLengthTweenIsOverBeforeTheCallReturns) {
  // Everything below is checked without advancing the clock. At alpha 0, autoAlpha also turns the
  // object invisible.
  tween::to(*box, 0, {.alpha = 0, .autoAlpha = true, .onComplete = note("set")});
  EXPECT_EQ(box->alpha(), 0);
  EXPECT_FALSE(box->visible());
  EXPECT_EQ(said, Words{"set"});
  EXPECT_EQ(running(), 0u);

  // Fading in with autoAlpha shows the object as soon as it moves.
  tween::to(*box, 1, {.alpha = 1, .autoAlpha = true});
  // Starting the fade changes nothing yet; the box turns visible at the first tick that moves its
  // alpha.
  EXPECT_FALSE(box->visible());
  advance(100);
  EXPECT_TRUE(box->visible());
  EXPECT_GT(box->alpha(), 0);
}

TEST_F(TweenTest, SizeTweensSetTheScale) {
  // The block is 100 wide, so a width of 300 means scaleX 3, and scaleY stays at 1. `scale` in the
  // next tween sets both axes.
  tween::to(*box, 0.5, {.width = 300});
  tween::to(*other, 0.5, {.scale = 0.5});
  advance(600);
  EXPECT_DOUBLE_EQ(box->scaleX(), 3);
  EXPECT_EQ(box->scaleY(), 1);
  EXPECT_EQ(other->scaleX(), 0.5);
  EXPECT_EQ(other->scaleY(), 0.5);
}

TEST_F(TweenTest, AnErrorInAHandlerIsReportedAndTheOthersGoOn) {
  Words errors;
  runtime.onEscapedError = [&](const std::string& line) { errors.push_back(line); };
  // This one ends and throws at about 100 ms, while the other tween still has half its way to go
  // and must finish as usual.
  tween::to(*box, 0.1, {.x = 1, .onComplete = [] { throw std::runtime_error("broken handler"); }});
  tween::to(*other, 0.2, {.x = 1, .onComplete = note("other")});
  advance(500);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken handler"), std::string::npos);
  EXPECT_EQ(said, Words{"other"});
}

}  // namespace
