/*
 * Checks the display tree: which object a press reaches, what bounds and sizes come to, who owns a
 * child and which events it hears. The fixture puts a button on a panel on an unscaled stage, so
 * coordinates can be read straight from the rectangles. Event tests write what they hear as words,
 * in order, so a wrong order fails as well as a missing event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/input.hpp"
#include "support/phone_test.hpp"
#include "support/shapes.hpp"

namespace {

using namespace rt;
using Words = std::vector<std::string>;

// A panel with a button on its lower right quarter; the screen is the stage, unscaled.
class DisplayTest : public sim::PhoneTest {
 protected:
  std::string pressedAt(Point p) { return runtime.input().targetAt(p).name(); }

  // The panel must be declared before the button, because members are initialised in this order
  // and the button takes the panel as its parent.
  std::shared_ptr<sim::Block> panel = sim::block("panel", {0, 0, 100, 100}, &stage());
  std::shared_ptr<sim::Block> button = sim::block("button", {50, 50, 50, 50}, panel.get());
};

TEST_F(DisplayTest, PressesGoToTheDeepestObjectThatTakesThem) {
  struct Case {
    const char* what;
    std::function<void(sim::Block& panel, sim::Block& button)> change;
    const char* target;
  };
  const Case cases[] = {
      {"as drawn", [](sim::Block&, sim::Block&) {}, "button"},
      {"alpha 0 still takes taps", [](sim::Block&, sim::Block& b) { b.setAlpha(0); }, "button"},
      {"hidden does not", [](sim::Block&, sim::Block& b) { b.setVisible(false); }, "panel"},
      {"not mouse-enabled counts for its parent",
       [](sim::Block&, sim::Block& b) { b.setMouseEnabled(false); }, "panel"},
      {"a parent that takes presses whole", [](sim::Block& p, sim::Block&) { p.setMouseChildren(false); },
       "panel"},
      {"a plain drawing counts for its parent",
       [](sim::Block& p, sim::Block& b) {
         // The fixture's button member still owns the block, so the reference b outlives its
         // removal from the panel.
         p.removeChild(b);
         auto patch = rt::make<sim::Patch>(Rect{50, 50, 50, 50});
         patch->setName("patch");
         p.addChild(patch);
       },
       "panel"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes the tree for good, so both blocks are built anew before the next one.
    stage().removeChildren();
    panel = sim::block("panel", {0, 0, 100, 100}, &stage());
    button = sim::block("button", {50, 50, 50, 50}, panel.get());
    c.change(*panel, *button);
    // (75, 75) lies on the button, (25, 25) on the panel alone, and (300, 300) outside both.
    EXPECT_EQ(pressedAt({75, 75}), c.target);
    EXPECT_EQ(pressedAt({25, 25}), "panel");
    EXPECT_EQ(pressedAt({300, 300}), "stage");
  }
}

TEST_F(DisplayTest, ATapIsAPressAndAReleaseOnTheSameTarget) {
  Words heard;
  for (auto* o : {static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(button.get())}) {
    for (auto type : {events::press, events::release, events::tap, events::releaseOutside}) {
      o->addEventListener(type, [&heard, type, name = o->name()](Event& e) {
        // A bubbling event also reaches the parents' listeners; comparing target with
        // currentTarget records it once, at its own target.
        if (e.target() == e.currentTarget()) heard.push_back(name + " " + std::string(type));
      });
    }
  }
  runtime.pointerDown(0, 75, 75);
  runtime.pointerUp(0, 75, 75);
  EXPECT_EQ(heard, (Words{"button mouseDown", "button mouseUp", "button click"}));

  heard.clear();
  runtime.pointerDown(0, 75, 75);
  // The pointer leaves the button for the panel while down. The panel gets the release, the button
  // only learns that it happened outside, and no click follows.
  runtime.pointerMove(0, 25, 25);
  runtime.pointerUp(0, 25, 25);
  EXPECT_EQ(heard, (Words{"button mouseDown", "panel mouseUp", "button releaseOutside"}));
}

TEST_F(DisplayTest, BoundsIncludeHiddenChildren) {
  auto far = sim::block("far", {0, 0, 50, 50}, panel.get());
  far->setPosition(200, 300);
  far->setVisible(false);
  panel->setPosition(10, 20);
  panel->setScale(2);
  // The hidden child ends at 200 + 50 and 300 + 50, which stretches the bounds to 250 x 350.
  // Outside the panel, its scale of 2 and its position make that 500 x 700 from (10, 20).
  EXPECT_EQ(panel->getBounds(panel.get()), (Rect{0, 0, 250, 350}));
  EXPECT_EQ(panel->getBounds(nullptr), (Rect{10, 20, 500, 700}));
  EXPECT_EQ(panel->width(), 500);
  EXPECT_EQ(panel->height(), 700);
}

TEST_F(DisplayTest, SettingASizeSetsTheScaleOnThatAxis) {
  button->setScaleY(3);
  button->setWidth(150);  // the button alone is 50 across, from x 50
  EXPECT_DOUBLE_EQ(button->scaleX(), 3);
  EXPECT_DOUBLE_EQ(button->width(), 150);
  EXPECT_EQ(button->scaleY(), 3);
  // The size is divided by the unscaled height, 25 / 50 = 0.5, and replaces the earlier scale of 3
  // instead of multiplying it.
  button->setHeight(25);
  EXPECT_DOUBLE_EQ(button->scaleY(), 0.5);
  EXPECT_DOUBLE_EQ(button->scaleX(), 3);

  auto empty = rt::make<Container>();
  // An empty container has no width to divide by, so its scale stays at 1.
  empty->setWidth(100);  // nothing to stretch
  EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayTest, AnObjectTakenFromItsParentLivesOnlyWhileHeld) {
  std::weak_ptr<DisplayObject> weak = button;
  DisplayObject* raw = button.get();
  button.reset();  // the panel holds it now
  // With the button member reset, the returned pointer becomes the only owner; the object ends
  // when it is let go.
  auto held = raw->removeFromParent();
  EXPECT_EQ(held.get(), raw);
  EXPECT_EQ(panel->numChildren(), 0);
  EXPECT_EQ(held->parent(), nullptr);
  EXPECT_EQ(held->removeFromParent(), nullptr) << "without a parent nothing happens";
  held.reset();
  EXPECT_TRUE(weak.expired());
}

TEST_F(DisplayTest, StageEventsReachTheWholeSubtree) {
  Words heard;
  auto branch = rt::make<sim::Block>();
  branch->setName("branch");
  auto leaf = sim::block("leaf", {}, branch.get());
  for (auto* o : {static_cast<DisplayObject*>(branch.get()), static_cast<DisplayObject*>(leaf.get())}) {
    for (auto type : {events::added, events::addedToStage, events::removedFromStage}) {
      o->addEventListener(type, [&heard, type, name = o->name()](Event& e) {
        if (e.target() == e.currentTarget()) heard.push_back(name + " " + std::string(type));
      });
    }
  }
  stage().addChild(branch);
  // The leaf joined the branch before the listeners were set, so its own added is not heard. Stage
  // events reach the parent before the child.
  EXPECT_EQ(heard, (Words{"branch added", "branch addedToStage", "leaf addedToStage"}));
  heard.clear();
  stage().removeChild(*branch);
  EXPECT_EQ(heard, (Words{"branch removedFromStage", "leaf removedFromStage"}));
  EXPECT_FALSE(leaf->onStage());
}

}  // namespace
