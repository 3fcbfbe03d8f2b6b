/*
 * Drives the character select screen on a simulated phone and checks where the three fairies
 * stand, how a tapped one comes forward and goes back, what a choice writes, and that leaving
 * happens once. The fixture opens the screen through the shell's controller, taps by name through
 * the driver, and then reads the result from the display tree, the saved record, the played sounds
 * and the tracker. Repository::persSelected is shared state: it is set before the screen is added,
 * and the layout follows it. Movements are tweens, so positions are compared after a wait.
 */
#include "game/com/screens/player_select_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../../shell/shell_test.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/utils/pers_cookie.hpp"
#include "game/document_statics.hpp"
#include "runtime/records.hpp"

namespace brisella {
namespace {

constexpr double revealMs = 1200;  // the curtain's uncover on arrival
constexpr double tweenMs = 600;
constexpr double leaveMs = playerSelectScreen::leaveMs;

struct Place {
  double x, y;
};
// The standing places, in the coordinates of the buttons' x and y. The middle one is 70 units
// lower than the two at the sides.
constexpr Place middle{410, 820}, left{157, 750}, right{675, 750};
constexpr Place focus{436, 1096};

// The character select as the village opens it, with character `current` chosen before.
class PlayerSelectTest : public ShellTest {
 protected:
  explicit PlayerSelectTest(sim::PlayOptions options = {}) : ShellTest(std::move(options)) {}
  void open(int current) {
    // The intro and any village go first, and persSelected is set before the screen is created,
    // because the screen takes its middle fairy from it. The final wait lets the curtain uncover,
    // so a tap right after open() reaches the fairies.
    controller().destroyIntro();
    controller().destroyVillage();  // left behind by an earlier visit
    Repository::persSelected = current;
    controller().addPlayerSelect();
    wait(revealMs);
  }

  // Looked up afresh on each call, so it turns null once the screen has gone. button() and panel()
  // dereference it and need the screen to be up.
  playerSelectScreen* screen() {
    return dynamic_cast<playerSelectScreen*>(driver().finder().find(playerSelectScreen::symbol));
  }
  rt::Clip& button(int pers) { return screen()->require<rt::Clip>("pers" + std::to_string(pers) + "Btn"); }
  rt::Clip& panel() { return screen()->require<rt::Clip>("panouPers"); }
  bool tap(const std::string& target) { return driver().tap(target).ok; }
  // The assertion returns from this helper alone: a failed tap is reported, and the calling test
  // runs on.
  void tapOrFail(const std::string& target) {
    auto r = driver().tap(target);
    ASSERT_TRUE(r.ok) << target << ": " << r.error;
  }

  int savedPers() { return rt::records::read(persCookie::recordName()).value("myCurrentPers", 0); }
  std::vector<std::string> voices() {
    std::vector<std::string> lines;
    // A match at position 0 means the name begins with genericsound, so other sounds are left out.
    // The list covers the whole run of the phone, in playing order.
    for (const auto& sound : host.phone.audio.played)
      if (sound.rfind("genericsound", 0) == 0) lines.push_back(sound);
    return lines;
  }
  std::vector<std::string> choices() {
    std::vector<std::string> names;
    for (const auto& entry : host.phone.tracker.entries)
      if (entry.category == "Character Selected: ") names.push_back(entry.action);
    return names;
  }
  bool inFront(int pers) {
    // A higher child index is drawn later, thus on top. Only the three buttons are compared, so
    // the panel or the curtain above them makes no difference.
    int index = screen()->getChildIndex(button(pers));
    for (int other = 1; other <= 3; ++other)
      if (screen()->getChildIndex(button(other)) > index) return false;
    return true;
  }
  // The village that follows: its walker shows `walker`, the two who stand the others in order.
  void expectVillageWith(int walker) {
    ASSERT_NE(villageUp(), nullptr);
    std::vector<int> shown;
    for (const char* holder : {"myPath/myPers", "container/pers2", "container/pers3"})
      shown.push_back(dynamic_cast<rt::Clip&>(*driver().finder().find(holder)).currentFrame());
    std::vector<int> expected{walker};
    for (int other = 1; other <= 3; ++other)
      if (other != walker) expected.push_back(other);
    EXPECT_EQ(shown, expected);
  }
  static void expectAt(const rt::DisplayObject& b, Place at, double scale) {
    EXPECT_DOUBLE_EQ(b.x(), at.x) << b.name();
    EXPECT_DOUBLE_EQ(b.y(), at.y) << b.name();
    EXPECT_DOUBLE_EQ(b.scaleX(), scale) << b.name();
    EXPECT_DOUBLE_EQ(b.scaleY(), scale) << b.name();
  }
};

TEST_F(PlayerSelectTest, TheCurrentCharacterStandsInTheMiddleAndCannotBeTapped) {
  struct Case {
    int current;
    // Indexed by fairy number less one. With 3 current, fairy 1 stands right, 2 left and 3 in the
    // middle.
    Place places[3];
  };
  // Paint of this run belongs to the studio: the fairies here wear their items only.
  Repository::PERS1.painted["lipsA"] = rt::Drawing{rt::gfx::MoveTo{{0, 0}}, rt::gfx::LineTo{{40, 20}}};
  for (const Case& c :
       {Case{1, {middle, left, right}}, Case{2, {left, middle, right}}, Case{3, {right, left, middle}}}) {
    SCOPED_TRACE(c.current);
    open(c.current);
    EXPECT_FALSE(button(1).require<rt::Clip>("pers").require<rt::Clip>("lipsAHolder").visible());
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(Repository::GAME_STATE, "playerSelectScreen");
    EXPECT_FALSE(panel().visible());
    for (int pers = 1; pers <= 3; ++pers) {
      expectAt(button(pers), c.places[pers - 1], 1);
      EXPECT_EQ(button(pers).require<rt::Clip>("pers").symbolName(), std::string("pers") + "ABC"[pers - 1]);
      EXPECT_EQ(button(pers).mouseEnabled(), pers != c.current);
    }
    // A tap on the current one reaches only the screen: no voice, no panel.
    auto heard = voices().size();
    tapOrFail("pers" + std::to_string(c.current) + "Btn");
    EXPECT_EQ(voices().size(), heard);
    EXPECT_FALSE(panel().visible());
    EXPECT_TRUE(inFront(c.current));
    controller().destroyIntroPlayerSelectScreen();
  }
  auto views = host.phone.tracker.views();
  EXPECT_EQ(std::count(views.begin(), views.end(), Repository::GAME_ID + "/character-select"), 3);
}

TEST_F(PlayerSelectTest, ATappedCharacterComesForwardAndCloseSendsHerBack) {
  open(2);
  tapOrFail("pers3Btn");
  EXPECT_TRUE(panel().visible());
  EXPECT_TRUE(inFront(3)) << "none shows through her as the others fade";
  EXPECT_EQ(panel().require<rt::Clip>("namePers").currentFrame(), 3);
  wait(tweenMs);
  // No fairy takes taps while the panel is up, not even where one has faded away.
  tapOrFail("pers1Btn");
  EXPECT_EQ(screen()->focusedPers(), 3);
  EXPECT_EQ(voices().size(), 1u);
  expectAt(button(3), focus, 2);
  EXPECT_EQ(button(1).alpha(), 0);
  EXPECT_EQ(button(2).alpha(), 0);

  tapOrFail("closeBtn");
  EXPECT_FALSE(panel().visible());
  wait(tweenMs);
  expectAt(button(3), right, 1);
  EXPECT_TRUE(inFront(2)) << "the one in the middle is in front again";
  for (int pers = 1; pers <= 3; ++pers) EXPECT_EQ(button(pers).alpha(), 1);
  // Closing moves her back but does not clear the focus, so number and name stay those of fairy 3
  // until another is tapped.
  EXPECT_EQ(screen()->focusedPers(), 3);
  EXPECT_EQ(screen()->focusedName(), "Revariro");
  // After a close the current fairy answers taps too.
  tapOrFail("pers2Btn");
  EXPECT_EQ(panel().require<rt::Clip>("namePers").currentFrame(), 2);
}

// Leaving without a choice keeps the character, and still writes her as the current one.
TEST_F(PlayerSelectTest, BackLeavesOnceWithTheCharacterKeptAndSaved) {
  for (const char* way : {"device key", "backBtn", "device key"}) {
    SCOPED_TRACE(way);
    open(2);
    // open(2) sets persSelected alone and leaves the record at 1, so the 2 found at the end must
    // have been written by the leave.
    ASSERT_EQ(savedPers(), 1) << "the record still holds the character of the start-up";
    int collected = controller().garbageRequests();
    tapOrFail("pers3Btn");
    tapOrFail("closeBtn");
    if (std::string(way) == "backBtn") {
      tapOrFail("menuBtn/backBtn");
    } else {
      back();
    }
    EXPECT_EQ(screen()->require<rt::Clip>("transitionAnim").currentLabel(), "fadeIn");
    back();  // during the cover: nothing more
    // The two waits close in on the end of the cover: 100 ms before leaveMs the screen is still
    // there, 100 ms after it is gone.
    wait(leaveMs - 100);
    ASSERT_NE(screen(), nullptr);
    wait(200);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(count(controller(), playerSelectScreen::symbol), 0);
    EXPECT_EQ(controller().garbageRequests(), collected + 2) << "removed once";
    EXPECT_EQ(Repository::persSelected, 2);
    expectVillageWith(2);
    EXPECT_EQ(savedPers(), 2);
    EXPECT_EQ(DocumentStatics::myPersElements->myCurrentPers, 2);
    EXPECT_TRUE(choices().empty());
    // Puts the record back to 1, which the check at the top of the next round relies on.
    DocumentStatics::myPersElements->saveData("myCurrentPers", "", 1);
  }
}

TEST_F(PlayerSelectTest, SelectMakesTheFocusedCharacterCurrentAndSavesHer) {
  struct Case {
    std::vector<std::string> taps;
    int chosen;
    std::string name;
  };
  // The second case picks the fairy who was current already, which needs a close of another's
  // panel first, since she takes no taps on arrival.
  for (const Case& c : {Case{{"pers1Btn", "selectBtn"}, 1, "Devov"},
                        Case{{"pers3Btn", "closeBtn", "pers2Btn", "selectBtn"}, 2, "Ravev"}}) {
    SCOPED_TRACE(c.name);
    open(2);
    // Entries of the earlier case are still in the tracker, so the count is taken as a difference.
    auto sent = choices().size();
    for (const auto& target : c.taps) tapOrFail(target);
    EXPECT_EQ(Repository::persSelected, c.chosen);
    EXPECT_EQ(choices().size(), sent + 1);
    EXPECT_EQ(choices().back(), c.name);
    EXPECT_FALSE(tap("selectBtn")) << "the curtain takes every tap as she leaves";
    wait(leaveMs + 100);
    EXPECT_EQ(screen(), nullptr);
    expectVillageWith(c.chosen);
    EXPECT_EQ(savedPers(), c.chosen);
    EXPECT_EQ(choices().size(), sent + 1);
  }
}

TEST_F(PlayerSelectTest, VoiceLinesGoRoundTheLibrarysSoundsAndStartAgainOnEveryVisit) {
  open(1);
  // Seven taps for six sounds, so the last has to start over at 1. Even rounds take fairy 3 and
  // odd ones fairy 2, as the current fairy 1 ignores taps at first.
  for (int i = 0; i < 7; ++i) {
    tapOrFail(i % 2 ? "pers2Btn" : "pers3Btn");
    tapOrFail("closeBtn");
  }
  std::vector<std::string> expected;
  for (int line : {1, 2, 3, 4, 5, 6, 1}) expected.push_back("genericsound" + std::to_string(line));
  EXPECT_EQ(voices(), expected);

  controller().destroyIntroPlayerSelectScreen();
  open(1);
  tapOrFail("pers2Btn");
  EXPECT_EQ(voices().back(), "genericsound1");
}

// A leave asked for twice, as the shell's back key and the screen's own select might, happens once.
TEST_F(PlayerSelectTest, TheScreenLeavesOnceInItsOrder) {
  controller().destroyIntro();
  std::vector<std::string> calls;
  // Made here without the controller, so the two callbacks can be logged in the order they come.
  auto own = playerSelectScreen::create([&] { calls.push_back("addNextScreen"); },
                                        [&] { calls.push_back("destroyParent"); });
  stage().addChild(own);
  wait(revealMs);
  tapOrFail("playerSelectScreen/pers2Btn");
  tapOrFail("playerSelectScreen/selectBtn");
  // Asked while the leave begun by select is still under way: by the time it returns the screen is
  // empty and the record holds 2.
  own->destroyPlayerSelectScreen();
  EXPECT_EQ(own->numChildren(), 0);
  EXPECT_EQ(savedPers(), 2);
  own->destroyPlayerSelectScreen();
  wait(leaveMs + 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"addNextScreen", "destroyParent"}));
}

TEST_F(PlayerSelectTest, TheMenuAndMoreGamesReachTheShell) {
  open(1);
  tapOrFail("moreGamesBtn");
  EXPECT_EQ(host.phone.opened, std::vector<std::string>{Repository::PUBLISHER_URL});
  tapOrFail("menuBtn/menuBtn");
  wait(tweenMs);
  tapOrFail("menuBtn/rateBtn");
  EXPECT_TRUE(rateOpen());
}

// The screen shapes of a tall phone and of a tablet show the stage's width or height whole, and more.
class PlayerSelectOnEveryScreen : public PlayerSelectTest,
                                  public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so GetParam() can be used in the
  // constructor.
  PlayerSelectOnEveryScreen() : PlayerSelectTest({.width = GetParam().first, .height = GetParam().second}) {}
};

TEST_P(PlayerSelectOnEveryScreen, EveryFairyAndThePanelCanBeSeenAndTapped) {
  open(1);
  rt::Rect seen = driver().finder().visibleArea();
  for (const char* fairy : {"pers2Btn", "pers3Btn"}) {
    SCOPED_TRACE(fairy);
    tapOrFail(fairy);
    wait(tweenMs);
    for (const char* part : {"panouPers", "selectBtn", "closeBtn"}) {
      rt::Rect at = driver().finder().find(part)->getBounds(nullptr);
      // Two opposite corners are enough for an upright rectangle. The far one is taken a unit
      // inwards, so a part that ends right on the screen's edge counts as seen.
      EXPECT_TRUE(seen.contains({at.x, at.y}) && seen.contains({at.right() - 1, at.bottom() - 1})) << part;
    }
    tapOrFail("closeBtn");
    wait(tweenMs);
  }
  tapOrFail("moreGamesBtn");
  tapOrFail("menuBtn/backBtn");
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayerSelectOnEveryScreen,
                         ::testing::Values(std::pair{720, 1280}, std::pair{1080, 2400},
                                           std::pair{768, 1024}));

}  // namespace
}  // namespace brisella
