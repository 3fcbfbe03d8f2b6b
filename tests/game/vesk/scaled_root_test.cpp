/*
 * Checks how a scaled root fits itself to a device taller than the stage and passes the result on
 * to its clips. The root gets its measures when it is added to the stage, and invalidate() then
 * redraws the clips made for it. A clip remembers its root from construction, so one made on a
 * plain Core has no pillar and stays as it is.
 */
#include "game/vesk/force/pillar_clip.hpp"

#include <gtest/gtest.h>

#include "game/vesk/wit/core.hpp"
#include "runtime/stage.hpp"
#include "support/phone_test.hpp"
#include "support/shapes.hpp"

namespace vesk {
namespace {

// A device of 720 x 1500 pixels showing the centred 720 x 1280 stage whole.
class ScaledRootTest : public sim::PhoneTest {
 protected:
  ScaledRootTest() : sim::PhoneTest(sim::SimOptions{.width = 720, .height = 1500}) {}
};

TEST_F(ScaledRootTest, ShowAllOnATallerDeviceMovesTheRootToTheDevicesTopLeft) {
  auto root = rt::make<Pillar>(720, 1280);
  EXPECT_FALSE(root->isInitiated);
  // NaN marks the ratios as not measured yet; they need the stage.
  EXPECT_TRUE(std::isnan(root->ratioX));
  stage().addChild(root);
  ASSERT_TRUE(root->isInitiated);
  root->correctStageScaleMode();
  EXPECT_EQ(root->gameWidth, 720);
  EXPECT_EQ(root->gameHeight, 1500);
  EXPECT_EQ(root->x(), 0);
  // The device is 1500 - 1280 = 220 pixels taller and the stage is centred, so 110 lie above it.
  // The root moves up by that much, and zeroPoint holds the way back to the stage's origin.
  EXPECT_EQ(root->y(), -110);
  EXPECT_EQ(root->zeroPoint, (rt::Point{0, 110}));
  EXPECT_EQ(root->ratioX, 1);
  // 1500 / 1280, a value that binary holds exactly, so plain equality will do; 1.01 and 1.17 below
  // need the tolerant comparison.
  EXPECT_EQ(root->ratioY, 1.171875);
  EXPECT_EQ(root->minRatio, 1);

  auto pillarClip = rt::make<PillarClip>(*root);
  pillarClip->setPosition(360, 640);
  auto stretched = rt::make<PillarClip>(*root);
  stretched->constantProportions = false;
  auto background = rt::make<Background>(*root);
  background->addChild(sim::block("paint", {0, 0, 720, 1280}));
  for (const std::shared_ptr<PillarClip>& clip :
       {pillarClip, stretched, std::shared_ptr<PillarClip>(background)}) {
    root->addChild(clip);
  }
  root->invalidate();
  EXPECT_EQ(pillarClip->x(), 360);
  // The middle of the 1280 high stage, 640, becomes the middle of the 1500 high root, 750.
  EXPECT_EQ(pillarClip->y(), 750);
  EXPECT_DOUBLE_EQ(pillarClip->scaleX(), 1.01);
  // Without constant proportions each axis takes its own ratio.
  EXPECT_EQ(stretched->scaleX(), 1);
  EXPECT_EQ(stretched->scaleY(), 1.171875);
  EXPECT_DOUBLE_EQ(background->scaleX(), 1.17);
}

TEST_F(ScaledRootTest, AClipMadeOnAnotherRootHasNoneAndNeverDraws) {
  auto plainRoot = rt::make<Core>(720, 1280);
  auto orphan = rt::make<PillarClip>(*plainRoot);
  EXPECT_EQ(orphan->pillar(), nullptr);
  orphan->setPosition(5, 5);
  stage().addChild(plainRoot);
  plainRoot->addChild(orphan);
  plainRoot->invalidate();
  // Drawing directly must be harmless as well, since there is no pillar to take ratios from.
  orphan->draw();
  EXPECT_EQ(orphan->x(), 5);
}

TEST_F(ScaledRootTest, AResizeableClipRedrawsOnlyWhileItExists) {
  auto root = rt::make<Pillar>(720, 1280);
  stage().addChild(root);
  {
    auto dropped = rt::make<PillarClip>(*root);
    root->addChild(dropped);
    // Takes away the root's hold as parent; the end of the block then drops the last pointer, and
    // invalidate() has to pass over the dead registration.
    root->removeChild(*dropped);
  }
  EXPECT_NO_FATAL_FAILURE(root->invalidate()) << "the registration does not keep a dropped clip alive";
  EXPECT_EQ(root->numChildren(), 0);
}

}  // namespace
}  // namespace vesk
