#include "game/com/utils/mouse_trailer.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "game/com/utils/basic_buton.hpp"
#include "game/com/utils/trailer.hpp"
#include "game/com/widget_test.hpp"

namespace brisella {
namespace {

constexpr double fastest = 2.25;  // 1.5 x 1.5 units a frame

class SparkleTrailsTest : public WidgetTest {
 protected:
  // Runs frames until the layer is empty, at most `limit`, checking on each that every sparkle that
  // lives on moved by its speed and faded by its fade exactly once, shows no more than fully opaque, and
  // that every one that faded out left the layer. Returns the frames it took.
  int runDown(const SparkleLayer& layer, int limit) {
    struct Was {
      rt::DisplayPtr image;  // held, so a removed one can still be asked about its parent
      double x, y, alpha, fade;
    };
    int frame = 0;
    while (!layer.particleArray().empty() && frame < limit) {
      std::map<const rt::DisplayObject*, Was> before;
      for (const auto& s : layer.particleArray())
        before[s.image.get()] = {s.image, s.image->x(), s.image->y(), s.alpha, s.fadeSpeed};
      frames(1);
      ++frame;
      std::size_t survivors = 0;
      for (const auto& s : layer.particleArray()) {
        EXPECT_LE(std::abs(s.speedX), fastest);
        EXPECT_LE(std::abs(s.speedY), fastest);
        EXPECT_EQ(s.image->alpha(), std::min(1.0, s.alpha));
        auto was = before.find(s.image.get());
        if (was == before.end()) continue;  // born in this frame
        ++survivors;
        EXPECT_DOUBLE_EQ(s.image->x(), was->second.x + s.speedX);
        EXPECT_DOUBLE_EQ(s.image->y(), was->second.y + s.speedY);
        EXPECT_DOUBLE_EQ(s.alpha, was->second.alpha - was->second.fade);
      }
      for (auto& [image, was] : before) {
        if (was.alpha - was.fade <= 0) {
          EXPECT_EQ(was.image->parent(), nullptr);
        }
      }
      EXPECT_EQ(layer.numChildren(), static_cast<int>(layer.particleArray().size()));
    }
    return frame;
  }
};

TEST_F(SparkleTrailsTest, APressThrowsFiveSparklesBesideTheFingerThatDriftAndFadeAway) {
  auto trailer = rt::make<MouseTrailer>();
  stage().addChild(trailer);
  trailer->init();
  runtime.pointerDown(0, 100, 100);
  ASSERT_EQ(trailer->particleArray().size(), 5u);
  for (const auto& s : trailer->particleArray()) {
    EXPECT_EQ(s.image->x(), 110);
    EXPECT_EQ(s.image->y(), 110);
    EXPECT_EQ(s.boundyLeft, 60);
    EXPECT_EQ(s.boundyRight, 160);
    EXPECT_EQ(s.boundyTop, 60);
    EXPECT_EQ(s.boundyBottom, 160);
    EXPECT_GE(s.alpha, 0.7);
    EXPECT_LT(s.alpha, 1.4);
    EXPECT_LT(s.fadeSpeed, MouseTrailer::particleFadeSpeed);
    EXPECT_GE(s.fadeSpeed, SparkleLayer::leastFadeShare * MouseTrailer::particleFadeSpeed);
  }
  runtime.pointerMove(0, 200, 200);
  frames(3);
  EXPECT_EQ(trailer->numChildren(), 5) << "a finger kept down makes no more";
  runtime.pointerUp(0, 200, 200);
  // The most opaque sparkle at the slowest fade: none is left standing after that.
  const int longest =
      static_cast<int>(std::ceil(1.4 / (SparkleLayer::leastFadeShare * MouseTrailer::particleFadeSpeed)));
  EXPECT_LE(runDown(*trailer, 5000) + 3, longest);
  EXPECT_TRUE(trailer->particleArray().empty());
}

TEST_F(SparkleTrailsTest, SparklesOverAButtonLetItsTapsThrough) {
  auto screen = rt::make<rt::Clip>();
  auto button = art().create<BasicButon>("RoundButton");
  button->setPosition(300, 300);
  screen->addChild(button);
  stage().addChild(screen);
  auto trailer = rt::make<MouseTrailer>();
  stage().addChild(trailer);
  trailer->init();
  int taps = 0;
  button->addEventListener(rt::events::tap, [&](rt::Event&) { ++taps; });
  for (int i = 0; i < 3; ++i) {
    runtime.pointerDown(0, 300, 300);
    runtime.pointerUp(0, 300, 300);
  }
  runtime.pointerDown(0, 310, 310);  // right on the sparkles
  runtime.pointerUp(0, 310, 310);
  EXPECT_EQ(taps, 4);
  EXPECT_EQ(trailer->particleArray().size(), 20u);
}

TEST_F(SparkleTrailsTest, ATrailFollowsItsClipAndFadesOutOnceStopped) {
  auto walker = rt::make<rt::Clip>();
  walker->setPosition(400, 500);
  stage().addChild(walker);
  auto trail = rt::make<Trailer>(walker);
  stage().addChild(trail);
  trail->init();
  frames(1);
  ASSERT_EQ(trail->particleArray().size(), 2u);
  walker->setPosition(600, 700);
  frames(1);
  ASSERT_EQ(trail->particleArray().size(), 4u);
  const auto& newest = trail->particleArray().back();
  // Born (then moved once) within the spread behind the feet, 80 below the clip's origin.
  double bornX = newest.image->x() - newest.speedX, bornY = newest.image->y() - newest.speedY;
  EXPECT_GE(bornX, 600 - 59);
  EXPECT_LE(bornX, 600 + 10);
  EXPECT_GE(bornY, 780 - 110);
  EXPECT_LE(bornY, 780 - 11);
  EXPECT_EQ(newest.boundyLeft, 500);
  EXPECT_EQ(newest.boundyBottom, 880);
  EXPECT_LT(newest.fadeSpeed, Trailer::particleFadeSpeed);
  trail->stop();
  std::set<const rt::DisplayObject*> made;
  for (const auto& s : trail->particleArray()) made.insert(s.image.get());
  frames(1);
  for (const auto& s : trail->particleArray())
    EXPECT_TRUE(made.count(s.image.get())) << "stopped, it makes no more";
  runDown(*trail, 10000);
  EXPECT_TRUE(trail->particleArray().empty());
}

}  // namespace
}  // namespace brisella
