#include <gtest/gtest.h>

#include "face_paint.hpp"
#include "game/com/pers/create_pers.hpp"
#include "game/com/screens/photo_screen.hpp"
#include "game/com/utils/save_jpg.hpp"
#include "photo_test.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/graphics.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

// One tap, after the flare: one picture of the stage, with the controls left out and back right after.
TEST_F(PhotoTest, OneSaveGivesOnePictureWithoutTheControls) {
  enter();
  wait(1000);
  tap("saveBtn");
  EXPECT_EQ(plays("saveSound"), 1);
  EXPECT_EQ(pictures(), 0u);
  wait(flareMs);
  ASSERT_EQ(pictures(), 1u);
  const auto& picture = host.phone.photos.pictures.front();
  EXPECT_EQ(picture.width, saveJpg::pictureWidth);
  EXPECT_EQ(picture.height, saveJpg::pictureHeight);
  EXPECT_EQ(picture.name, Repository::GAME_ID);
  for (auto name : {"saveBtn", "menuBtn", "stickerSlider", "recicle", "bgBtn"})
    EXPECT_TRUE(piece(name).visible());

  // The same stage with the controls shown differs where the save button and the strip are, and only
  // there: the frame of the picture is the same in both.
  rt::BitmapData shown(saveJpg::pictureWidth, saveJpg::pictureHeight, false, 0xffffffff);
  screen()->notice()->setVisible(false);
  shown.draw(*screen());
  auto at = [&](int x, int y) { return picture.pixel(x, y) & 0xffffff; };
  auto shownAt = [&](int x, int y) { return shown.getPixel32(x, y) & 0xffffff; };
  EXPECT_NE(at(84, 1184), shownAt(84, 1184));
  EXPECT_NE(at(360, 1190), shownAt(360, 1190));
  EXPECT_EQ(at(6, 640), shownAt(6, 640));

  // The notice says so, stays 3 s, fades for 1 s and goes; the banner comes back as it fades.
  screen()->notice()->setVisible(true);
  EXPECT_EQ(screen()->notice()->currentFrameLabel(), "saved");
  int before = banners();
  wait(photoScreen::noticeMs - 500);
  EXPECT_EQ(banners(), before);
  wait(700);
  EXPECT_EQ(banners(), before + 1);
  EXPECT_NE(screen()->notice(), nullptr);
  wait(1100);
  EXPECT_EQ(screen()->notice(), nullptr);
  EXPECT_EQ(pictures(), 1u);
}

// Two taps within a second give two pictures; the second takes over the notice that the first put up,
// which then stays its full time from the second.
TEST_F(PhotoTest, ASecondSaveTakesItsPictureAndKeepsTheOneNotice) {
  enter();
  tap("saveBtn");
  wait(flareMs);
  tap("saveBtn");
  wait(flareMs);
  EXPECT_EQ(pictures(), 2u);
  // A tap while the flare still runs gets its picture too, when the flare is done.
  tap("saveBtn");
  wait(400);
  tap("saveBtn");
  EXPECT_EQ(pictures(), 2u);
  wait(flareMs);
  EXPECT_EQ(pictures(), 4u);
  rt::Clip* notice = screen()->notice();
  ASSERT_NE(notice, nullptr);
  tap("saveBtn");
  wait(flareMs);
  EXPECT_EQ(pictures(), 5u);
  EXPECT_EQ(screen()->notice(), notice);
  EXPECT_EQ(count(*screen(), "pictureSavedScreen"), 1);
  wait(photoScreen::noticeMs - 200);
  EXPECT_EQ(notice->alpha(), 1);
}

TEST_F(PhotoTest, ARefusedPictureIsReportedByTheNotice) {
  enter();
  host.phone.photos.refuse = true;
  tap("saveBtn");
  wait(flareMs);
  EXPECT_EQ(pictures(), 0u);
  ASSERT_NE(screen()->notice(), nullptr);
  EXPECT_EQ(screen()->notice()->currentFrameLabel(), "notSaved");
}

// The menu's camera takes its own picture; the studio's save takes none with it, also after a save.
TEST_F(PhotoTest, TheMenusFlareNeverTakesTheStudiosPicture) {
  enter();
  tap("saveBtn");
  wait(flareMs);
  ASSERT_EQ(pictures(), 1u);
  tap("menuBtn/menuBtn");
  wait(600);
  tap("menuBtn/photoBtn");
  wait(flareMs);
  EXPECT_EQ(pictures(), 2u);
}

// A save and then leaving while the notice shows: the studio still goes 3 s after the yes.
TEST_F(PhotoTest, TheNoticeNeverHoldsUpLeaving) {
  enter();
  tap("saveBtn");
  wait(flareMs);
  back();
  tap("confirmQuitScreen/yesBtn");
  wait(photoScreen::leaveMs - 100);
  EXPECT_NE(screen(), nullptr);
  wait(200);
  EXPECT_EQ(screen(), nullptr);
}

// With every fairy hidden the picture holds the background and the stickers alone.
TEST_F(PhotoTest, HiddenFairiesAreNotInThePicture) {
  enter();
  for (auto name : {"pers1Btn", "pers2Btn", "pers3Btn"}) tap(name);
  tap("saveBtn");
  wait(flareMs);
  ASSERT_EQ(pictures(), 1u);
  rt::BitmapData bare(saveJpg::pictureWidth, saveJpg::pictureHeight, false, 0xffffffff);
  bare.draw(piece("myBg"));
  const auto& picture = host.phone.photos.pictures.front();
  for (auto [x, y] : {std::pair{361, 620}, std::pair{170, 700}, std::pair{552, 500}}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(picture.pixel(x, y) & 0xffffff, bare.getPixel32(x, y) & 0xffffff);
  }
}

// Paint of this run shows on the fairy in the studio and in its pictures; a category never painted
// leaves its holder shown and empty, one wiped leaves it hidden.
TEST_F(PhotoTest, PaintedMakeUpIsReplayed) {
  rt::Drawing lips = {rt::gfx::LineStyle{20, 0xe8344f, 1, std::nullopt}, rt::gfx::MoveTo{{20, 40}},
                      rt::gfx::LineTo{{120, 40}}};
  Repository::PERS1.painted["lipsA"] = lips;
  Repository::PERS1.painted["blushA"] = {};
  enter();
  rt::Clip* painted = paintHolder(doll(1), "lipsA");
  ASSERT_NE(painted, nullptr);
  EXPECT_TRUE(painted->visible());
  EXPECT_EQ(painted->graphics().records().size(), lips.size());
  EXPECT_FALSE(paintHolder(doll(1), "blushA")->visible());
  EXPECT_TRUE(paintHolder(doll(1), "eyeshadowA")->visible());
  EXPECT_TRUE(paintHolder(doll(1), "eyeshadowA")->graphics().empty());
  EXPECT_TRUE(paintHolder(doll(2), "lipsB")->graphics().empty());

  // The stroke is in the picture: the middle of the lips is the paint's red.
  rt::tween::killTweensOf(pers(1));
  tap("pers2Btn");  // her wings are in front of the others
  tap("saveBtn");
  wait(flareMs);
  ASSERT_EQ(pictures(), 1u);
  rt::Point mid = painted->localToGlobal({70, 40});
  std::uint32_t pixel =
      host.phone.photos.pictures.front().pixel(static_cast<int>(mid.x), static_cast<int>(mid.y));
  EXPECT_EQ(pixel & 0xffffff, 0xe8344fu) << mid.x << "," << mid.y;
  Repository::PERS1.painted.clear();
}

}  // namespace
}  // namespace brisella

namespace brisella {
namespace {

// A panel opened while the notice still shows lies over it, and the curtain stays over everything.
TEST_F(PhotoTest, PanelsOpenOverTheNoticeAndUnderTheCurtain) {
  enter();
  tap("saveBtn");
  wait(flareMs);
  ASSERT_NE(screen()->notice(), nullptr);
  tap("recicle");
  int top = screen()->numChildren() - 1;
  EXPECT_EQ(screen()->getChildAt(top)->name(), "transitionAnim");
  EXPECT_GT(screen()->getChildIndex(piece("confirmPannel")), screen()->getChildIndex(*screen()->notice()));
  back();
  EXPECT_EQ(screen()->getChildIndex(*quitDialog()), screen()->numChildren() - 2);
}

// Lips painted by a finger in the make-up studio are on the fairy when the photo studio opens, and in
// the colour of their swatch.
TEST_F(FacePaintTest, LipsPaintedInTheMakeUpStudioShowInThePhotoStudio) {
  enter("makeup", 1);
  open("lips");
  ASSERT_TRUE(tap("mySlider/lipsA1"));
  rt::Clip* brush = tool("lips");
  ASSERT_NE(brush, nullptr);
  wait(slideMs);
  rt::Clip& painted = *paintHolder(pers(), "lipsA");
  rt::Point onFace = paintSpot(painted);
  rt::Point onLips = painted.globalToLocal(onFace);
  paintAcross(*brush, onFace);
  std::size_t strokes = painted.graphics().records().size();
  ASSERT_GT(strokes, 0u);
  const auto& pan = *std::get<rt::gfx::LineStyle>(painted.graphics().records().front()).pattern->bitmap;
  std::uint32_t want = pan.getPixel32(static_cast<int>(onLips.x), static_cast<int>(onLips.y));
  leaveStudio();
  ASSERT_NE(villageUp(), nullptr);

  Repository::tutorialAvailable = false;
  {
    rt::DeliveryScope scope;
    controller().destroyVillage();
    controller().addPhotoScreen();
  }
  wait(3000);
  auto* studio = dynamic_cast<photoScreen*>(driver().finder().find("photoScreen"));
  ASSERT_NE(studio, nullptr);
  for (auto toggle : {"pers2Btn", "pers3Btn"}) tap(toggle);  // nothing in front of her face
  rt::Clip& fairy = studio->require<rt::Container>("stickerHolder").require<rt::Clip>("pers1");
  rt::Clip& shown = *paintHolder(fairy.require<rt::Clip>("doll"), "lipsA");
  EXPECT_TRUE(shown.visible());
  EXPECT_EQ(shown.graphics().records().size(), strokes);
  rt::BitmapData screenNow(saveJpg::pictureWidth, saveJpg::pictureHeight, false, 0xffffffff);
  screenNow.draw(*studio);
  rt::Point at = shown.localToGlobal(onLips);
  std::uint32_t got = screenNow.getPixel32(static_cast<int>(at.x), static_cast<int>(at.y));
  for (int shift : {0, 8, 16}) {
    int a = static_cast<int>(got >> shift & 0xff), b = static_cast<int>(want >> shift & 0xff);
    EXPECT_LE(std::abs(a - b), 24) << std::hex << got << " " << want;
  }
}

}  // namespace
}  // namespace brisella
