#include <gtest/gtest.h>

#include <string>

#include "treatment_test.hpp"

namespace brisella {
namespace {

class TreatmentTools : public TreatmentTest {
 protected:
  explicit TreatmentTools(sim::PlayOptions options = {}) : TreatmentTest(std::move(options)) {}
  void tapTool(const std::string& tool) {
    showPage(pageOf(tool));
    driver().press("grup" + std::to_string(pageOf(tool)) + "/" + tool + "Btn");
    wait(frame);
    release();
  }
};

// The bowl: the hands go down into the water, masked at its line, and come back to where they were; a
// second tap during the dip starts nothing; the towel's wet patch shows once the hands are up again.
TEST_F(TreatmentTools, TheHandsDipIntoTheBowlOnceAtATime) {
  enter("manicureAnim");
  auto& hands = piece("pers");
  double restY = hands.y();
  EXPECT_EQ(piece("prosopRemove1").alpha(), 0);
  tapTool("mainiInApa");
  EXPECT_TRUE(check("mainiInApa").visible()) << "done as the dip begins";
  EXPECT_NE(hands.mask(), nullptr);
  EXPECT_FALSE(piece("starManicure1").visible());
  wait(500);
  EXPECT_GT(hands.y(), restY + 100);
  int bowls = count(engine(), "maskMainiBol");
  tapTool("mainiInApa");
  EXPECT_EQ(count(engine(), "maskMainiBol"), bowls);
  wait(dipMs);
  EXPECT_DOUBLE_EQ(hands.y(), restY);
  EXPECT_EQ(hands.mask(), nullptr);
  EXPECT_TRUE(piece("starManicure1").visible());
  EXPECT_EQ(piece("prosopRemove1").alpha(), 1);
  EXPECT_EQ(count(engine(), "maskMainiBol"), 0);
}

// A soaking cream fades away within 3 s of its release and takes its dots with it; the cream sound
// plays while the tool is over the hands and the mask voices take turns, one a hold.
TEST_F(TreatmentTools, ASoakingCreamFadesAndTheVoicesTakeTurns) {
  enter("manicureAnim");
  rt::Point over = centre(piece("soundHolder"));
  for (int hold = 1; hold <= 2; ++hold) {
    SCOPED_TRACE(hold);
    rt::Point tip = pickUp("cremaMaini");
    carry(over, tip);
    this->hold(12);
    EXPECT_TRUE(playingNow("cremaMp3"));
    EXPECT_EQ(plays("voicemask" + std::to_string(hold)), 1);
    carry({80, 250}, tip);  // up by the wall, away from the hands
    EXPECT_FALSE(playingNow("cremaMp3"));
    release();
    EXPECT_GT(dots(), 0);
    EXPECT_TRUE(piece("cremaMainiMask").visible());
    wait(3100);
    EXPECT_EQ(piece("cremaMainiMask").alpha(), 0);
    EXPECT_EQ(dots(), 0);
  }
  EXPECT_EQ(plays("voicemask3"), 0);
}

class HairOnFixture : public TreatmentTools {
 protected:
  HairOnFixture() : TreatmentTools(onHairFixture()) {}
};

// The curlers: the wet hair gives way to the curlers, the hood comes down, and the curls show when it has
// gone up again; then the step is done.
TEST_F(HairOnFixture, TheCurlersGoInUnderTheHoodAndComeOutCurled) {
  enter("hair", 3);
  EXPECT_EQ(piece("parFinal").currentFrame(), 3);
  EXPECT_EQ(piece("parDefault").alpha(), 1);
  EXPECT_EQ(piece("parFinal").alpha(), 0);
  tapTool("bigudiu");
  wait(1600);
  EXPECT_EQ(piece("parBigudiu").alpha(), 1);
  EXPECT_EQ(piece("parDefault").alpha(), 0);
  EXPECT_GT(piece("casca").currentFrame(), 1) << "the hood comes down";
  EXPECT_FALSE(check("bigudiu").visible());
  wait(curlersMs - 1600);
  EXPECT_EQ(piece("parFinal").alpha(), 1);
  EXPECT_EQ(piece("parBigudiu").alpha(), 0);
  EXPECT_EQ(piece("casca").currentFrame(), 1);
  EXPECT_TRUE(check("bigudiu").visible());
}

// A rinse gives the hair its wet look, and so does a page turn, also over the curlers on their way in;
// the curlers can go in again after the turn. Every mark of the hair care is earned, the last pulses.
TEST_F(HairOnFixture, RinsesAndPageTurnsWetTheHairAndEveryMarkIsEarned) {
  enter("hair");
  rt::Point tip = pickUp("dus1");
  carry(centre(piece("soundHolder")), tip);
  hold(40);
  EXPECT_GT(piece("parDus").alpha(), 0.9);
  EXPECT_LT(piece("parDefault").alpha(), 0.1);
  release();
  tapTool("bigudiu");
  wait(500);
  showPage(3);  // the curlers' fades give way to the wet look; their hood never comes
  wait(2000);
  EXPECT_GT(piece("parDus").alpha(), 0.99);
  EXPECT_EQ(piece("casca").currentFrame(), 1);
  EXPECT_FALSE(check("bigudiu").visible());
  for (const StepObject& row : Repository::hairSteps) {
    SCOPED_TRACE(row.nume);
    use(row);
    EXPECT_TRUE(check(row.nume).visible());
  }
  EXPECT_EQ(engine().totalChecks(), 0);
}

// A tool that turns with the half of the stage it is in: the hair mask leans one way on the left and the
// other way on the right, and stands upright again once put back.
TEST_F(HairOnFixture, AFlippingToolLeansTowardsTheMiddle) {
  enter("hair");
  rt::Point tip = pickUp("mascaPar");
  carry({200, 500}, tip);
  EXPECT_DOUBLE_EQ(button("mascaPar").rotation(), 40);
  carry({560, 500}, tip);
  EXPECT_DOUBLE_EQ(button("mascaPar").rotation(), -40);
  release();
  EXPECT_DOUBLE_EQ(button("mascaPar").rotation(), 0);
  EXPECT_DOUBLE_EQ(button("mascaPar").x(), 104);
}

// A screen whose art holds no flare gets one: the menu's photo button flares and takes its picture, the
// slider's tray left out, instead of only sounding.
TEST_F(HairOnFixture, ThePhotoButtonFlaresAndTakesAPictureWithoutAFlareInTheArt) {
  enter("hair");
  auto& flare = piece("blitzEfect");
  EXPECT_EQ(engine().getChildIndex(flare), engine().getChildIndex(piece("transitionAnim")) - 1);
  std::size_t before = host.phone.photos.pictures.size();
  ASSERT_TRUE(driver().tap("menuBtn/menuBtn").ok);
  wait(600);
  ASSERT_TRUE(driver().tap("menuBtn/photoBtn").ok);
  wait(frame * 3);
  EXPECT_GT(flare.currentFrame(), 1);
  wait(1500);
  EXPECT_EQ(host.phone.photos.pictures.size(), before + 1);
}

}  // namespace
}  // namespace brisella
