#include <gtest/gtest.h>

#include <memory>

#include "decoration_test.hpp"
#include "game/com/utils/save_jpg.hpp"
#include "runtime/bitmap.hpp"

namespace brisella {
namespace {

constexpr double flareMs = 24 * 1000.0 / 24 + 100;  // the long flare reports at its frame 23

class DecorationSave : public DecorationTest {
 protected:
  DecorationSave() {
    choose("stickerTiara");
    tap("mySlider/stickerTiara1");
    tap("backBtn");
  }
  // The screen as it shows, drawn as the gallery's pictures are, with the notice left out.
  std::unique_ptr<rt::BitmapData> drawn() {
    auto picture =
        std::make_unique<rt::BitmapData>(saveJpg::pictureWidth, saveJpg::pictureHeight, false, 0xffffffff);
    rt::Clip* notice = screen().notice();
    if (notice) notice->setVisible(false);
    picture->draw(screen());
    if (notice) notice->setVisible(true);
    return picture;
  }
  static std::uint32_t at(const rt::BitmapData& bitmap, rt::Point p) {
    return bitmap.getPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static std::uint32_t at(const sim::SimGallery::Picture& picture, rt::Point p) {
    std::uint32_t premultiplied = picture.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    return premultiplied | 0xff000000;  // opaque, so premultiplied and plain agree
  }
  rt::Point centreOf(const std::string& name) { return part(name).localToGlobal({0, 0}); }
};

TEST_F(DecorationSave, OneTapOnSaveGivesOnePictureOfTheTiaraWithoutTheControls) {
  tap("saveBtnn");
  EXPECT_EQ(plays("saveSound"), 1);
  EXPECT_TRUE(pictures().empty()) << "the flare runs first";
  wait(flareMs);
  ASSERT_EQ(pictures().size(), 1u);
  const auto& picture = pictures()[0];
  EXPECT_EQ(picture.width, 720);
  EXPECT_EQ(picture.height, 1280);
  EXPECT_EQ(picture.quality, 100);
  EXPECT_EQ(picture.name, Repository::GAME_ID);

  // The tiara, its piece and the view button are in the picture as the screen shows them; the menu,
  // the more-games button and the save button are not, and each is back on the screen.
  auto screenNow = drawn();
  rt::Point piece = pieces().at(0)->localToGlobal({0, 0});
  for (rt::Point p : {piece, centreOf("backBtn")}) EXPECT_EQ(at(picture, p), at(*screenNow, p)) << p.x;
  for (const char* control : {"saveBtnn", "moreGamesBtn"}) {
    EXPECT_TRUE(part(control).visible());
    EXPECT_NE(at(picture, centreOf(control)), at(*screenNow, centreOf(control))) << control;
  }
  rt::Point toggle = part("menuBtn").require<rt::Clip>("menuBtn").localToGlobal({0, 0});
  EXPECT_NE(at(picture, toggle), at(*screenNow, toggle));
  ASSERT_NE(screen().notice(), nullptr);
  EXPECT_EQ(screen().notice()->currentFrameLabel(), "saved");
  wait(decorationScreen::noticeMs + 1000 + 100);
  EXPECT_EQ(screen().notice(), nullptr) << "it fades away";
  EXPECT_EQ(pictures().size(), 1u);
}

TEST_F(DecorationSave, EverySaveTakesItsPictureAndTheNoticeIsReusedUntilTheLatestHasHadItsTime) {
  tap("saveBtnn");
  wait(500);
  tap("saveBtnn");  // within a second: the flare starts again
  wait(flareMs);
  EXPECT_EQ(pictures().size(), 2u);
  rt::Clip* notice = screen().notice();
  ASSERT_NE(notice, nullptr);

  wait(1500);
  tap("saveBtnn");  // while the notice shows: its picture leaves the notice out
  wait(flareMs);
  ASSERT_EQ(pictures().size(), 3u);
  EXPECT_EQ(screen().notice(), notice);
  EXPECT_EQ(count(screen(), "pictureSavedScreen"), 1);
  auto screenNow = drawn();
  rt::Point middle{360, 600};
  EXPECT_EQ(at(pictures()[2], middle), at(*screenNow, middle));
  EXPECT_EQ(screen().getChildIndex(*notice), screen().numChildren() - 2) << "under the curtain only";

  wait(decorationScreen::noticeMs - 600);
  EXPECT_EQ(notice->alpha(), 1) << "the latest picture restarted its time";
  wait(1800);
  EXPECT_EQ(screen().notice(), nullptr);
}

// Back to editing while the notice still shows: the bin's question opens over it, answers and all.
TEST_F(DecorationSave, TheClearAllQuestionOpensOverTheNotice) {
  tap("saveBtnn");
  wait(flareMs);
  ASSERT_NE(screen().notice(), nullptr);
  tap("backBtn");
  tap("recicleBtn");
  ASSERT_TRUE(tap("confirmPannel/yesBtn"));
  EXPECT_TRUE(pieces().empty());
  EXPECT_EQ(screen().getChildAt(screen().numChildren() - 1)->name(), "transitionAnim");
}

TEST_F(DecorationSave, ARefusedPictureIsToldAsNotSaved) {
  host.phone.photos.refuse = true;
  tap("saveBtnn");
  wait(flareMs);
  EXPECT_TRUE(pictures().empty());
  ASSERT_NE(screen().notice(), nullptr);
  EXPECT_EQ(screen().notice()->currentFrameLabel(), "notSaved");
  host.phone.photos.refuse = false;
  tap("saveBtnn");
  wait(flareMs);
  EXPECT_EQ(screen().notice()->currentFrameLabel(), "saved");
}

TEST_F(DecorationSave, TheMenusPhotoButtonTakesOnlyItsOwnPicture) {
  tap("saveBtnn");
  wait(flareMs);
  ASSERT_EQ(pictures().size(), 1u);
  tap("menuBtn/menuBtn");
  wait(600);
  tap("menuBtn/photoBtn");
  wait(flareMs);
  EXPECT_EQ(pictures().size(), 2u) << "the menu's picture, and none of the game's";
}

}  // namespace
}  // namespace brisella
