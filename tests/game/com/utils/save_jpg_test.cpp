/*
 * Checks how a display object becomes a gallery picture and how the notice reports the outcome.
 * createJPG draws the object on a white area of the given size; snapshot does this for a screen
 * with chosen controls hidden, and its result is handed to PictureNotice. The fixture moves and
 * scales its screen, so the pixel checks also show that placement plays no part.
 */
#include "game/com/utils/save_jpg.hpp"

#include <gtest/gtest.h>

#include "game/com/utils/picture_notice.hpp"
#include "game/com/widget_test.hpp"

namespace brisella {
namespace {

constexpr std::uint32_t white = 0xffffffff;
constexpr std::uint32_t backdrop = 0xff2a6fdb;  // the fixture screen's colours
// The same colour as the 0xe0506e fill below, with the opaque alpha byte that picture pixels
// carry.
constexpr std::uint32_t red = 0xffe0506e;
constexpr std::uint32_t buttonGreen = 0xff8ff0cf;

class SaveJpgTest : public WidgetTest {
 protected:
  SaveJpgTest() {
    screen = art().create("WidgetScreen");
    // Where a screen stands and how it is scaled does not reach the picture.
    screen->setPosition(40, 80);
    screen->setScale(0.5);
    stage().addChild(screen);
  }
  // Needs at least one saved picture, as back() on an empty list is undefined.
  const sim::SimGallery::Picture& picture() { return phone.photos.pictures.back(); }
  std::shared_ptr<rt::Clip> screen;
};

TEST_F(SaveJpgTest, APictureIsTheStageAreaOnOpaqueWhite) {
  auto holder = rt::make<rt::Clip>();
  // Ignoring this place puts the square's centre at the picture's corner, so only its quarter from
  // 0 to 50 shows: (20, 20) is red and (80, 80) white.
  holder->setPosition(300, 300);
  holder->graphics().beginFill(0xe0506e);
  holder->graphics().drawRect(-50, -50, 100, 100);
  ASSERT_TRUE(saveJpg::createJPG(saveJpg::pictureQuality, 720, 1280, *holder, "name"));
  EXPECT_EQ(picture().width, 720);
  EXPECT_EQ(picture().height, 1280);
  EXPECT_EQ(picture().name, "name");
  EXPECT_EQ(picture().quality, 100);
  EXPECT_EQ(picture().pixel(20, 20), red) << "the holder's own place is left out";
  EXPECT_EQ(picture().pixel(80, 80), white);
  EXPECT_EQ(picture().pixel(719, 1279), white);
}

TEST_F(SaveJpgTest, ControlsAreLeftOutOfThePictureAndThenHaveTheVisibilityTheyHad) {
  auto& shown = screen->require<rt::Clip>("photoBtn");
  auto& hidden = screen->require<rt::Clip>("hiddenBtn");
  auto& untouched = screen->require<rt::Clip>("closeBtn");
  // A null entry is skipped, so a caller can list a control that its screen lacks.
  ASSERT_TRUE(saveJpg::snapshot(*screen, {&shown, &hidden, nullptr}));
  EXPECT_EQ(picture().name, Repository::GAME_ID);
  EXPECT_EQ(picture().width, 720);
  EXPECT_EQ(picture().pixel(100, 200), backdrop) << "the shown control was hidden for the picture";
  EXPECT_EQ(picture().pixel(360, 700), backdrop) << "the hidden one stayed hidden";
  EXPECT_EQ(picture().pixel(600, 200), buttonGreen);
  EXPECT_EQ(picture().pixel(719, 1279), red) << "what reaches beyond the stage is cut at its edge";
  EXPECT_TRUE(shown.visible());
  EXPECT_FALSE(hidden.visible());
  EXPECT_TRUE(untouched.visible());
}

TEST_F(SaveJpgTest, TheNoticeTellsWhetherTheGalleryTookThePicture) {
  bool saved = saveJpg::snapshot(*screen, {});
  auto notice = PictureNotice::show(*screen, saved);
  EXPECT_EQ(notice->currentFrameLabel(), PictureNotice::savedLabel);
  EXPECT_EQ(notice->currentFrame(), 2);
  EXPECT_EQ(screen->getChildIndex(*notice), screen->numChildren() - 1) << "on top of the screen";

  phone.photos.refuse = true;
  saved = saveJpg::snapshot(*screen, {});
  EXPECT_FALSE(saved);
  // Still the one from before: a refused picture leaves nothing in the gallery.
  EXPECT_EQ(phone.photos.pictures.size(), 1u);
  EXPECT_EQ(PictureNotice::show(*screen, saved, notice), notice) << "a notice still up is reused";
  EXPECT_EQ(notice->currentFrameLabel(), PictureNotice::notSavedLabel);
  frames(10);
  EXPECT_EQ(notice->currentFrameLabel(), PictureNotice::notSavedLabel) << "it rests on its outcome";

  PictureNotice::fadeAway(*notice);
  advance(PictureNotice::fadeSeconds * 1000 / 2);
  EXPECT_GT(notice->alpha(), 0);
  EXPECT_LT(notice->alpha(), 1);
  // One and a half fade times have now passed. The shared pointer keeps the notice alive, so its
  // missing parent can still be read.
  advance(PictureNotice::fadeSeconds * 1000);
  EXPECT_EQ(notice->parent(), nullptr);
}

}  // namespace
}  // namespace brisella
