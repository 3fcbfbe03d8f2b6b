#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/com/screens/cleanup_screen.hpp"
#include "game/com/screens/manicure_anim_screen.hpp"
#include "treatment_test.hpp"

namespace brisella {
namespace {

constexpr double flareAndPictureMs = 1500;

class TreatmentScreens : public TreatmentTest {
 protected:
  void tapOrFail(const std::string& target) {
    auto result = driver().tap(target);
    if (!result.ok) ADD_FAILURE() << target << ": " << result.error;
  }
  std::size_t pictures() const { return host.phone.photos.pictures.size(); }
};

// The menu's photo button flares and takes the picture on every body-care screen, the jacuzzi and the
// hair care among them, with the slider's tray left out of it.
TEST_F(TreatmentScreens, ThePhotoButtonFlaresAndTakesAPictureOnEveryScreen) {
  for (const std::string which : {"spa", "jacuzzi", "cleanup", "hair"}) {
    SCOPED_TRACE(which);
    enter(which);
    std::size_t before = pictures();
    tapOrFail("menuBtn/menuBtn");
    wait(600);
    tapOrFail("menuBtn/photoBtn");
    wait(frame * 3);
    auto& flare = piece("blitzEfect");
    EXPECT_GT(flare.currentFrame(), 1) << "the flare plays";
    wait(flareAndPictureMs);
    EXPECT_EQ(pictures(), before + 1);
    EXPECT_EQ(flare.currentFrame(), 1);
    EXPECT_TRUE(piece("bgSlider").visible()) << "the tray is back after the picture";
    back();
    wait(treatmentScreen::leaveMs + 200);
    ASSERT_EQ(screen(), nullptr);
    controller().destroyVillage();
  }
}

// What each row of a table needs of its screen's art is there: its button on one page with its check
// mark, the children its flags and kind name, and the cream layer of a cream with a frame per character.
TEST_F(TreatmentScreens, TheArtHoldsWhatEveryRowNeeds) {
  for (const std::string which : {"spa", "jacuzzi", "cleanup", "hair", "manicureAnim"}) {
    enter(which);
    for (const StepObject& row : tableOf(which)) {
      SCOPED_TRACE(which + " " + row.nume);
      int p = pageOf(row.nume);
      ASSERT_NE(p, 0);
      EXPECT_NE(page(p)->getChildByName(row.nume + "Bifa"), nullptr);
      rt::Clip& tool = button(row.nume);
      bool pieces = engine().getChildByName(row.nume + "1") || engine().getChildByName(row.nume + "Remove1");
      if ((row.animationType != 3 && row.animationType != 7) || pieces) {
        EXPECT_NE(tool.getChildByName("hitZone"), nullptr);
      }
      if (row.animDraged) {
        EXPECT_NE(tool.child<rt::Clip>("anim"), nullptr);
      }
      if (row.animDown) {
        EXPECT_NE(tool.child<rt::Clip>("animDown"), nullptr);
      }
      if (row.animBtn) {
        EXPECT_NE(page(p)->child<rt::Clip>(row.nume + "Anim"), nullptr);
      }
      if (row.specialAnimation == "trail") {
        EXPECT_TRUE(host.runtime->library().has(row.nume + "Trail"));
      }
      if (row.specialAnimation == "removeObject") {
        EXPECT_TRUE(pieces);
      }
      if (row.animationType == 1 || row.animationType == 2) {
        EXPECT_GE(piece(row.nume + "Mask").totalFrames(), 3);
      }
    }
    if (which != "manicureAnim") {
      EXPECT_EQ(piece("pers").totalFrames(), 3);
      auto* ochi = piece("pers").require<rt::Container>("eyes").child<rt::Clip>("ochi");
      ASSERT_NE(ochi, nullptr);
      EXPECT_NE(ochi->frameOf("open"), -1);
      EXPECT_NE(ochi->frameOf("closed"), -1);
    }
    back();
    wait(treatmentScreen::leaveMs + 200);
    ASSERT_EQ(screen(), nullptr);
    controller().destroyVillage();
  }
  EXPECT_TRUE(host.runtime->library().has("maskBubbleDot"));
}

// The brow hairs of the cleanup stand where they were drawn for the first face and 5 units higher for
// the other two; only the cleanup reports a screen view.
TEST_F(TreatmentScreens, TheCleanupLiftsItsBrowHairsForTheSecondAndThirdFace) {
  enter("cleanup", 1);
  double first = piece("pensetaRemove7").y();
  for (int pers : {2, 3}) {
    SCOPED_TRACE(pers);
    back();
    wait(treatmentScreen::leaveMs + 200);
    controller().destroyVillage();
    enter("cleanup", pers);
    EXPECT_DOUBLE_EQ(piece("pensetaRemove7").y(), first - cleanupScreen::pensetaLift);
    EXPECT_EQ(piece("pers").currentFrame(), pers);
    EXPECT_EQ(piece("stea1").currentFrame(), pers);
  }
  back();
  wait(treatmentScreen::leaveMs + 200);
  controller().destroyVillage();
  for (const char* other : {"spa", "jacuzzi", "hair", "manicureAnim"}) {
    enter(other);
    back();
    wait(treatmentScreen::leaveMs + 200);
    controller().destroyVillage();
  }
  int cleanups = 0;
  for (const auto& view : host.phone.tracker.views()) {
    EXPECT_EQ(view.find("/spa"), std::string::npos);
    if (view == Repository::GAME_ID + "/cleanup") ++cleanups;
  }
  EXPECT_EQ(cleanups, 3);
}

// The manicure button leads on at once, whether or not a step is done, after the shorter cover: the nail
// designer comes, then the hand care goes; the back key during the cover does nothing more.
TEST_F(TreatmentScreens, TheHandCareLeadsOnToTheNailDesignerWithNoStepDone) {
  Repository::persSelected = 2;
  controller().destroyIntro();
  std::vector<std::string> calls;
  auto note = [&calls](const char* what) { return rt::Action([&calls, what] { calls.emplace_back(what); }); };
  auto made = manicureAnimScreen::create(note("village"), note("destroy"), note("manicure"));
  controller().addChild(made);
  wait(arrivalMs);
  EXPECT_EQ(piece("pers").currentFrame(), 2) << "the hands are the character's";
  EXPECT_EQ(Repository::GAME_STATE, "manicureAnimScreen");
  tapOrFail("manicureBtn");
  made->backClicked();
  back();
  wait(manicureAnimScreen::leaveMs - 200);
  EXPECT_TRUE(calls.empty());
  wait(400);
  EXPECT_EQ(calls, (std::vector<std::string>{"manicure", "destroy"}));
  EXPECT_EQ(made->numChildren(), 0);
  controller().removeChild(*made);
}

// A page turn while a cream shows fades it away; a tool pressed on a page that is not the current one
// selects nothing.
TEST_F(TreatmentScreens, APageTurnTakesTheLastCreamAway) {
  enter("spa");
  rt::Point tip = pickUp("curatare");
  carry(centre(piece("soundHolder")), tip);
  hold(20);
  release();
  auto& layer = piece("curatareMask");
  ASSERT_TRUE(layer.visible());
  EXPECT_GT(dots(), 0);
  showPage(2);
  wait(500);
  EXPECT_FALSE(layer.visible());
  EXPECT_EQ(layer.mask(), nullptr);
  EXPECT_EQ(dots(), 0);
}

// The sparkles a trail leaves over the tray take no press from the tools beneath them.
TEST_F(TreatmentScreens, ATrailLetsPressesThroughToTheTools) {
  enter("jacuzzi");
  auto aim = driver().finder().aim(button("clepsidra"));
  ASSERT_TRUE(aim.point);
  pickUp("sparkles");
  carry(*aim.point, {0, 0});  // the finger itself, and the sparkles it leaves, over the other tool
  hold(6);
  release();
  ASSERT_GT(count(engine(), "sparklesTrail"), 0);
  driver().press(spot(*aim.point));
  EXPECT_EQ(engine().currentTool(), "clepsidra");
  driver().release();
}

}  // namespace
}  // namespace brisella
