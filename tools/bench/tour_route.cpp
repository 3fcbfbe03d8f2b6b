// The tour's route: from the title through the village to every screen and back, as a player goes,
// doing on each what it is there for (dressing, painting, zooming, a treatment's tools, a game's moves).

#include <cmath>
#include <numbers>
#include <string>

#include "game/com/data/repository.hpp"
#include "tour.hpp"

namespace bench {
namespace {

constexpr double titleLoaderMs = 8000;  // the title's loader, before it takes taps
constexpr double settleMs = 1500;       // a strip slides in, a flare ends
constexpr double centreX = 360, faceY = 560;
constexpr std::size_t firstItem = 2;  // a strip's items follow its fill and its clearing button

// Back to the village by the menu's back button, confirming where the screen asks.
void backToVillage(Tour& t) {
  t.tap("menuBtn/backBtn");
  t.wait(300);
  for (const char* yes : {"confirmQuitScreenManicure/yesBtn", "myConfirmScreen/yesBtn",
                          "confirmationScreen/yesBtn", "confirmQuitScreen/yesBtn", "yesBtn"}) {
    if (t.shown(yes)) {
      t.tap(yes);
      break;
    }
  }
  t.arriveAt("villageScreen");
  t.wait(settleMs);
}

void enterHouse(Tour& t, const std::string& house, const std::string& state) {
  t.lookAt(house);
  t.tap(house);
  t.arriveAt(state, 20000);  // the walk to a far house, then the cover
  t.wait(settleMs);
}

void title(Tour& t) {
  t.wait(titleLoaderMs);
  t.tap("introScreen/soundBtn");
  t.wait(500);
  t.tap("introScreen/soundBtn");
  t.wait(2000);
  t.tap("introScreen/playBtn");
  t.arriveAt("villageScreen");
}

void village(Tour& t) {
  t.wait(12000);  // the first visit's sweep across the panorama
  for (int i = 0; i < 2; ++i) {
    t.drag(650, 700, -480, 0, 12);
    t.wait(600);
    t.drag(70, 700, 480, 0, 12);
    t.wait(600);
  }
}

void characterSelect(Tour& t) {
  enterHouse(t, "playerSelectBtn", "playerSelectScreen");
  for (const char* pers : {"pers2Btn", "pers3Btn", "pers1Btn"}) {
    t.tap(pers);
    t.wait(1200);
  }
  t.tap("selectBtn");
  t.arriveAt("villageScreen", 20000);
  t.wait(settleMs);
}

void dressup(Tour& t) {
  enterHouse(t, "dressupBtn", "dressupScreen");
  for (const char* category : {"top", "bottom", "shoes", "dress"}) {
    t.tap(std::string("dressupButtons/") + category);
    t.wait(settleMs);
  }
  for (const char* dress : {"dress2", "dress3", "dress4"}) {
    t.tap(std::string("mySlider/") + dress);
    t.wait(1000);
  }
  backToVillage(t);
}

void makeup(Tour& t) {
  enterHouse(t, "makeupBtn", "dressupScreen");
  t.drag(600, 1218, -400, 0, 4);  // the bar, to bring the lips in
  t.wait(settleMs);
  for (int i = 0; i < 2; ++i) {
    t.tap("makeupButtons/lips");
    t.wait(settleMs);
    t.tap("makeupButtons/hair");
    t.wait(settleMs);
  }
  t.tap("makeupButtons/lips");
  t.wait(settleMs);
  auto swatches = t.children("mySlider");
  if (swatches.size() <= firstItem + 1) throw TourStop("the lips strip is empty");
  t.tap(swatches[firstItem + 1]);
  t.wait(500);
  // A stroke with the brush from its cup across the lips.
  rt::Point grip = t.centre("suport");
  t.press(std::to_string(grip.x) + "," + std::to_string(grip.y));
  for (int i = 1; i <= 24; ++i) t.moveTo(grip.x - 8 * i, grip.y + 100 + 10 * std::sin(i / 3.0));
  t.release();
  t.wait(settleMs);
  backToVillage(t);
}

void photo(Tour& t) {
  enterHouse(t, "photoBtn", "photoScreen");
  if (t.shown("tutorialScreen")) t.tap("tutorialScreen");
  t.wait(1000);
  t.pinch("pers2", 1.2, 15);
  t.wait(1000);
  t.tap("bgBtn");
  t.wait(settleMs);
  t.tap("saveBtn");
  t.wait(2000);
  backToVillage(t);
}

// A treatment's first tool lifted from its page and carried round the face for a while.
void useFirstTool(Tour& t) {
  std::string first;
  for (const auto& child : t.children("grup1"))
    if (first.empty() && child.ends_with("Btn") && t.shown(child)) first = child;
  if (first.empty()) throw TourStop("the first page holds no tool");
  rt::Point tool = t.centre(first);
  t.press(first);
  for (int i = 1; i <= 4; ++i) t.moveTo(tool.x, tool.y - 40 * i);
  constexpr int roundFrames = 96;
  for (int i = 0; i < roundFrames; ++i) {
    double a = i * 2 * std::numbers::pi / 24;
    t.moveTo(centreX + 90 * std::cos(a), faceY + 90 * std::sin(a));
  }
  t.release();
  t.wait(settleMs);
}

void treatment(Tour& t, const std::string& house, const std::string& state) {
  enterHouse(t, house, state);
  useFirstTool(t);
  backToVillage(t);
}

void hair(Tour& t) {
  t.open("hair");
  t.arriveAt("hairScreen");
  t.wait(settleMs);
  useFirstTool(t);
  backToVillage(t);
}

void manicure(Tour& t) {
  enterHouse(t, "manicureBtn", "manicureAnimScreen");
  useFirstTool(t);
  t.tap("manicureBtn");
  t.arriveAt("manicureScreen");
  t.wait(settleMs);
  t.tap("nail3");
  t.wait(settleMs);
  t.tap("sliderZoomIn/formBtn");
  t.wait(1000);
  t.tap("formSlider/form4");
  t.wait(1000);
  t.tap("sliderZoomIn/matPaintBtn");
  t.wait(1000);
  t.tap("matPaintSlider/matPaint1");
  t.wait(500);
  rt::Point nail = t.centre("nail3");
  t.drag(nail.x - 40, nail.y - 110, 0, 170, 10);
  t.wait(500);
  t.tap("backBtn");
  t.wait(settleMs);
  backToVillage(t);
}

void decoration(Tour& t) {
  enterHouse(t, "decorationBtn", "decorationGame");
  if (t.shown("playBtn")) t.tap("playBtn");
  t.wait(settleMs);
  for (const char* category : {"topGem", "topTiara", "bottomTiara", "stickerTiara"}) {
    t.tap(std::string("butoaneTiara/") + category);
    t.wait(1000);
    t.tap(std::string("mySlider/") + category + "1");
    t.wait(1000);
  }
  rt::Point sticker = t.centre("tiara/stickerTiara1");
  t.drag(sticker.x, sticker.y, 60, -40, 8);
  t.wait(settleMs);
  backToVillage(t);
}

void openChooser(Tour& t) {
  t.lookAt("miniGameBtn");
  t.tap("miniGameBtn");
  t.waitUntil([&] { return brisella::Repository::panelIsOpen; }, 20000, "the mini-game chooser");
  t.wait(settleMs);
}

void memory(Tour& t) {
  openChooser(t);
  t.tap("closeBtn");
  t.wait(settleMs);
  openChooser(t);
  t.tap("memoryGameBtn");
  t.arriveAt("memoryGame");
  t.wait(settleMs);
  if (t.shown("tutorial/startBtn")) t.tap("tutorial/startBtn");
  t.wait(1000);
  constexpr int mostCards = 12;
  for (int card = 1; card <= mostCards && t.shown("card" + std::to_string(card)); ++card) {
    t.tap("card" + std::to_string(card));
    t.wait(700);
  }
  t.wait(settleMs);
  backToVillage(t);
}

void catcher(Tour& t) {
  openChooser(t);
  t.tap("zumboGameBtn");
  t.arriveAt("catcherGame");
  t.wait(settleMs);
  t.tap("opening/btn_play");
  t.wait(500);
  t.tap("ready_loading/btn_play");
  t.wait(500);
  constexpr int swings = 40;
  for (int i = 0; i < swings; ++i) {
    t.key(i % 2 == 0 ? "left" : "right");
    t.wait(500);
  }
  // Out by the panel the stage ended on, or by the pause panel while it goes on.
  if (t.shown("retry_panel/btn_exit")) {
    t.tap("retry_panel/btn_exit");
  } else {
    t.tap("button_pause");
    t.wait(500);
    t.tap("pause_panel/btn_exit");
  }
  t.wait(settleMs);
  backToVillage(t);  // from the catcher's own title
}

void quiz(Tour& t) {
  t.open("quiz");
  t.arriveAt("miniGame");
  t.wait(settleMs);
  for (const char* answer : {"answer12", "answer23", "answer31"}) {
    t.tap(answer);
    t.wait(3500);  // the next question grows in
  }
  t.wait(3000);
  backToVillage(t);
}

// The shop, and in it the daily reward's board of boxes.
void shop(Tour& t) {
  t.tap("shopBtn");
  t.wait(settleMs);
  t.tap("unlockFreeBtn");
  t.wait(settleMs);
  t.tap("myBoxRulette2");
  t.wait(3000);
  t.tap("360,640");
  t.wait(settleMs);
  if (t.shown("closeBtn")) t.tap("closeBtn");
  t.wait(settleMs);
}

void panels(Tour& t) {
  t.tap("menuBtn/menuBtn");
  t.wait(1000);
  t.tap("menuBtn/rateBtn");
  t.wait(settleMs);
  t.tap("rateScreen/noBtn");
  t.wait(1000);
  t.key("back");
  t.wait(1000);
  t.tap("confirmQuitScreenGame/noBtn");
  t.wait(1000);
}

}  // namespace

void playRoute(Tour& t) {
  title(t);
  village(t);
  characterSelect(t);
  dressup(t);
  makeup(t);
  photo(t);
  decoration(t);
  treatment(t, "spaBtn", "spaScreen");
  treatment(t, "jacuzziBtn", "jacuzziScreen");
  treatment(t, "cleanupBtn", "cleanupScreen");
  hair(t);
  manicure(t);
  memory(t);
  catcher(t);
  quiz(t);
  shop(t);
  panels(t);
}

}  // namespace bench
