/*
 * Plays the tiara screen by taps, presses and drags, then reads the result from the display tree,
 * the sound counts and Repository::GAME_STATE. The fixture has already travelled from the intro
 * through the village, so a test begins in the editing view with the strip at rest. Choosing a
 * category rebuilds the strip; tapping an item there either exchanges a part of the tiara or adds
 * a loose piece to it. The same button switches between editing and the finished view, which
 * decides whether a drag moves one piece or the whole tiara. Strip, lid and curtain move over
 * time, so checks depend on the waits before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoration_test.hpp"

namespace brisella {
namespace {

using Names = std::vector<std::string>;

// Names come in child order, from the back to the front, so comparing two lists also compares the
// stacking.
Names childNames(const rt::Container& in) {
  Names names;
  for (const auto& child : in.children()) names.push_back(child->name());
  return names;
}

TEST_F(DecorationTest, OpensOnTheBandsWithTheFirstBandAndTopAndNoGem) {
  EXPECT_EQ(Repository::GAME_STATE, "decorationGame");
  EXPECT_EQ(shownParts(), (Names{"topTiara1", "bottomTiara1"}));
  // In the category bar, frame 2 marks the chosen button and frame 1 the others.
  EXPECT_EQ(part("butoaneTiara").require<rt::Clip>("bottomTiara").currentFrame(), 2);
  EXPECT_EQ(part("butoaneTiara").require<rt::Clip>("topGem").currentFrame(), 1);
  Names items = childNames(strip());
  ASSERT_GE(items.size(), 9u) << "the backing and at least eight bands";
  EXPECT_EQ(symbolOf(*strip().getChildAt(0)), "fillClip2");
  // Child 0 is the backing, so counting from 1 makes the child index equal to the number in the
  // band's name.
  for (std::size_t n = 1; n < items.size(); ++n) {
    EXPECT_EQ(items[n], "bottomTiara" + std::to_string(n));
    EXPECT_NEAR(strip().getChildAt(static_cast<int>(n))->height(), decorationScreen::itemHeight, 0.01);
  }
  EXPECT_EQ(strip().x(), 60) << "the strip rests at the game's own left limit";
  // The limit is the strip's smallest x. A strip 1000 wide could go to 560 - 1000 = -440, which
  // puts its right end at 560.
  EXPECT_EQ(strip().rightLimit(), 560 - strip().width()) << "its far end stops short of the bin";
  EXPECT_FALSE(part("saveBtnn").visible());
  EXPECT_FALSE(part("confirmPannel").visible());
}

TEST_F(DecorationTest, EachKindOfPartIsExchangedAndAtMostOneOfAKindShows) {
  choose("topGem");
  EXPECT_EQ(plays("categorySound"), 1);
  EXPECT_EQ(part("butoaneTiara").require<rt::Clip>("topGem").currentFrame(), 2);
  EXPECT_EQ(part("butoaneTiara").require<rt::Clip>("bottomTiara").currentFrame(), 1);
  EXPECT_EQ(childNames(strip()).at(1), "topGem1");
  tap("mySlider/topGem2");
  EXPECT_EQ(shownParts(), (Names{"topTiara1", "bottomTiara1", "topGem2"}));
  tap("mySlider/topGem1");
  // The list follows the stacking on the tiara, not the order of the taps, which is why the gem
  // stays last throughout this test.
  EXPECT_EQ(shownParts(), (Names{"topTiara1", "bottomTiara1", "topGem1"}));
  tap("mySlider/topGem1");
  EXPECT_EQ(shownParts(), (Names{"topTiara1", "bottomTiara1", "topGem1"}))
      << "the same again changes nothing";
  // Three taps on gems give three sounds: the repeated tap changes no part but is still heard.
  EXPECT_EQ(plays("elemSound"), 3);

  choose("topTiara");
  tap("mySlider/topTiara2");
  choose("bottomTiara");
  tap("mySlider/bottomTiara3");
  EXPECT_EQ(shownParts(), (Names{"topTiara2", "bottomTiara3", "topGem1"}));
  EXPECT_TRUE(pieces().empty());

  // A tap on the runner between two buttons sounds and lights none of them; the strip stays.
  Names bands = childNames(strip());
  // The point is given in the bar's own units and converted, because the driver takes places on
  // the stage.
  rt::Point between = part("butoaneTiara").localToGlobal({255, 0});
  ASSERT_TRUE(driver().tap(std::to_string(between.x) + "," + std::to_string(between.y)).ok);
  // Three categories were chosen before this, so the tap on the runner is the fourth sound.
  EXPECT_EQ(plays("categorySound"), 4);
  for (const auto& button : part("butoaneTiara").children()) {
    auto* clip = dynamic_cast<rt::Clip*>(button.get());
    EXPECT_TRUE(!clip || clip->currentFrame() == 1) << clip->name();
  }
  // As long as choose() allows for a rebuilt strip to settle, so a rebuild started by this tap
  // would show in the names.
  wait(1200);
  EXPECT_EQ(childNames(strip()), bands);
}

TEST_F(DecorationTest, OnlyATapThatMovedAtMostTenUnitsAcrossChooses) {
  choose("topGem");
  struct Case {
    double dx, dy;
    bool chooses;
  };
  // Moving 11 units to either side is too far, while 10 is still a tap. The 30 units downwards in
  // the last case show that vertical movement does not count.
  for (const Case& c : {Case{11, 0, false}, Case{-11, 0, false}, Case{10, 30, true}}) {
    SCOPED_TRACE(c.dx);
    wait(1200);  // the strip back at rest
    // Hides the gem again before each case, so that its visibility afterwards is the work of this
    // press alone.
    for (const auto& child : tiara().children()) child->setVisible(child->name() == "topTiara1");
    auto pressed = driver().press("mySlider/topGem1");
    ASSERT_TRUE(pressed.ok);
    // The driver picks the point it presses on the item, so the movement is measured from the
    // point it reports.
    double x = pressed.data["x"], y = pressed.data["y"];
    wait(frameMs);
    driver().move(std::to_string(x + c.dx) + "," + std::to_string(y + c.dy));
    wait(frameMs);
    driver().release();
    EXPECT_EQ(tiara().require<rt::Clip>("topGem1").visible(), c.chooses);
  }
}

TEST_F(DecorationTest, ANewPieceLandsOnTheCrownAboveTheOthersAndCanBeDraggedAtOnce) {
  choose("stickerTiara");
  tap("mySlider/stickerTiara1");
  choose("diamondTiara");
  tap("mySlider/diamondTiara2");
  // The list runs from the bottom-most piece up, so the sticker is first and the later diamond
  // second.
  auto added = pieces();
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0]->symbolName(), "stickerTiara1");
  EXPECT_EQ(added[1]->symbolName(), "diamondTiara2");
  EXPECT_EQ(tiara().getChildIndex(*added[1]), tiara().numChildren() - 1);
  EXPECT_EQ(plays("elemSound"), 0) << "adding a piece is silent";
  // Both at the middle of the tiara's bounds, which lies on the crown that shows.
  rt::Rect crown = tiara()
                       .require<rt::Clip>("topTiara1")
                       .getBounds(nullptr)
                       .united(tiara().require<rt::Clip>("bottomTiara1").getBounds(nullptr));
  // The crown is the rectangle around the upper and lower part together, so this shows that a
  // piece lands within their bounds, not that it touches a drawn pixel.
  for (rt::Clip* piece : added) {
    rt::Point at = piece->localToGlobal({0, 0});
    EXPECT_NEAR(at.x, 360, 0.5);
    EXPECT_NEAR(at.y, 512, 0.5);
    EXPECT_TRUE(crown.contains(at));
  }
  // The diamond lies on top, so the press takes it; it keeps its place in the stacking order.
  drag("tiara/diamondTiara2", {200, 420});
  EXPECT_NEAR(added[1]->localToGlobal({0, 0}).x, 200, 1);
  EXPECT_NEAR(added[1]->localToGlobal({0, 0}).y, 420, 1);
  EXPECT_EQ(tiara().getChildIndex(*added[1]), tiara().numChildren() - 1);
  // Both pieces lay on the same spot, so an unmoved sticker proves that the press took only the
  // upper one.
  EXPECT_NEAR(added[0]->localToGlobal({0, 0}).x, 360, 0.5) << "the sticker stays";
}

TEST_F(DecorationTest, APieceLetGoOverTheBinGoesAndOneLetGoElsewhereStays) {
  choose("stickerTiara");
  tap("mySlider/stickerTiara2");
  tap("mySlider/stickerTiara3");
  auto& lid = part("recicleBtn").require<rt::Clip>("topRecicle");
  rt::Point bin = part("recicleBtn").require<rt::Clip>("hitZone").localToGlobal({0, 10});

  // The steps of drag() are written out here because the lid has to be checked while the piece is
  // still held.
  ASSERT_TRUE(driver().press("tiara/stickerTiara3").ok);
  wait(frameMs);
  driver().move(std::to_string(bin.x) + "," + std::to_string(bin.y));
  wait(600);
  EXPECT_EQ(lid.y(), decorationScreen::lidOpenY) << "the lid opens for a piece held over the bin";
  driver().release();
  // No time passes between letting go and this check: the piece must be gone at once, while the
  // lid gets its 600 ms to close.
  EXPECT_EQ(pieces().size(), 1u);
  EXPECT_EQ(pieces()[0]->symbolName(), "stickerTiara2");
  EXPECT_EQ(plays("gunoiSound"), 1);
  wait(600);
  EXPECT_EQ(lid.y(), decorationScreen::lidClosedY);

  drag("tiara/stickerTiara2", {300, 800});
  EXPECT_EQ(pieces().size(), 1u);
  EXPECT_EQ(plays("gunoiSound"), 1);
}

TEST_F(DecorationTest, AFrameEdgeEndsADrag) {
  choose("stickerTiara");
  tap("mySlider/stickerTiara1");
  rt::Clip* piece = pieces().at(0);
  ASSERT_TRUE(driver().press("tiara/stickerTiara1").ok);
  wait(frameMs);
  driver().move("300,700");
  wait(frameMs);
  driver().move("5,700");  // onto the frame
  wait(frameMs);
  // Noted after a frame at the edge, where the drag should have ended. The finger stays down and
  // moves back inside, so a drag still running would carry the piece away from this x.
  double leftAt = piece->x();
  driver().move("300,300");
  wait(frameMs * 2);
  EXPECT_EQ(piece->x(), leftAt) << "the piece no longer follows";
  driver().release();
}

TEST_F(DecorationTest, ClearingAllAsksFirstAndTakesOnlyStickersAndDiamonds) {
  choose("stickerTiara");
  tap("mySlider/stickerTiara1");
  tap("mySlider/stickerTiara4");
  choose("diamondTiara");
  tap("mySlider/diamondTiara1");
  ASSERT_EQ(pieces().size(), 3u);

  tap("recicleBtn");
  EXPECT_TRUE(part("confirmPannel").visible());
  // The driver is called directly because a refused tap is the expected result, and the fixture's
  // tap() would record it as a failure.
  EXPECT_FALSE(driver().tap("butoaneTiara/topGem").ok) << "the question covers the tools";
  tap("confirmPannel/noBtn");
  EXPECT_FALSE(part("confirmPannel").visible());
  EXPECT_EQ(pieces().size(), 3u);

  tap("recicleBtn");
  tap("confirmPannel/yesBtn");
  EXPECT_FALSE(part("confirmPannel").visible());
  EXPECT_TRUE(pieces().empty());
  // The band and top are children of the tiara too, but they are exchangeable parts and not loose
  // pieces, so clearing leaves them.
  EXPECT_EQ(shownParts(), (Names{"topTiara1", "bottomTiara1"}));
}

TEST_F(DecorationTest, TheFinishedViewMovesTheWholeTiaraAndEditingPutsItBack) {
  choose("stickerTiara");
  tap("mySlider/stickerTiara5");
  rt::Clip* piece = pieces().at(0);
  // The place is relative to the tiara, so it must stay the same however far the tiara itself is
  // moved.
  rt::Point onTiara{piece->x(), piece->y()};

  tap("backBtn");
  EXPECT_EQ(Repository::GAME_STATE, "decorationGameDone");
  EXPECT_EQ(part("backBtn").currentFrame(), 2);
  // Compared exactly and without a wait, so the tiara has to be set in its new place at once, not
  // slide there.
  EXPECT_EQ(tiara().x(), decorationScreen::donePlace.x);
  EXPECT_EQ(tiara().y(), decorationScreen::donePlace.y);
  for (const char* tool : {"bgSlider", "butoaneTiara", "sliderMask", "mySlider", "recicleBtn"})
    EXPECT_FALSE(part(tool).visible()) << tool;
  EXPECT_TRUE(part("saveBtnn").visible());

  // A press on the piece drags the whole tiara; the piece keeps its place on it.
  auto pressed = driver().press("tiara/stickerTiara5");
  ASSERT_TRUE(pressed.ok);
  wait(frameMs);
  driver().move(std::to_string(double(pressed.data["x"]) + 50) + "," +
                std::to_string(double(pressed.data["y"]) + 120));
  wait(frameMs * 2);
  driver().release();
  // The tiara keeps its distance to the finger: moving 50 across and 120 down from the pressed
  // point shifts it by just that much.
  EXPECT_NEAR(tiara().x(), decorationScreen::donePlace.x + 50, 1);
  EXPECT_NEAR(tiara().y(), decorationScreen::donePlace.y + 120, 1);
  EXPECT_EQ(piece->x(), onTiara.x);
  EXPECT_EQ(piece->y(), onTiara.y);

  tap("backBtn");
  EXPECT_EQ(Repository::GAME_STATE, "decorationGame");
  // Returning to editing drops the shift made in the finished view; the tiara goes to its fixed
  // editing place.
  EXPECT_EQ(tiara().x(), decorationScreen::editingPlace.x);
  EXPECT_EQ(tiara().y(), decorationScreen::editingPlace.y);
  EXPECT_TRUE(part("mySlider").visible());
  EXPECT_FALSE(part("saveBtnn").visible());
  EXPECT_EQ(piece->x(), onTiara.x);
  drag("tiara/stickerTiara5", {200, 400});
  EXPECT_EQ(tiara().x(), decorationScreen::editingPlace.x) << "editing moves pieces, not the tiara";
  EXPECT_NEAR(piece->localToGlobal({0, 0}).x, 200, 1);
}

// The menu's rate button opens the shell's panel here too, rather than doing nothing.
TEST_F(DecorationTest, TheMenusRateButtonOpensThePanel) {
  tap("menuBtn/menuBtn");
  wait(600);
  tap("menuBtn/rateBtn");
  EXPECT_NE(rateScreen(), nullptr);
}

TEST_F(DecorationTest, TheBackKeyReturnsFromTheFinishedViewAndThenLeavesForTheVillage) {
  tap("backBtn");
  back();
  EXPECT_EQ(Repository::GAME_STATE, "decorationGame");
  EXPECT_EQ(tiara().y(), decorationScreen::editingPlace.y);
  back();
  EXPECT_EQ(part("transitionAnim").currentLabel(), "fadeIn");
  // Stops 100 ms short of the leave time, when the screen must still be up; the 200 ms further on
  // end 100 ms past it, when the village must have replaced it.
  wait(decorationScreen::leaveMs - 100);
  EXPECT_NE(screenUp(), nullptr);
  EXPECT_EQ(villageUp(), nullptr);
  wait(200);
  EXPECT_EQ(screenUp(), nullptr);
  ASSERT_NE(villageUp(), nullptr);
  EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
}

TEST_F(DecorationTest, TheMenusBackButtonLeavesOnceFromEitherView) {
  tap("backBtn");
  tap("menuBtn/backBtn");
  wait(frameMs * 10);
  EXPECT_FALSE(driver().tap("menuBtn/backBtn").ok) << "the closing curtain takes the second tap";
  // A direct call gets past the curtain that blocks taps, so here the screen itself has to ignore
  // the repeated leave.
  screen().backClicked();  // nor does a second call start another leave
  wait(decorationScreen::leaveMs + frameMs);
  EXPECT_EQ(screenUp(), nullptr);
  ASSERT_NE(villageUp(), nullptr);
  // Waits through another full leave time, so that a second leave, had one begun, would have ended
  // and added a second village to the count.
  wait(decorationScreen::leaveMs + frameMs);
  EXPECT_EQ(count(controller(), "villageScreen"), 1);
}

}  // namespace
}  // namespace brisella
