/*
 * Runs the tiara screen from its arrival on the stage to its departure for the village. Joining
 * the stage sets the first look and wires the buttons, after which taps drive everything. A tap on
 * the bar picks a category and refills the strip, and a tap on a strip item either swaps a part
 * already inside the tiara or adds a new piece to it. One flag, done_, decides which of the two
 * views shows, and leaving_ lets only one departure start. Teardown must finish with the screen
 * before the two stored callbacks run.
 */
#include "game/com/screens/decoration_screen.hpp"

#include <array>
#include <cmath>

#include "game/com/data/repository.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/custom_slider_horizontal.hpp"
#include "game/com/utils/dialog_backdrop.hpp"
#include "game/com/utils/public_methods.hpp"
#include "game/com/utils/tapped_button.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr std::string_view barName = "butoaneTiara";
constexpr std::string_view fillSymbol = "fillClip2";
constexpr std::string_view firstCategory = "bottomTiara";
// The parts shown when the game opens; no gem.
constexpr std::array<std::string_view, 2> firstParts{"topTiara1", "bottomTiara1"};
// Categories whose items exchange a part of the tiara; the others add a piece.
constexpr std::array<std::string_view, 3> partCategories{"bottomTiara", "topTiara", "topGem"};
// What the editing view shows and the finished view hides.
constexpr std::array<std::string_view, 5> tools{"bgSlider", "butoaneTiara", "sliderMask", "mySlider",
                                                "recicleBtn"};
// Frames of a bar button's clip: the lit one and the one for the buttons not chosen.
constexpr int selectedFrame = 2, restingFrame = 1;

bool isPartCategory(std::string_view category) {
  for (std::string_view c : partCategories) {
    if (c == category) return true;
  }
  return false;
}

}  // namespace

// Both callbacks are in place before the caller gets the screen, so they are set before it can
// join a stage. leave() calls them without a check, so both must be callable.
std::shared_ptr<decorationScreen> decorationScreen::create(rt::Action destroyParent, rt::Action addVillage) {
  auto screen = rt::Runtime::current().library().create<decorationScreen>(symbol);
  screen->destroyParent_ = std::move(destroyParent);
  screen->addVillage_ = std::move(addVillage);
  return screen;
}

decorationScreen::decorationScreen() {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &decorationScreen::onJoinStage));
}

CustomSliderHorizontal& decorationScreen::slider() const {
  return require<CustomSliderHorizontal>("mySlider");
}

// Goes by the symbol, not the instance name, because elemClickedDrag gives its pieces no name.
// Children that are not clips, and the exchangeable parts, give false.
bool decorationScreen::isPiece(const rt::DisplayObject& child) {
  auto* clip = dynamic_cast<const rt::Clip*>(&child);
  if (!clip) return false;
  std::string category = publicMethods::getName(clip->symbolName());
  return category == "stickerTiara" || category == "diamondTiara";
}

// Runs once: it drops its own listener first, so joining the stage again would not wire the
// buttons twice.
void decorationScreen::onJoinStage() {
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &decorationScreen::onJoinStage));
  part("transitionAnim").gotoAndPlay("fadeOut");
  part("confirmPannel").setVisible(false);
  takeEveryTap(part("confirmPannel"));
  slider().centralDifference = stripCentralDifference;
  // Hiding comes before showing the first parts; the other way round would leave the cushion bare.
  hideAllParts();
  for (std::string_view name : firstParts) tiara().require<rt::Clip>(name).setVisible(true);
  selectCategory(firstCategory);
  turnControlsOn();
  activateTiara();
  part("border").setMouseEnabled(false);
}

// Hides added pieces as well as parts, which does no harm on arrival because none has been added
// yet.
void decorationScreen::hideAllParts() {
  for (const auto& child : tiara().children()) {
    if (dynamic_cast<rt::Clip*>(child.get())) child->setVisible(false);
  }
}

void decorationScreen::turnControlsOn() {
  part("moreGamesBtn").addEventListener(rt::events::tap, rt::Listener(this, &decorationScreen::onMoreGames));
  part("menuBtn").require<rt::Clip>("backBtn").addEventListener(
      rt::events::tap, rt::Listener(this, &decorationScreen::onMenuBack));
  part(barName).addEventListener(rt::events::tap, rt::Listener(this, &decorationScreen::onBarTap));
  part("saveBtnn").addEventListener(rt::events::tap, rt::Listener(this, &decorationScreen::onSaveClicked));
  part("recicleBtn")
      .addEventListener(rt::events::tap, rt::Listener(this, &decorationScreen::removeAllStickers));
  // This backBtn is the screen's own child and switches the views; the one inside menuBtn leaves
  // the game.
  part("backBtn").addEventListener(rt::events::tap, rt::Listener(this, &decorationScreen::onModeTap));
}

// Every tap on the bar sounds and lights the button it hit; one on the runner between the buttons lights
// none of them and leaves the strip with what it holds.
void decorationScreen::onBarTap(rt::Event& event) {
  FxSound::PlaySound("categorySound", 1);
  for (const auto& child : part(barName).children()) {
    auto* button = dynamic_cast<rt::Clip*>(child.get());
    if (button && tappedButton(event, button->name()))
      return selectCategory(publicMethods::getName(button->name()));
  }
  selectCategory({});
}

void decorationScreen::selectCategory(std::string_view category) {
  for (const auto& child : part(barName).children()) {
    if (auto* button = dynamic_cast<rt::Clip*>(child.get()))
      button->gotoAndStop(button->name() == category ? selectedFrame : restingFrame);
  }
  // Choosing the category that is already lit rebuilds its strip too.
  if (!category.empty()) createSlider(category);
}

void decorationScreen::clearSlider() {
  auto& strip = slider();
  for (const auto& item : strip.children()) {
    item->removeEventListener(rt::events::press, rt::Listener(this, &decorationScreen::onItemPress));
    item->removeEventListener(rt::events::tap, rt::Listener(this, &decorationScreen::onItemTap));
  }
  strip.removeChildren();
}

// The strip holds every symbol of the category, numbered from 1 until the first that the art lacks, each
// scaled to one height and laid out from left to right behind a backing as wide as they are.
void decorationScreen::createSlider(std::string_view category) {
  // Empties the strip first, so items of two categories never mix and the numbering and widths
  // start afresh.
  clearSlider();
  auto& strip = slider();
  auto& art = rt::Runtime::current().library();
  auto fill = art.create(fillSymbol);
  // Added before the items so that it lies behind them; its size has to wait until they are all
  // in.
  strip.addChild(fill);
  double widths = 0;
  for (int n = 1;; ++n) {
    std::string name = std::string(category) + std::to_string(n);
    if (!art.has(name)) break;
    auto item = art.create(name);
    item->setName(name);
    // An item 156 high gets scale 0.5 and ends up 78 high. One without height keeps its scale,
    // which avoids a division by zero.
    if (item->height() > 0) item->setScale(itemHeight / item->height());
    double width = item->width();
    // The x is the item's middle, and the width is read after scaling. With widths 100 and 60 the
    // items sit at 50 and 100 + 30 + 20 = 150, so art centred on its origin leaves 20 between
    // them.
    item->setPosition(widths + width / 2 + itemGap * (n - 1), 0);
    widths += width;
    item->addEventListener(rt::events::press, rt::Listener(this, &decorationScreen::onItemPress));
    item->addEventListener(rt::events::tap, rt::Listener(this, &decorationScreen::onItemTap));
    strip.addChild(item);
  }
  // Brings the strip back to its left limit, wherever the last category was dragged to.
  rt::tween::to(strip, stripSlideSeconds, {.x = strip.leftLimit});
  fill->setWidth(strip.width());
  fill->setHeight(strip.height());
}

void decorationScreen::onItemPress(rt::Event& event) {
  if (auto* pointer = event.as<rt::PointerEvent>()) pressX_ = pointer->stageX();
}

// A swipe of the strip chooses nothing: the finger may have moved at most a little across.
void decorationScreen::onItemTap(rt::Event& event) {
  auto* pointer = event.as<rt::PointerEvent>();
  auto* item = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
  // With a press at x 200, a tap at 210 still chooses and one at 211 does not. Movement up or down
  // is not measured.
  if (!pointer || !item || std::abs(pointer->stageX() - pressX_) > tapTolerance) return;
  const std::string& name = item->name();
  if (isPartCategory(publicMethods::getName(name))) {
    elemClicked(name);
  } else {
    elemClickedDrag(name);
  }
}

// Hides the whole category before showing the choice, so at most one part of it is visible.
// Tapping the part already worn leaves it on, and a name the tiara lacks leaves the category
// empty.
void decorationScreen::elemClicked(const std::string& name) {
  FxSound::PlaySound("elemSound", 1);
  std::string category = publicMethods::getName(name);
  for (const auto& child : tiara().children()) {
    if (dynamic_cast<rt::Clip*>(child.get()) && publicMethods::getName(child->name()) == category)
      child->setVisible(false);
  }
  if (auto* chosen = tiara().getChildByName(name)) chosen->setVisible(true);
}

// A new piece lands on the crown, at the middle of the tiara's bounds, above everything on it.
void decorationScreen::elemClickedDrag(const std::string& name) {
  auto& crown = tiara();
  auto piece = rt::Runtime::current().library().create(name);
  piece->setPosition(crown.width() / 2, crown.height() / 2);
  crown.addChild(piece);
  // Pieces come from the strip, which shows only in the editing view where pieces can be dragged,
  // so each new one gets its press listener right away.
  piece->addEventListener(rt::events::press, rt::Listener(this, &decorationScreen::onPiecePress));
}

// The save button goes the opposite way to the tools, so a picture can be asked for only in the
// finished view.
void decorationScreen::showTools(bool shown) {
  for (std::string_view name : tools) part(name).setVisible(shown);
  part("saveBtnn").setVisible(!shown);
}

void decorationScreen::activateTiara() {
  done_ = false;
  part("backBtn").gotoAndStop(1);
  Repository::GAME_STATE = "decorationGame";
  // Ends a drag still under way before the listeners change, so it cannot carry on into the other
  // view.
  stopFollowing();
  setTiaraDraggable(false);
  setPiecesDraggable(true);
  // Puts the tiara back at its fixed place, so a move made in the finished view is not kept.
  tiara().setPosition(editingPlace.x, editingPlace.y);
  showTools(true);
}

void decorationScreen::activateDone() {
  done_ = true;
  Repository::GAME_STATE = "decorationGameDone";
  part("backBtn").gotoAndStop(2);
  stopFollowing();
  setPiecesDraggable(false);
  setTiaraDraggable(true);
  tiara().setPosition(donePlace.x, donePlace.y);
  showTools(false);
}

void decorationScreen::onModeTap() {
  if (done_) {
    activateTiara();
  } else {
    activateDone();
  }
}

void decorationScreen::onMoreGames() {
  IgniterStatics::showMoreGamesFunction();
}

void decorationScreen::onMenuBack() {
  backClicked();
}

void decorationScreen::backClicked() {
  // The menu button and outside callers both come through here; a second call during the wait
  // would otherwise start another timeout.
  if (leaving_) return;
  leaving_ = true;
  part("menuBtn").require<rt::Clip>("backBtn").removeEventListener(
      rt::events::tap, rt::Listener(this, &decorationScreen::onMenuBack));
  part("moreGamesBtn")
      .removeEventListener(rt::events::tap, rt::Listener(this, &decorationScreen::onMoreGames));
  part("transitionAnim").gotoAndPlay("fadeIn");
  // The wait gives the cover 3 seconds to play before the screen is taken apart.
  leaveTimeout_ = rt::setTimeout(*this, leaveMs, [this] { leave(); });
}

// The game is gone before the village is built.
void decorationScreen::leave() {
  leaveTimeout_ = 0;
  // Dragging, the strip and the tiara are dealt with while they are still children, since tiara()
  // and slider() look them up by name and removeChildren() takes them away.
  stopFollowing();
  setPiecesDraggable(false);
  setTiaraDraggable(false);
  clearSlider();
  tiara().removeChildren();
  removeChildren();
  destroyParent_();
  addVillage_();
}

}  // namespace brisella
