/*
 * Checks how a clip keeps its own record of listeners, eventList, beside the dispatcher's real
 * registrations, and how clearing, firing, destroying and hit zones behave. The record lets one
 * call undo registrations on the clip and on other dispatchers. Several tests therefore compare
 * eventList with hasEventListener() or with what is actually heard. The hit zone test asks the
 * simulated input which object a tap would reach.
 */
#include "game/vesk/force/gist/core_clip.hpp"

#include <gtest/gtest.h>

#include "runtime/input.hpp"
#include "runtime/stage.hpp"
#include "support/phone_test.hpp"
#include "support/shapes.hpp"

namespace vesk {
namespace {

class CoreClipTest : public sim::PhoneTest {
 protected:
  std::shared_ptr<CoreClip> clip = rt::make<CoreClip>();
  std::shared_ptr<rt::EventDispatcher> other = rt::make<rt::EventDispatcher>();
};

TEST_F(CoreClipTest, RemovingAllListenersSilencesOwnCapturedAndEnlistedOnes) {
  int heard = 0;
  rt::Listener count = [&](rt::Event&) { ++heard; };
  clip->addEventListener("a", count);
  clip->addEventListener("b", [&](rt::Event&) { ++heard; });
  clip->addEventListener(
      "c", [&](rt::Event&) { ++heard; }, true);
  other->addEventListener("d", count);
  // Enlisting puts a listener held by another dispatcher on this clip's record, so
  // removeAllEventListeners() takes it off there too; without that, the dispatch of "d" below
  // would be heard.
  clip->enlistEvent(*other, "d", count);
  EXPECT_EQ(clip->eventList.size(), 4u);
  clip->removeAllEventListeners();
  EXPECT_TRUE(clip->eventList.empty());
  for (const char* type : {"a", "b", "c"}) EXPECT_FALSE(clip->hasEventListener(type)) << type;
  other->dispatch("d");
  EXPECT_EQ(heard, 0);
}

TEST_F(CoreClipTest, ARepeatedRegistrationIsRecordedTwiceAndRemovedOnce) {
  rt::Listener handler = [](rt::Event&) {};
  clip->addEventListener("a", handler);
  clip->addEventListener("a", handler);
  EXPECT_EQ(clip->eventList.size(), 2u);
  clip->removeEventListener("a", handler);
  EXPECT_FALSE(clip->hasEventListener("a"));
  // The dispatcher holds an equal registration once while the record gets an entry per call, so
  // one removal ends the listening and still leaves one entry behind.
  EXPECT_EQ(clip->eventList.size(), 1u);
}

TEST_F(CoreClipTest, ClearingChildrenDropsTheirListeners) {
  std::vector<std::shared_ptr<CoreClip>> cores;
  for (int i = 0; i < 5; ++i) {
    // Plain clips at 0, 2 and 4 alternate with core clips at 1 and 3, so clearing has to cope with
    // children that keep no record.
    if (i % 2 == 0) {
      clip->addChild(rt::make<rt::Clip>());
      continue;
    }
    auto core = rt::make<CoreClip>();
    core->attachEvent("x", [](rt::Event&) {});
    clip->addChild(core);
    // Holding the cores here keeps them alive after they leave the parent, so their lists can
    // still be read.
    cores.push_back(core);
  }
  clip->clearChildren();
  EXPECT_EQ(clip->numChildren(), 0);
  for (auto& core : cores) EXPECT_TRUE(core->eventList.empty());
}

TEST_F(CoreClipTest, FiredEventsArePlainWithoutAListAndSpecialWithOne) {
  std::vector<bool> special;
  clip->attachEvent("e", [&](rt::Event& e) { special.push_back(e.as<SpecialEvent>() != nullptr); });
  clip->fireEvent("e");
  // Even an empty Parameters counts as a list and makes the event special.
  clip->fireEvent("e", Parameters{});
  EXPECT_EQ(special, (std::vector<bool>{false, true}));
}

TEST_F(CoreClipTest, DestroyLeavesTheParentAndKeepsTheChildren) {
  stage().addChild(clip);
  clip->addChild(rt::make<rt::Clip>());
  clip->attachEvent("e", [](rt::Event&) {});
  clip->destroy();
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_EQ(clip->numChildren(), 1);
  EXPECT_TRUE(clip->eventList.empty());
}

TEST_F(CoreClipTest, AHitZoneCoversTheBoundsAtTheTimeOfTheCall) {
  auto empty = rt::make<CoreClip>();
  stage().addChild(empty);
  createHitZone(*empty);
  EXPECT_EQ(runtime.input().targetAt({0, 0}).name(), "stage") << "a zone of no size takes no taps";

  auto shaped = rt::make<CoreClip>();
  auto part = sim::block("part", {100, 100, 50, 50});
  shaped->addChild(part);
  part->setVisible(false);  // bounds count hidden children, taps do not
  stage().addChild(shaped);
  createHitZone(*shaped);
  rt::DisplayObject& hit = runtime.input().targetAt({120, 120});
  // The hit must be something inside the clip other than the hidden block, which leaves the zone;
  // it spans 100 to 150 on both axes, so 160 falls outside.
  EXPECT_TRUE(shaped->contains(hit) && &hit != part.get()) << hit.name();
  EXPECT_EQ(runtime.input().targetAt({160, 160}).name(), "stage");
}

}  // namespace
}  // namespace vesk
