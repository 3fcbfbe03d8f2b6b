#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ads/ad_manager.hpp"
#include "game/com/utils/save_jpg.hpp"
#include "game/document_statics.hpp"
#include "manicure_test.hpp"
#include "runtime/bitmap.hpp"

namespace brisella {
namespace {

// The screen as it shows now, without the notices, to hold a picture against.
std::unique_ptr<rt::BitmapData> drawnNow(rt::Container& screen) {
  auto drawn =
      std::make_unique<rt::BitmapData>(saveJpg::pictureWidth, saveJpg::pictureHeight, false, 0xffffffff);
  std::vector<rt::DisplayObject*> hidden;
  for (const auto& child : screen.children())
    if (auto* clip = dynamic_cast<rt::Clip*>(child.get());
        clip && clip->symbolName() == "pictureSavedScreen") {
      clip->setVisible(false);
      hidden.push_back(clip);
    }
  drawn->draw(screen);
  for (auto* clip : hidden) clip->setVisible(true);
  return drawn;
}

std::uint32_t rgb(const rt::BitmapData& picture, rt::Point p) {
  return picture.getPixel32(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xffffff;
}

// The finished view's camera: the flare, then one picture without the controls, which come back as they
// were; every picture has a notice of its own that leaves 4 s after it.
TEST_F(ManicureTest, TheFinishedViewIsSavedAsAPicture) {
  enter();
  tap("nextBtn");
  tap("nextBtn");
  int bannersBefore = DocumentStatics::myAds->bannerRequests();
  tap("saveBtn");
  EXPECT_EQ(plays("saveSound"), 1);
  EXPECT_EQ(pictures(), 0u);
  wait(flareMs);
  ASSERT_EQ(pictures(), 1u);
  const auto& picture = host.phone.photos.pictures.front();
  EXPECT_EQ(picture.width, saveJpg::pictureWidth);
  EXPECT_EQ(picture.height, saveJpg::pictureHeight);
  EXPECT_EQ(picture.name, Repository::GAME_ID);
  for (auto name : {"saveBtn", "bgBtn", "menuBtn", "moreGamesBtn", "slider"})
    EXPECT_TRUE(shown(name)) << name;
  // The save button is left out of the picture; the hands are in it.
  auto shownNow = drawnNow(*screen());
  auto at = [&](rt::Point p) {
    return picture.pixel(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xffffff;
  };
  rt::Point save = piece("saveBtn").localToGlobal({0, 0});
  EXPECT_NE(at(save), rgb(*shownNow, save));
  rt::Point palm = hand(2).localToGlobal({0, 100});
  EXPECT_EQ(at(palm), rgb(*shownNow, palm));

  // A second picture 2 s later: two notices, each leaving on its own time; the banner comes back with
  // each.
  wait(2000 - flareMs);
  tap("saveBtn");
  wait(flareMs);
  EXPECT_EQ(pictures(), 2u);
  EXPECT_EQ(count(*screen(), "pictureSavedScreen"), 2);
  wait(4000 - 2000 + 100);  // 4 s after the first picture
  EXPECT_EQ(count(*screen(), "pictureSavedScreen"), 1);
  EXPECT_GE(DocumentStatics::myAds->bannerRequests(), bannersBefore + 1);
  wait(2000);
  EXPECT_EQ(count(*screen(), "pictureSavedScreen"), 0);
}

// The menu's camera in the hand view takes one picture a tap, of the hand alone: no strip, no hint.
TEST_F(ManicureTest, TheMenusCameraTakesOnePictureInTheHandView) {
  enter();
  tap("menuBtn/menuBtn");
  wait(600);
  tap("menuBtn/photoBtn");
  EXPECT_EQ(plays("saveSound"), 1);
  wait(flareMs);
  ASSERT_EQ(pictures(), 1u);
  EXPECT_TRUE(shown("tapHere"));
  EXPECT_TRUE(strip()->visible());
  const auto& picture = host.phone.photos.pictures.front();
  auto shownNow = drawnNow(*screen());
  auto middleOf = [&](rt::DisplayObject& object) {
    rt::Rect b = object.getBounds(nullptr);
    return rt::Point{b.x + b.width / 2, b.y + b.height / 2};
  };
  for (rt::DisplayObject* left :
       {static_cast<rt::DisplayObject*>(&piece("tapHere")), strip()->getChildByName("form1")}) {
    rt::Point p = middleOf(*left);
    EXPECT_NE(picture.pixel(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xffffff, rgb(*shownNow, p))
        << left->name();
  }
  // After a close-up the hint has gone, and a picture leaves it gone.
  tap("menuBtn/menuBtn");
  wait(1100);  // the menu's backdrop fades away
  closeUp(1);
  tap("backBtn");
  tap("menuBtn/menuBtn");
  wait(600);
  tap("menuBtn/photoBtn");
  wait(flareMs);
  EXPECT_EQ(pictures(), 2u);
  EXPECT_FALSE(shown("tapHere"));
  EXPECT_FALSE(shown("backBtn"));
}

// The device's back key answers an open question with no, takes a nail close up back to its hand, and
// otherwise asks.
TEST_F(ManicureTest, TheBackKey) {
  enter();
  closeUp(2);
  back();
  EXPECT_EQ(screen()->manicureState, "game");
  EXPECT_EQ(quitDialog(), nullptr);
  back();
  ASSERT_NE(quitDialog(), nullptr);
  back();
  EXPECT_EQ(quitDialog(), nullptr);
  EXPECT_NE(screen(), nullptr);
}

}  // namespace
}  // namespace brisella
