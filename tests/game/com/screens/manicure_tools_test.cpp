#include <gtest/gtest.h>

#include "manicure_test.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr std::uint32_t red = 0xe00000;   // the fixture's matPaint1
constexpr std::uint32_t blue = 0x0000e0;  // matPaint2

// The paint lands under the finger on a nail of either hand, turned or not, and nowhere else; a stroke
// that starts on the bar paints too once it reaches the nail.
TEST_F(ManicureTest, PaintLandsUnderTheFingerOnEitherHand) {
  enter();
  for (int n : {2, 9}) {
    SCOPED_TRACE(n);
    if (n > 5) tap("nextBtn");
    closeUp(n);
    choose("matPaint", "matPaint1");
    rt::Point middle = nail(n).localToGlobal({0, 0});
    // Left of the middle, upwards on the screen: on the second hand's nail that is its own lower right.
    rt::Point from{middle.x - 60, middle.y - 150}, to{middle.x - 60, middle.y + 150};
    drag(from, to, 12);
    EXPECT_EQ(paintAt(n, from), red);
    EXPECT_EQ(paintAt(n, to), red);
    EXPECT_EQ(paintAt(n, {middle.x - 60, middle.y}), red);
    EXPECT_EQ(paintAt(n, {middle.x + 80, middle.y}), bare);
    EXPECT_EQ(paintAt(n, {middle.x + 80, middle.y - 150}), bare);
    // A press on the bar that is dragged up over the nail paints where it passes.
    rt::Point onBar = driver().finder().aim(piece("sliderZoomIn")).point.value_or(rt::Point{});
    drag(onBar, {middle.x + 80, middle.y + 100}, 6);
    EXPECT_EQ(paintAt(n, {middle.x + 80, middle.y + 100}), red);
    tap("backBtn");
    // The brush went with the close-up: the nail brought close again takes no more paint.
    closeUp(n);
    rt::Point again = nail(n).localToGlobal({0, 0});
    drag({again.x + 80, again.y - 150}, {again.x + 80, again.y - 100});
    EXPECT_EQ(paintAt(n, {again.x + 80, again.y - 125}), bare);
    tap("backBtn");
  }
  for (int n : {1, 3, 4, 5, 6, 7, 8, 10}) EXPECT_EQ(paintAt(n, nail(n).localToGlobal({0, 0})), bare) << n;
}

// A paint chosen in the hand view sounds and pulses, paints nothing there, and paints the nail that is
// then brought close up.
TEST_F(ManicureTest, PaintChosenBeforeTheCloseUpWaitsForANail) {
  enter();
  choose("matPaint", "matPaint2");
  EXPECT_EQ(plays("subcategorySound"), 1);
  EXPECT_TRUE(rt::tween::isTweening(*strip()->getChildByName("matPaint2")));
  rt::Point middle = nail(3).localToGlobal({0, 0});
  drag({middle.x, middle.y - 20}, {middle.x, middle.y + 20});
  EXPECT_EQ(paintAt(3, middle), bare);
  closeUp(3);
  middle = nail(3).localToGlobal({0, 0});
  drag({middle.x - 30, middle.y}, {middle.x + 30, middle.y});
  EXPECT_EQ(paintAt(3, middle), blue);
}

// Tips take the canvas away: nothing is painted until a form from the nail bar gives the nail a fresh
// one. A form clears a painted nail; a hand-wide form clears paint and tips of the hand's five nails and
// keeps their gems and stick-ons.
TEST_F(ManicureTest, FormsAndTipsDecideWhetherThereIsPaint) {
  enter();
  choose("tips", "tips2");
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(canvasOf(n), nullptr) << n;
    EXPECT_TRUE(nail(n).require<rt::Clip>("tips2").visible());
    EXPECT_FALSE(nail(n).require<rt::Clip>("masks1").visible());
  }
  EXPECT_NE(canvasOf(6), nullptr);
  closeUp(1);
  choose("matPaint", "matPaint1");
  rt::Point middle = nail(1).localToGlobal({0, 0});
  drag({middle.x - 30, middle.y}, {middle.x + 30, middle.y});
  EXPECT_EQ(canvasOf(1), nullptr);

  choose("form", "form3");
  ASSERT_NE(canvasOf(1), nullptr);
  EXPECT_FALSE(nail(1).require<rt::Clip>("tips2").visible());
  EXPECT_TRUE(nail(1).require<rt::Clip>("masks3").visible());
  EXPECT_EQ(canvasOf(1)->mask(), nail(1).getChildByName("masks3"));
  choose("matPaint", "matPaint1");
  drag({middle.x - 30, middle.y}, {middle.x + 30, middle.y});
  EXPECT_EQ(paintAt(1, middle), red);
  choose("gem", "gem1");
  choose("stickNail", "stickNail2");
  choose("form", "form2");
  EXPECT_EQ(paintAt(1, middle), bare);
  EXPECT_TRUE(nail(1).require<rt::Clip>("masks2").visible());
  // The second nail kept its tips: the nail bar's form acts on the nail close up alone.
  EXPECT_TRUE(nail(2).require<rt::Clip>("tips2").visible());

  tap("backBtn");
  choose("form", "form1");
  for (int n = 1; n <= 5; ++n) {
    EXPECT_TRUE(nail(n).require<rt::Clip>("masks1").visible()) << n;
    EXPECT_FALSE(nail(n).require<rt::Clip>("tips2").visible()) << n;
    EXPECT_EQ(paintAt(n, nail(n).localToGlobal({0, 0})), bare) << n;
  }
  EXPECT_TRUE(nail(1).require<rt::Clip>("gem1").visible());
  EXPECT_TRUE(nail(1).require<rt::Clip>("stickNail2").visible());
}

// A gem or a stick-on goes on the nail close up, one of each at a time; item 0 takes it off, and a tap on
// the strip's background only sounds.
TEST_F(ManicureTest, GemsAndStickOnsOneAtATime) {
  enter();
  closeUp(4);
  auto gems = [&] {
    std::string on;
    for (auto name : {"gem1", "gem2"})
      if (nail(4).require<rt::Clip>(name).visible()) on += name;
    return on;
  };
  choose("gem", "gem1");
  EXPECT_EQ(gems(), "gem1");
  tap("gemSlider/gem2");
  EXPECT_EQ(gems(), "gem2");
  int sounds = plays("subcategorySound");
  tap("120,1060");  // between the first two items
  EXPECT_EQ(plays("subcategorySound"), sounds + 1);
  EXPECT_EQ(gems(), "gem2");
  tap("gemSlider/gem0");
  EXPECT_EQ(gems(), "");
  choose("stickNail", "stickNail1");
  EXPECT_TRUE(nail(4).require<rt::Clip>("stickNail1").visible());
  EXPECT_FALSE(nail(3).require<rt::Clip>("stickNail1").visible());
}

// Choose ring 2, put it on slot 1, choose ring 3: slot 1 keeps ring 2 at full strength and the empty
// slot previews ring 3 faintly; tapping slot 1 gives it ring 3. After a close-up only slot 1 shows.
TEST_F(ManicureTest, RingsArePreviewedThenPlacedSlotBySlot) {
  enter();
  choose("ring", "ring2");
  rt::Clip& slot1 = hand(1).require<rt::Clip>("ring1");
  rt::Clip& slot2 = hand(1).require<rt::Clip>("ring2");
  EXPECT_TRUE(slot2.visible());
  EXPECT_DOUBLE_EQ(slot2.alpha(), 0.5);
  EXPECT_TRUE(slot2.require<rt::Clip>("ring2").visible());
  tap("pers1/ring1");
  EXPECT_DOUBLE_EQ(slot1.alpha(), 1);
  tap("ringSlider/ring3");
  EXPECT_TRUE(slot1.require<rt::Clip>("ring2").visible());
  EXPECT_FALSE(slot1.require<rt::Clip>("ring3").visible());
  EXPECT_DOUBLE_EQ(slot1.alpha(), 1);
  EXPECT_TRUE(slot2.require<rt::Clip>("ring3").visible());
  EXPECT_FALSE(slot2.require<rt::Clip>("ring2").visible());
  EXPECT_DOUBLE_EQ(slot2.alpha(), 0.5);
  // The background stops the pulse and keeps the preview.
  auto& item = *strip()->getChildByName("ring3");
  tap("120,1060");
  wait(500);
  EXPECT_FALSE(rt::tween::isTweening(item));
  EXPECT_DOUBLE_EQ(item.scaleX(), 1);
  tap("pers1/ring1");
  EXPECT_TRUE(slot1.require<rt::Clip>("ring3").visible());
  EXPECT_FALSE(slot1.require<rt::Clip>("ring2").visible());

  closeUp(2);
  tap("backBtn");
  EXPECT_DOUBLE_EQ(slot1.alpha(), 1);
  EXPECT_DOUBLE_EQ(slot2.alpha(), 0);
  // Without the preview a slot takes no ring.
  driver().tap(spot(slot2.localToGlobal({0, 0})));
  EXPECT_DOUBLE_EQ(slot2.alpha(), 0);
}

TEST_F(ManicureTest, OneTattooOnTheHand) {
  enter();
  choose("tattoo", "tattoo1");
  tap("tattooSlider/tattoo2");
  EXPECT_FALSE(hand(1).require<rt::Clip>("tattoo1").visible());
  EXPECT_TRUE(hand(1).require<rt::Clip>("tattoo2").visible());
  tap("tattooSlider/tattoo0");
  EXPECT_FALSE(hand(1).require<rt::Clip>("tattoo2").visible());
  EXPECT_FALSE(hand(2).require<rt::Clip>("tattoo2").visible());
}

// A paint item pulses to a tenth larger and back again and again; another choice lets it finish at rest.
// An item whose pattern is missing pulses and sounds but gives no brush.
TEST_F(ManicureTest, PaintItemsPulseAndAMissingPatternPaintsNothing) {
  enter();
  closeUp(5);
  choose("matPaint", "matPaint1");
  auto& first = *strip()->getChildByName("matPaint1");
  double peak = 0, low = 2;
  for (int frame = 0; frame < 12; ++frame) {
    wait(sim::Driver::frameMs);
    peak = std::max(peak, first.scaleX());
    if (frame > 3) low = std::min(low, first.scaleX());
  }
  EXPECT_NEAR(peak, 1.1, 0.005);
  EXPECT_LT(low, 1.01);
  int sounds = plays("subcategorySound");
  tap("matPaintSlider/matPaint3");
  EXPECT_EQ(plays("subcategorySound"), sounds + 1);
  wait(800);
  EXPECT_DOUBLE_EQ(first.scaleX(), 1);
  EXPECT_FALSE(rt::tween::isTweening(first));
  EXPECT_TRUE(rt::tween::isTweening(*strip()->getChildByName("matPaint3")));
  rt::Point middle = nail(5).localToGlobal({0, 0});
  drag({middle.x - 30, middle.y}, {middle.x + 30, middle.y});
  EXPECT_EQ(paintAt(5, middle), bare);
}

// A tap on a bar outside its buttons opens no strip: the old one goes and the strip's frame stays.
TEST_F(ManicureTest, ABarTapOutsideTheButtonsLeavesNoStrip) {
  enter();
  ASSERT_NE(strip(), nullptr);
  tap("690,1190");  // the bar's end, beside its last button
  EXPECT_EQ(strip(), nullptr);
  EXPECT_EQ(piece("sliderSecound").alpha(), 1);
  choose("tips", "");
  EXPECT_EQ(strip()->symbolName(), "tipsSlider");
}

}  // namespace
}  // namespace brisella
