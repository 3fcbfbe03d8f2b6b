/*
 * Follows the menu's photo button from the tap to the saved picture and the notice about it. The
 * tap closes the menu, plays a sound and starts the screen's flare; when the flare ends the
 * picture is taken without the controls, and a notice tells whether it was saved. Three seconds
 * later the notice fades out and the banner is requested again. The fixture sets the game state
 * and ads before it shows the screen, and the tests step through these stages by advancing the
 * world's clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ads/ad_manager.hpp"
#include "game/com/utils/menu_class.hpp"
#include "game/document_statics.hpp"
#include "strip_world.hpp"

namespace brisella::testing {
namespace {

constexpr double slideMs = 500 + 1000.0 / 24;
constexpr double flareMs = 500;              // the fixture's flare is done at its frame 10
constexpr std::uint32_t paper = 0xffffffee;  // the stand-in screen's background, opaque

class MenuPhoto : public ::testing::Test {
 protected:
  explicit MenuPhoto(const std::string& symbol = "MenuScreen") {
    Repository::GAME_STATE = "dressupScreen";
    Repository::SCREEN_TYPE = "dressup";
    DocumentStatics::myAds = rt::make<adManager>();
    world.phone.audio.add("saveSound", 300);
    screen = &world.show(symbol);
    menu = &screen->require<menuClass>("menuBtn");
  }
  void tap(rt::Container& holder, const std::string& name) {
    world.press(holder.require<rt::DisplayObject>(name).localToGlobal({0, 0}));
    world.release();
  }
  // Expects a closed menu, since the first tap is on the toggle. It returns right after the photo
  // button's tap, with the flare still to run, so callers advance by flareMs to get the picture.
  void takePhoto() {
    tap(*menu, "menuBtn");
    world.advance(slideMs);
    tap(*menu, "photoBtn");
  }
  rt::DisplayObject& piece(const std::string& name) { return screen->require<rt::DisplayObject>(name); }
  // Looks only at the screen's direct children and returns all matches, so a test can tell a
  // reused notice from a second one. The pointers do not own the clips and must not be used once a
  // notice has gone.
  std::vector<rt::Clip*> notices() {
    std::vector<rt::Clip*> found;
    for (const auto& child : screen->children()) {
      auto* clip = dynamic_cast<rt::Clip*>(child.get());
      if (clip && clip->symbolName() == "pictureSavedScreen") found.push_back(clip);
    }
    return found;
  }
  const std::vector<sim::SimGallery::Picture>& pictures() const { return world.phone.photos.pictures; }
  bool played(const std::string& sound) {
    auto& names = world.phone.audio.played;
    return std::find(names.begin(), names.end(), sound) != names.end();
  }

  StripWorld world{{}, "menu/menu.svg"};
  rt::Clip* screen;
  menuClass* menu;
};

TEST_F(MenuPhoto, TakesThePictureAfterTheFlareWithoutTheControlsAndPutsEachBackAsItWas) {
  takePhoto();
  EXPECT_FALSE(menu->menuClicked);
  EXPECT_TRUE(played("saveSound"));
  EXPECT_TRUE(pictures().empty());
  world.advance(flareMs);
  ASSERT_EQ(pictures().size(), 1u);
  const auto& picture = pictures()[0];
  EXPECT_EQ(picture.width, 720);
  // These points lie on the controls themselves, so bare paper there means that they were hidden
  // while the picture was drawn.
  EXPECT_EQ(picture.height, 1280);
  // Left out: a button, the menu's toggle and back button, and the dress-up bar.
  for (rt::Point at : {rt::Point{100, 700}, rt::Point{640, 200}, rt::Point{640, 295}, rt::Point{300, 900}}) {
    EXPECT_EQ(picture.pixel(static_cast<int>(at.x), static_cast<int>(at.y)), paper) << at.x << "," << at.y;
  }
  // Everything has the visibility it had before: hidden ones stay hidden.
  EXPECT_TRUE(piece("decoBtn").visible());
  EXPECT_TRUE(menu->visible());
  EXPECT_TRUE(piece("dressupButtons").visible());
  EXPECT_FALSE(piece("hiddenBtn").visible());
  EXPECT_FALSE(piece("bgSlider").visible());
  EXPECT_FALSE(piece("makeupButtons").visible());

  ASSERT_EQ(notices().size(), 1u);
  EXPECT_EQ(notices()[0]->currentFrameLabel(), "saved");
  // The last child is drawn on top, so the notice covers the rest of the screen.
  EXPECT_EQ(screen->getChildIndex(*notices()[0]), screen->numChildren() - 1);
}

TEST_F(MenuPhoto, ASecondPictureReusesTheNoticeWhichLeavesOnTheFirstsTime) {
  // Compared as a difference, because banners may already have been requested while the screen was
  // set up.
  int bannersBefore = DocumentStatics::myAds->bannerRequests();
  takePhoto();
  world.advance(flareMs);
  rt::Clip* notice = notices().at(0);
  world.advance(1000);
  takePhoto();
  world.advance(flareMs);
  EXPECT_EQ(pictures().size(), 2u);
  ASSERT_EQ(notices().size(), 1u);
  EXPECT_EQ(notices()[0], notice);
  // 3000 ms after the first picture the notice fades for a second and goes; the banner comes back once.
  world.advance(3000 - 1000 - flareMs - slideMs + 100);
  EXPECT_LT(notice->alpha(), 1);
  world.advance(1000);
  EXPECT_TRUE(notices().empty());
  // Runs to about 7100 ms, past the 5041.7 ms at which a timer started by the second picture would
  // end, so a second banner request would be counted.
  world.advance(3000);
  EXPECT_EQ(DocumentStatics::myAds->bannerRequests(), bannersBefore + 1);
}

TEST_F(MenuPhoto, ARefusedPictureIsNoticedAsNotSaved) {
  world.phone.photos.refuse = true;
  takePhoto();
  world.advance(flareMs);
  ASSERT_EQ(notices().size(), 1u);
  EXPECT_EQ(notices()[0]->currentFrameLabel(), "notSaved");
}

TEST_F(MenuPhoto, OnlyTheFlareRunThatThePhotoButtonStartedTakesThePicture) {
  auto& flare = screen->require<rt::Clip>("blitzEfect");
  flare.gotoAndPlay(2);  // the screen's own save button
  world.advance(flareMs * 2);
  EXPECT_TRUE(pictures().empty());
  takePhoto();
  world.advance(flareMs);
  // The photo button's request was used up by the run before, so another run adds no picture.
  flare.gotoAndPlay(2);
  world.advance(flareMs * 2);
  EXPECT_EQ(pictures().size(), 1u);
}

TEST_F(MenuPhoto, ANoticeWhoseScreenHasLeftStillShowsTheBannerAtItsEnd) {
  takePhoto();
  world.advance(flareMs);
  ASSERT_EQ(notices().size(), 1u);
  int before = DocumentStatics::myAds->bannerRequests();
  // From here on the screen and menu pointers must not be used, as the stage no longer holds the
  // screen.
  screen->parent()->removeChild(*screen);
  world.advance(3000);
  EXPECT_EQ(DocumentStatics::myAds->bannerRequests(), before + 1);
}

TEST_F(MenuPhoto, TheNailDesignerAnswersThePhotoButtonItself) {
  // The state changes after the menu was built, so this also shows that the menu reads it at the
  // tap.
  Repository::GAME_STATE = "manicureScreen";
  takePhoto();
  world.advance(flareMs);
  EXPECT_TRUE(menu->menuClicked);
  EXPECT_FALSE(played("saveSound"));
  EXPECT_TRUE(pictures().empty());
}

// The same fixture on a screen that has no flare clip, the one whose end would trigger the
// picture.
class MenuPhotoWithoutFlare : public MenuPhoto {
 protected:
  MenuPhotoWithoutFlare() : MenuPhoto("NoFlareScreen") {}
};

TEST_F(MenuPhotoWithoutFlare, ClosesAndPlaysTheSoundButTakesNoPicture) {
  takePhoto();
  world.advance(flareMs * 2);
  EXPECT_FALSE(menu->menuClicked);
  EXPECT_TRUE(played("saveSound"));
  EXPECT_TRUE(pictures().empty());
  EXPECT_TRUE(notices().empty());
}

}  // namespace
}  // namespace brisella::testing
