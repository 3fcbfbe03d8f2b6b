#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <SDL_events.h>

#include "desktop/app.hpp"
#include "desktop/input_translator.hpp"
#include "photo_test.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

TEST_F(PhotoTest, ArrivalDressesAllThreeAndTheTutorialComesOncePerRun) {
  int before = banners();
  enter(true);
  EXPECT_EQ(Repository::GAME_STATE, "photoScreen");
  EXPECT_EQ(host.phone.tracker.views().back(), Repository::GAME_ID + "/photo");
  // On a first run each fairy wears her own dress.
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(pers(n).visible());
    EXPECT_TRUE(doll(n).require<rt::Clip>("dress" + std::to_string(n)).visible());
    EXPECT_FALSE(doll(n).require<rt::Clip>("dress" + std::to_string(n % 3 + 1)).visible());
  }
  EXPECT_TRUE(piece("tutorialScreen").visible());
  EXPECT_FALSE(Repository::tutorialAvailable);
  EXPECT_EQ(banners(), before);
  tap("tutorialScreen");
  EXPECT_FALSE(piece("tutorialScreen").visible());
  EXPECT_EQ(banners(), before + 1);

  // The next opening in the same run goes straight to the studio, banner and all.
  tap("menuBtn/backBtn");
  tap("yesBtn");
  wait(photoScreen::leaveMs + 500);
  EXPECT_EQ(screen(), nullptr);
  before = banners();
  controller().addPhotoScreen();
  wait(arrivalMs);
  EXPECT_FALSE(piece("tutorialScreen").visible());
  EXPECT_EQ(banners(), before + 1);
}

// Each fairy bobs around her own height; one that is dragged goes on bobbing from where she was put.
TEST_F(PhotoTest, ADraggedFairyFollowsTheFingerAndBobsFromThere) {
  enter();
  rt::tween::killTweensOf(pers(1));  // hold her still, so the finger's way is her way
  double x0 = pers(1).x(), y0 = pers(1).y();
  rt::Point at = aimAt("pers1");
  drag(at, {at.x + 101.6, at.y + 60.4});
  EXPECT_NEAR(pers(1).x(), x0 + 101.6, 1);
  EXPECT_NEAR(pers(1).y(), y0 + 60.4, 1);
  EXPECT_EQ(pers(1).x(), std::trunc(pers(1).x()));  // whole units
  EXPECT_EQ(pers(1).y(), std::trunc(pers(1).y()));
  double putX = pers(1).x();
  EXPECT_EQ(holder().getChildIndex(pers(1)), holder().numChildren() - 1);  // on top of the picture
  double put = pers(1).y();
  wait(2000);  // up by her 50 in 2 s, and back
  EXPECT_NEAR(pers(1).y(), put - 50, 1);
  wait(2000);
  EXPECT_NEAR(pers(1).y(), put, 1);
  EXPECT_EQ(pers(1).x(), putX);
}

TEST_F(PhotoTest, TheFrameOfThePictureEndsADrag) {
  enter();
  for (int n = 1; n <= 3; ++n) rt::tween::killTweensOf(pers(n));
  rt::Point at = aimAt("pers1");
  // Towards the left edge and on past it: she stops where the finger reached the frame.
  drag(at, {4, at.y}, true);
  double stopped = pers(1).x();
  drag({4, at.y}, {4, at.y - 200});
  EXPECT_EQ(pers(1).x(), stopped);
  EXPECT_LT(stopped, pers(2).x());
  EXPECT_TRUE(rt::tween::isTweening(pers(1)));  // bobbing again
}

struct GestureCase {
  double startScale, factor, degrees;
  double wantScale;
};

class PhotoGestureTest : public PhotoTest, public ::testing::WithParamInterface<GestureCase> {};

// A pinch scales both ways by its factor while the result stays within 0.3 to 1, both ends counted, and
// is dropped whole beyond; a turn adds its angle.
TEST_P(PhotoGestureTest, TwoFingersScaleWithinTheRangeAndTurnFreely) {
  const GestureCase& c = GetParam();
  enter();
  pers(2).setScale(c.startScale);
  ASSERT_TRUE(driver().pinch("pers2", c.factor, c.degrees).ok);
  EXPECT_NEAR(pers(2).scaleX(), c.wantScale, 1e-9);
  EXPECT_NEAR(pers(2).scaleY(), c.wantScale, 1e-9);
  EXPECT_NEAR(pers(2).rotation(), c.degrees, 1e-9);
  EXPECT_EQ(pers(1).rotation(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhotoGestureTest,
                         ::testing::Values(GestureCase{0.6, 1.5, 30, 0.9}, GestureCase{0.6, 0.5, -45, 0.3},
                                           GestureCase{0.9, 1.2, 0, 0.9}, GestureCase{1, 0.8, 90, 0.8},
                                           GestureCase{0.35, 0.8, 10, 0.35}));

// On a phone taller than the stage the save button comes down with the strip and the bin, so the row
// stays one row at the visible bottom instead of the button standing alone inside the picture.
class PhotoTallTest : public PhotoTest {
 protected:
  PhotoTallTest() : PhotoTest(sim::PlayOptions{.width = 1080, .height = 2400}) {}
};

TEST_F(PhotoTallTest, TheBottomRowComesDownAsOne) {
  enter();
  double visibleBottom = (1280 + DocumentStatics::hr) / 2;
  for (const char* name : {"saveBtn", "recicle", "stickerSlider"}) {
    SCOPED_TRACE(name);
    rt::Rect drawn = piece(name).getBounds(nullptr);
    EXPECT_GT(drawn.bottom(), 1280) << "below the picture";
    EXPECT_LE(drawn.bottom(), visibleBottom) << "on the screen";
  }
  constexpr double artRise = 1190 - 1184;  // the button's centre above the strip's line, as drawn
  EXPECT_NEAR(piece("stickerSlider").y() - piece("saveBtn").y(), artRise, 0.5);
}

// Two fingers on the glass, as the desktop reads them from a touch screen: spread apart they grow the
// fairy between them, gone round they turn her, and the first finger drags her along meanwhile.
TEST_F(PhotoTest, TwoFingersOnAFairyGrowAndTurnHer) {
  enter();
  desktop::RuntimeInput toGame(*host.runtime);
  desktop::InputTranslator glass(toGame);
  const double w = host.phone.screenWidth(), h = host.phone.screenHeight();
  glass.setWindow(host.phone.screenWidth(), host.phone.screenHeight(), 1);
  auto finger = [&](Uint32 type, SDL_FingerID id, rt::Point at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    rt::Point px = driver().finder().toScreen(at);
    e.tfinger.x = static_cast<float>(px.x / w);
    e.tfinger.y = static_cast<float>(px.y / h);
    glass.handle(e, 0);
  };
  // Both fingers on her dress, around a point, `apart` from each other at `degrees` from across.
  rt::Point centre = pers(3).localToGlobal({0, 150});
  auto place = [&](Uint32 type, double apart, double degrees) {
    double a = degrees * std::numbers::pi / 180, dx = std::cos(a) * apart / 2, dy = std::sin(a) * apart / 2;
    finger(type, 1, {centre.x - dx, centre.y - dy});
    finger(type, 2, {centre.x + dx, centre.y + dy});
    wait(sim::Driver::frameMs);
  };
  double x0 = pers(3).x();
  place(SDL_FINGERDOWN, 80, 0);
  for (double apart : {90.0, 105.0, 120.0}) place(SDL_FINGERMOTION, apart, 0);
  EXPECT_NEAR(pers(3).scaleX(), 0.6 * 1.5, 1e-6);
  EXPECT_NEAR(pers(3).scaleY(), 0.6 * 1.5, 1e-6);
  for (double degrees : {10.0, 20.0, 30.0}) place(SDL_FINGERMOTION, 120, degrees);
  EXPECT_NEAR(pers(3).rotation(), 30, 1e-3);  // touch comes as floats
  EXPECT_LT(pers(3).x(), x0) << "the first finger went left and took her along";
  place(SDL_FINGERUP, 120, 30);
  EXPECT_NEAR(pers(3).scaleX(), 0.9, 1e-6);
  EXPECT_EQ(pers(2).rotation(), 0);
  EXPECT_EQ(pers(2).scaleX(), 0.6);
}

// Stickers come from the strip by a tap that moved at most 10 units along x, go where they are dragged
// and into the bin, whose lid rises while one hovers over it; the fairies never go in.
TEST_F(PhotoTest, StickersAreAddedMovedAndBinned) {
  enter();
  wait(1000);  // the strip has slid in
  rt::Point onStrip = aimAt("stickerSlider/sticker2");
  for (auto [moved, added] : {std::pair{11.0, 0}, std::pair{10.0, 1}}) {
    SCOPED_TRACE(moved);
    int before = stickers();
    driver().press(spot(onStrip));
    driver().move(spot({onStrip.x + moved, onStrip.y + 20}));  // up and down does not count
    driver().release();
    wait(600);  // the strip springs back
    EXPECT_EQ(stickers() - before, added);
  }
  EXPECT_EQ(plays("stickerSound"), 1);
  // A tap on the band beside the stickers sounds as a tap does, and adds nothing.
  ASSERT_TRUE(tap(spot(piece("stickerSlider").localToGlobal({112, -56}))));
  wait(600);
  EXPECT_EQ(stickers(), 1);
  EXPECT_EQ(plays("stickerSound"), 2);
  auto* sticker = holder().getChildByName("sticker2");
  ASSERT_NE(sticker, nullptr);
  EXPECT_EQ(sticker->x(), photoScreen::newStickerX);
  EXPECT_EQ(sticker->y(), photoScreen::newStickerY);

  rt::Point grab = aimAt("stickerHolder/sticker2");
  drag(grab, {grab.x - 120, grab.y - 200});
  EXPECT_NEAR(sticker->x(), photoScreen::newStickerX - 120, 1);
  EXPECT_NEAR(sticker->y(), photoScreen::newStickerY - 200, 1);
  rt::Point bin = aimAt("recicle/hitZone");
  drag(aimAt("stickerHolder/sticker2"), bin, true);
  wait(600);
  EXPECT_EQ(piece("recicle").require<rt::Clip>("topRecicle").y(), photoScreen::lidOpenY);
  driver().release();
  EXPECT_EQ(stickers(), 0);
  EXPECT_EQ(plays("gunoiSound"), 1);
  wait(600);
  EXPECT_EQ(piece("recicle").require<rt::Clip>("topRecicle").y(), photoScreen::lidClosedY);

  // A fairy let go over the bin stays in the picture.
  rt::tween::killTweensOf(pers(3));
  drag(aimAt("pers3"), bin);
  EXPECT_EQ(pers(3).parent(), &holder());
  EXPECT_EQ(plays("gunoiSound"), 1);
}

TEST_F(PhotoTest, ClearingAllTakesEveryStickerAndNoFairy) {
  enter();
  wait(1000);
  for (auto name : {"sticker1", "sticker3", "sticker1"}) tap(std::string("stickerSlider/") + name);
  tap("pers2Btn");  // hidden fairies stay too
  EXPECT_FALSE(pers(2).visible());
  EXPECT_EQ(piece("pers2Btn").alpha(), 0.5);
  tap("recicle");
  EXPECT_FALSE(Repository::showBanner);
  int before = banners();
  tap("confirmPannel/noBtn");
  EXPECT_EQ(stickers(), 3);
  EXPECT_TRUE(Repository::showBanner);
  EXPECT_EQ(banners(), before + 1);
  tap("recicle");
  tap("confirmPannel/yesBtn");
  EXPECT_EQ(stickers(), 0);
  EXPECT_EQ(holder().numChildren(), 3);
  EXPECT_FALSE(piece("confirmPannel").visible());
  EXPECT_EQ(banners(), before + 2);
  tap("pers2Btn");
  EXPECT_TRUE(pers(2).visible());
  EXPECT_EQ(piece("pers2Btn").alpha(), 1);
}

TEST_F(PhotoTest, TheBackgroundButtonGoesRoundEveryBackground) {
  enter();
  rt::Clip& bg = piece("myBg");
  ASSERT_GE(bg.totalFrames(), 6);
  for (int frame = 2; frame <= bg.totalFrames(); ++frame) {
    tap("bgBtn");
    EXPECT_EQ(bg.currentFrame(), frame);
  }
  tap("bgBtn");
  EXPECT_EQ(bg.currentFrame(), 1);
}

// Back asks first: while it asks the back key does nothing, no stays, yes leaves for the village 3 s on.
TEST_F(PhotoTest, BackAsksBeforeTheStudioCloses) {
  enter();
  back();
  ASSERT_NE(quitDialog(), nullptr);
  EXPECT_EQ(Repository::GAME_STATE, "quitScreen");
  int before = banners();
  back();
  EXPECT_EQ(count(*screen(), "confirmQuitScreen"), 1);
  tap("confirmQuitScreen/noBtn");
  EXPECT_EQ(quitDialog(), nullptr);
  EXPECT_EQ(Repository::GAME_STATE, "photoScreen");
  EXPECT_EQ(banners(), before + 1);

  tap("menuBtn/backBtn");
  tap("confirmQuitScreen/yesBtn");
  EXPECT_EQ(Repository::GAME_STATE, "quitScreen");
  wait(photoScreen::leaveMs - 100);
  EXPECT_NE(screen(), nullptr);
  wait(200);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_NE(villageUp(), nullptr);
  EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
}

// With the clear-all panel up, no to leaving keeps the banner hidden until the panel is answered; leaving
// with it up sets the banner flag back.
TEST_F(PhotoTest, TheLeaveDialogOverTheClearPanelLeavesItAsItWas) {
  enter();
  tap("recicle");
  back();
  int before = banners();
  tap("confirmQuitScreen/noBtn");
  EXPECT_EQ(banners(), before);
  EXPECT_TRUE(piece("confirmPannel").visible());
  back();
  tap("confirmQuitScreen/yesBtn");
  wait(photoScreen::leaveMs + 100);
  EXPECT_TRUE(Repository::showBanner);
}

}  // namespace
}  // namespace brisella
