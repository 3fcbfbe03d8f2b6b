/*
 * These tests check how events reach listeners: their order, the path through the display tree,
 * stopping, duplicate subscriptions, removal during a dispatch, and listeners tied to an owner.
 * Most of them have the listeners push words onto the list the fixture holds, then compare that
 * list with the expected sequence, so order and absence are checked together. The others count
 * calls in a field. GoogleTest builds a new fixture for each test, so the list starts empty, and a
 * test with two rounds clears it in between or expects the words to add up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/phone_test.hpp"
#include "support/shapes.hpp"

namespace {

using namespace rt;
using Words = std::vector<std::string>;

class EventsTest : public sim::PhoneTest {
 protected:
  // The lambda keeps its own copy of the word but only a pointer to the fixture, so a listener
  // made here must not be called once the fixture has gone.
  Listener note(const std::string& word) {
    return [this, word](Event&) { said.push_back(word); };
  }
  Words said;
};

TEST_F(EventsTest, ListenersRunByPriorityThenInOrderOfSubscription) {
  auto source = rt::make<EventDispatcher>();
  source->addEventListener("ping", note("a"));
  // "a" and "b" give no priority and land between 5 and -1, in the order they were added.
  source->addEventListener("ping", note("low"), false, -1);
  source->addEventListener("ping", note("high"), false, 5);
  source->addEventListener("ping", note("b"));
  source->dispatch("ping");
  EXPECT_EQ(said, (Words{"high", "a", "b", "low"}));
}

TEST_F(EventsTest, DisplayEventsGoDownInCaptureAndUpWhenTheyBubble) {
  // Each block is the child of the one before, so an event sent to the leaf has a path of four:
  // stage, outer, inner, leaf.
  auto outer = sim::block("outer", {}, &stage());
  auto inner = sim::block("inner", {}, outer.get());
  auto leaf = sim::block("leaf", {}, inner.get());
  for (DisplayObject* o :
       {static_cast<DisplayObject*>(&stage()), static_cast<DisplayObject*>(outer.get()),
        static_cast<DisplayObject*>(inner.get()), static_cast<DisplayObject*>(leaf.get())}) {
    std::string name = o->name();
    // The leaf gets a capture listener too, yet "leaf capture" is in neither expected list: at the
    // target only the ordinary listener is heard.
    o->addEventListener("ping", note(name + " capture"), true);
    o->addEventListener("ping", [this, name](Event& e) {
      said.push_back(name + (e.phase() == EventPhase::AtTarget ? " target" : " bubble"));
    });
  }
  leaf->dispatchEvent(Event("ping", true));
  EXPECT_EQ(said, (Words{"stage capture", "outer capture", "inner capture", "leaf target", "inner bubble",
                         "outer bubble", "stage bubble"}));

  said.clear();
  // An event that does not bubble still goes down through the capture listeners; its path just
  // ends at the target.
  leaf->dispatchEvent(Event("ping", false));
  EXPECT_EQ(said, (Words{"stage capture", "outer capture", "inner capture", "leaf target"}));
}

TEST_F(EventsTest, StoppingEndsThePathOrAtOnce) {
  auto outer = sim::block("outer", {}, &stage());
  auto leaf = sim::block("leaf", {}, outer.get());
  outer->addEventListener("ping", note("outer"));
  leaf->addEventListener("ping", [this](Event& e) {
    said.push_back("first");
    e.stopPropagation();
  });
  leaf->addEventListener("ping", note("second"));
  leaf->dispatchEvent(Event("ping", true));
  EXPECT_EQ(said, (Words{"first", "second"}));  // the rest of this object's listeners still run

  said.clear();
  // A lone dispatcher has no parents, so what is stopped here can only be the remaining listeners
  // of the same object.
  auto now = rt::make<EventDispatcher>();
  now->addEventListener("ping", [this](Event& e) {
    said.push_back("first");
    e.stopImmediatePropagation();
  });
  now->addEventListener("ping", note("second"));
  now->dispatch("ping");
  EXPECT_EQ(said, Words{"first"});
}

// Both members raise one counter, so the total tells how many separate subscriptions a dispatch
// reached.
struct Counter : EventDispatcher {
  int heard = 0;
  void hear(Event&) { ++heard; }
  void hearPlain() { ++heard; }
};

TEST_F(EventsTest, TheSameHandlerSubscribedTwiceCountsOnce) {
  auto counter = rt::make<Counter>();
  auto source = rt::make<EventDispatcher>();
  source->addEventListener("ping", Listener(counter.get(), &Counter::hear));
  source->addEventListener("ping", Listener(counter.get(), &Counter::hear));
  source->addEventListener("ping", Listener(counter.get(), &Counter::hearPlain));  // another member
  Listener lambda = [&](Event&) { ++counter->heard; };
  // The same Listener object is passed twice and counts once. With hear and hearPlain that makes 3
  // calls.
  source->addEventListener("ping", lambda);
  source->addEventListener("ping", lambda);
  source->dispatch("ping");
  EXPECT_EQ(counter->heard, 3);

  // Named again, it is removed.
  source->removeEventListener("ping", Listener(counter.get(), &Counter::hear));
  source->removeEventListener("ping", lambda);
  // Only hearPlain is still subscribed, so the count goes from 3 to 4.
  source->dispatch("ping");
  EXPECT_EQ(counter->heard, 4);
}

TEST_F(EventsTest, ListenersRemovedDuringADispatchAreSkippedAndAddedOnesWait) {
  auto source = rt::make<EventDispatcher>();
  Listener later = note("later");
  Listener added = note("added");
  // The handler captures itself by reference, which works because it is called only after the
  // variable has been set.
  Listener first = [&](Event&) {
    said.push_back("first");
    source->removeEventListener("ping", later);
    source->removeEventListener("ping", first);
    source->addEventListener("ping", added);
  };
  source->addEventListener("ping", first);
  source->addEventListener("ping", later);
  source->dispatch("ping");
  EXPECT_EQ(said, Words{"first"});
  source->dispatch("ping");
  EXPECT_EQ(said, (Words{"first", "added"}));
}

struct Tracked : sim::Block {
  using Block::Block;
  // The destructor writes through the pointer without a check, so it must be set before the block
  // dies, and the flag must outlive the block.
  ~Tracked() override { *gone = true; }
  bool* gone = nullptr;
};

TEST_F(EventsTest, AHandlerMayRemoveItsOwnObjectWhichGoesAfterTheDispatch) {
  bool gone = false;
  auto button = rt::make<Tracked>();
  button->gone = &gone;
  stage().addChild(button);
  // The stage and the variable button each hold the block. The handler drops both, and the flag is
  // still false afterwards, so the dispatch itself keeps the block alive until it ends.
  button->addEventListener(std::string(events::tap), Listener(*button, [&](Event& e) {
                             stage().removeChild(*button);
                             button.reset();  // the last owner lets go
                             EXPECT_FALSE(gone);
                             EXPECT_EQ(e.currentTarget(), e.target());
                           }));
  stage().addEventListener(std::string(events::tap), note("stage heard"));
  runtime.pointerDown(0, 50, 50);
  runtime.pointerUp(0, 50, 50);
  EXPECT_TRUE(gone);
  EXPECT_EQ(said, Words{"stage heard"});  // the tap still bubbled through the path taken at its start
}

TEST_F(EventsTest, AListenersOwnStateLastsFromCallToCall) {
  auto source = rt::make<EventDispatcher>();
  // If each dispatch ran a fresh copy of the handler, the count would go from 0 to 1 every time
  // and "third" would never be said.
  source->addEventListener("ping", [this, heard = 0](Event&) mutable {
    if (++heard == 3) said.push_back("third");
  });
  for (int i = 0; i < 3; ++i) source->dispatch("ping");
  EXPECT_EQ(said, Words{"third"});
}

TEST_F(EventsTest, AnOwnedListenerGoesQuietWithItsOwner) {
  auto source = rt::make<EventDispatcher>();
  auto owner = rt::make<EventDispatcher>();
  source->addEventListener("ping", Listener(*owner, [&](Event&) { said.push_back("owned"); }));
  // Nothing unsubscribes the listener here; the end of its owner alone must silence it.
  owner.reset();
  source->dispatch("ping");
  EXPECT_TRUE(said.empty());
}

}  // namespace
