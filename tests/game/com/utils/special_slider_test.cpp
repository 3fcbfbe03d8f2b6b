#include "game/com/utils/special_slider.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strip_world.hpp"

namespace brisella::testing {
namespace {

constexpr double turnMs = 300 + 1000.0 / 24;
constexpr double toolY = 1000;  // where the fixture places its pages

struct Slider {
  explicit Slider(StripWorld& world, int maxSteps = 5) {
    slider = world.art().create<specialSlider>("sliderSpa");
    slider->maxSteps = maxSteps;
    slider->addEventListener(specialSlider::CHANGED_STEP,
                             [this](rt::Event&) { changes.push_back(slider->stepNumber); });
    world.stage().addChild(slider);
  }
  rt::Clip& page(int n) const { return slider->require<rt::Clip>("grup" + std::to_string(n)); }
  std::vector<int> dotFrames() const {
    auto& dots = slider->require<rt::Clip>("pointPanel" + std::to_string(slider->maxSteps));
    std::vector<int> frames;
    for (int n = 1; n <= slider->maxSteps; ++n) {
      frames.push_back(dots.require<rt::Clip>("point" + std::to_string(n)).currentFrame());
    }
    return frames;
  }
  std::shared_ptr<specialSlider> slider;
  std::vector<int> changes;  // stepNumber as each "changedStep" arrived
};

// Drags the current page sideways by `dx` from where a tool of it lies, and lets go.
void swipe(StripWorld& world, double dx, double fromY = toolY) {
  world.drag({396, fromY}, {396 + dx, fromY});
}

TEST(StepSlider, ShowsItsFirstPageAndWaitsWithTheOthersOffToTheRight) {
  struct Row {
    Shape shape;
    double margin;  // how far pages and dots move down on a tall screen
  };
  for (const Row& row : {Row{{720, 1280}, 0}, Row{{720, 1600}, 160}}) {
    SCOPED_TRACE(row.shape.height);
    StripWorld world(row.shape);
    Slider s(world);
    EXPECT_EQ(s.slider->stepNumber, 1);
    for (int n = 1; n <= 5; ++n) {
      EXPECT_EQ(s.page(n).x(), n == 1 ? 396 : 1196) << n;
      EXPECT_EQ(s.page(n).alpha(), n == 1 ? 1 : 0.1) << n;
      EXPECT_EQ(s.page(n).y(), toolY + row.margin) << n;
    }
    auto& dots = s.slider->require<rt::Clip>("pointPanel5");
    EXPECT_EQ(dots.x(), 355);
    EXPECT_EQ(dots.y(), 1255 + row.margin);
    EXPECT_EQ(s.dotFrames(), (std::vector<int>{1, 2, 2, 2, 2}));
  }
}

TEST(StepSlider, EachToolIsOneTapTarget) {
  StripWorld world;
  Slider s(world);
  // The fixture's tool holds a clip of its own at its centre.
  EXPECT_EQ(world.runtime.input().targetAt({396, toolY}).name(), "tool1");
}

TEST(StepSlider, TurnsOnlyBeyondAHundredUnitsAndOnlyWhereAPageLies) {
  struct Row {
    double dx;
    int page;  // afterwards
  };
  const Row rows[] = {{-100, 1}, {-101, 2}, {100, 1}, {101, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dx);
    StripWorld world;
    Slider s(world);
    swipe(world, row.dx);
    world.advance(turnMs);
    EXPECT_EQ(s.slider->stepNumber, row.page);
    EXPECT_EQ(s.changes.size(), row.page == 1 ? 0u : 1u);
    EXPECT_EQ(s.page(row.page).x(), 396);
    EXPECT_EQ(s.page(1).alpha(), row.page == 1 ? 1 : 0.1);
  }
}

TEST(StepSlider, ATurnAnnouncesItselfFirstAndIgnoresPressesUntilItEnds) {
  StripWorld world;
  Slider s(world, 3);
  swipe(world, -150);
  // "changedStep" came while the leaving page was still the current one; the dots already show the new.
  EXPECT_EQ(s.changes, (std::vector<int>{1}));
  EXPECT_EQ(s.slider->stepNumber, 1);
  EXPECT_EQ(s.dotFrames(), (std::vector<int>{2, 1, 2}));
  swipe(world, -150);  // during the turn
  world.advance(turnMs);
  EXPECT_EQ(s.slider->stepNumber, 2);
  EXPECT_EQ(s.changes, (std::vector<int>{1}));
  EXPECT_EQ(s.page(1).x(), -404);
  EXPECT_EQ(s.page(2).x(), 396);

  // Answering again: to the last page, where a further swipe left only snaps back.
  swipe(world, -150);
  world.advance(turnMs);
  swipe(world, -150);
  world.advance(turnMs);
  EXPECT_EQ(s.slider->stepNumber, 3);
  EXPECT_EQ(s.changes, (std::vector<int>{1, 2}));
  EXPECT_EQ(s.page(3).x(), 396);
  EXPECT_EQ(s.page(2).x(), -404);

  // And back right to the page before.
  swipe(world, 150);
  world.advance(turnMs);
  EXPECT_EQ(s.slider->stepNumber, 2);
  EXPECT_EQ(s.page(3).x(), 1196);
  EXPECT_EQ(s.dotFrames(), (std::vector<int>{2, 1, 2}));
}

TEST(StepSlider, StopSliderSettlesADragAndLetsGoOfTheFinger) {
  StripWorld world;
  Slider s(world);
  world.press({396, toolY});
  world.moveTo({200, toolY});
  world.advance(100);
  ASSERT_EQ(s.page(1).x(), 200);
  ASSERT_EQ(s.page(2).x(), 1000);
  s.slider->stopSlider();
  world.moveTo({100, toolY});
  world.advance(turnMs);
  world.release();
  world.advance(turnMs);
  EXPECT_EQ(s.page(1).x(), 396);
  EXPECT_EQ(s.page(2).x(), 1196);
  EXPECT_TRUE(s.changes.empty());
  // It answers presses again.
  swipe(world, -150);
  world.advance(turnMs);
  EXPECT_EQ(s.slider->stepNumber, 2);
}

TEST(StepSlider, StoppedDuringATurnTheDotsAgreeWithThePageThatStays) {
  StripWorld world;
  Slider s(world);
  swipe(world, -150);  // the turn to page 2 begins
  world.advance(50);
  s.slider->stopSlider();
  world.advance(turnMs * 2);
  EXPECT_EQ(s.slider->stepNumber, 1);
  EXPECT_EQ(s.page(1).x(), 396);
  EXPECT_EQ(s.dotFrames(), (std::vector<int>{1, 2, 2, 2, 2}));
}

TEST(StepSlider, LeavingTheStageDuringADragForgetsTheRelease) {
  StripWorld world;
  Slider s(world);
  world.press({396, toolY});
  world.moveTo({200, toolY});
  world.advance(100);
  world.stage().removeChild(*s.slider);
  world.release();
  world.advance(turnMs);
  EXPECT_TRUE(s.changes.empty());
  EXPECT_EQ(s.page(1).x(), 200);
}

}  // namespace
}  // namespace brisella::testing
