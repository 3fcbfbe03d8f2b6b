// Tweens of a clip's frame: the walk of a path clip toward a labelled frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/error.hpp"
#include "runtime/library.hpp"
#include "runtime/tween.hpp"
#include "runtime/tween_engine.hpp"
#include "support/phone_test.hpp"

namespace {

using namespace rt;
using Frames = std::vector<int>;

Frames landed;  // frames whose scripts ran, in order

// A clip that notes every frame whose script runs.
class Walk : public Clip {
 public:
  Walk() {
    for (int frame = 1; frame <= totalFrames(); ++frame)
      addFrameScript(frame, [frame] { landed.push_back(frame); });
  }
};

class FrameTweenTest : public sim::PhoneTest {
 protected:
  FrameTweenTest() {
    landed.clear();
    Library::bindClass<Walk>("Walk");
    runtime.library().loadText(
        "<svg xmlns='http://www.w3.org/2000/svg'>"
        "<g data-symbol='Path' data-class='Walk' data-frames='40' data-labels='start: 1, shop: 12, home: "
        "40'/>"
        "</svg>",
        "path.svg");
    path = runtime.library().create("Path");
    stage().addChild(path);
    landed.clear();
  }

  // Tweens the frame and notes every frame that an update moved the clip to.
  Frames walk(TweenVars vars, double seconds) {
    Frames shown;
    int start = path->currentFrame();
    vars.onUpdate = [&shown, start, this] {
      int now = path->currentFrame();
      if (now != (shown.empty() ? start : shown.back())) shown.push_back(now);
    };
    tween::to(*path, seconds, std::move(vars));
    advance(seconds * 1000 + 100);
    return shown;
  }

  std::shared_ptr<Clip> path;
};

TEST_F(FrameTweenTest, OnlyTheFramesLandedOnRunTheirScripts) {
  ASSERT_TRUE(path->isPlaying());
  Frames shown = walk({.frameLabel = "home"}, 0.5);  // 39 frames in a dozen ticks
  EXPECT_EQ(path->currentFrame(), 40);
  EXPECT_FALSE(path->isPlaying());  // the tween holds the playhead
  EXPECT_EQ(landed, shown);
  EXPECT_LT(landed.size(), 39u);  // frames in between were skipped
  EXPECT_TRUE(std::is_sorted(landed.begin(), landed.end()));
}

TEST_F(FrameTweenTest, AWalkGoesBackwardsWhenTheTargetLiesBehind) {
  path->gotoAndStop(30);
  landed.clear();
  Frames shown = walk({.frameLabel = "shop"}, 1);
  EXPECT_EQ(path->currentFrame(), 12);
  EXPECT_EQ(landed, shown);
  EXPECT_EQ(landed.back(), 12);
  EXPECT_TRUE(std::is_sorted(landed.rbegin(), landed.rend()));

  walk({.frame = 15}, 0.2);
  EXPECT_EQ(path->currentFrame(), 15);
}

TEST_F(FrameTweenTest, AFrameTweenNeedsAClipAndALabelItHas) {
  EXPECT_THROW(tween::to(*path, 1, {.frameLabel = "nowhere"}), ArtError);
  auto plain = rt::make<Container>();
  EXPECT_THROW(tween::to(*plain, 1, {.frame = 2}), ArtError);
  EXPECT_EQ(runtime.tweens().count(), 0u);
}

}  // namespace
