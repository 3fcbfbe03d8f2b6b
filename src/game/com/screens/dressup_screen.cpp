#include "game/com/screens/dressup_screen.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/com/data/repository.hpp"
#include "game/com/pers/create_pers.hpp"
#include "game/com/screens/dressup_warmup.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/custom_slider_horizontal.hpp"
#include "game/com/utils/custom_slider_vertical.hpp"
#include "game/com/utils/subscribe.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/document_statics.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/tween.hpp"

namespace brisella {

// How each studio looks and where it keeps the character.
struct dressupScreen::ModeLook {
  int bgFrame;
  std::string_view view;  // the screen view sent, after GAME_ID
  std::string_view bar, otherBar;
  double persX, persY, persScale;
  int ticks;  // categories to earn a tick in before the back button pulses
};

namespace {

constexpr double bobHeight = 50;
constexpr double tapTolerance = 10;  // how far the finger may move along the make-up bar in a tap
constexpr double bobSeconds = 2;
constexpr std::string_view categorySound = "categorySound";
constexpr std::string_view barBackgrounds[] = {"dressupBgSlider", "makeupBgSlider"};

const std::string& persClipName(int pers) {
  static const std::string names[] = {"pers1", "pers2", "pers3"};
  return names[pers - 1];
}

}  // namespace

const dressupScreen::ModeLook& dressupScreen::look() const {
  static const ModeLook makeup{1, "/makeup", "makeupButtons", "dressupButtons", -410, 370, 1, 10};
  static const ModeLook dressup{2, "/dressup", "dressupButtons", "makeupButtons", -54, 315, 0.4, 7};
  return mode_ == Mode::Makeup ? makeup : dressup;
}

std::shared_ptr<dressupScreen> dressupScreen::create(rt::Action onComplete, rt::Action gotoVillage) {
  auto screen = rt::Runtime::current().library().create<dressupScreen>(symbol);
  screen->onComplete = std::move(onComplete);
  screen->gotoVillage = std::move(gotoVillage);
  return screen;
}

dressupScreen::dressupScreen() {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &dressupScreen::onJoinStage));
}

dressupScreen::~dressupScreen() = default;

PersChoiceMap& dressupScreen::choices() const {
  return Repository::persChoices(persIndex_);
}

CustomSliderVertical& dressupScreen::strip() const {
  return require<CustomSliderVertical>("mySlider");
}

rt::Clip& dressupScreen::bar() const {
  return piece(look().bar);
}

rt::Clip& dressupScreen::backButton() const {
  return piece("menuBtn").require<rt::Clip>("backBtn");
}

void dressupScreen::onJoinStage(rt::Event& /*event*/) {
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &dressupScreen::onJoinStage));
  mode_ = Repository::SCREEN_TYPE == "makeup" ? Mode::Makeup : Mode::Dressup;
  piece("transitionAnim").gotoAndPlay("fadeOut");
  Repository::GAME_STATE = "dressupScreen";
  for (auto name : {"bgSlider", "pers1", "pers2", "pers3", "suport"}) piece(name).setVisible(false);
  piece("moreGamesBtn").setVisible(true);
  piece("bg").gotoAndStop(look().bgFrame);
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackScreen(Repository::GAME_ID + std::string(look().view));
  totalChecks = look().ticks;
  placeBars();
  placeCharacter();
  if (mode_ == Mode::Dressup) bob(pers_->y());
  listen(true);
  readItemsAhead();
}

// The strips' items and swatches, painted categories first: theirs are the slowest to read.
void dressupScreen::readItemsAhead() {
  std::vector<std::string> keys =
      mode_ == Mode::Makeup ? Repository::makeupArray(persIndex_) : Repository::DRESSUP_ARRAY;
  std::stable_partition(keys.begin(), keys.end(),
                        [](const std::string& key) { return Repository::isPainted(key); });
  std::vector<std::string> symbols;
  const rt::Library& art = rt::Runtime::current().library();
  for (const auto& key : keys) {
    for (int number = 1; art.has(key + std::to_string(number)); ++number)
      symbols.push_back(key + std::to_string(number));
  }
  warmup_ = std::make_unique<DrawingWarmup>(art, symbols);
}

// On a screen taller than the stage the bar and the band behind it come down to the visible bottom.
void dressupScreen::placeBars() {
  piece(look().otherBar).setVisible(false);
  rt::Clip& shown = bar();
  shown.setVisible(true);
  double down = std::abs(Repository::GAME_HEIGHT - DocumentStatics::hr) / 2;
  shown.setY(shown.y() + down);
  piece("slider").setY(piece("slider").y() + down);
}

void dressupScreen::placeCharacter() {
  persIndex_ = Repository::persSelected;
  persName_ = mode_ == Mode::Makeup ? std::string(Repository::persLetter(persIndex_)) : "";
  pers_ = &piece(persClipName(persIndex_));
  pers_->setPosition(look().persX, look().persY);
  pers_->setScale(look().persScale);
  homeX_ = pers_->x();
  homeY_ = pers_->y();
  Repository::TOTAL_ELEMENTS_ARRAY = Repository::DRESSUP_ARRAY;
  for (auto& key : Repository::makeupArray(persIndex_)) Repository::TOTAL_ELEMENTS_ARRAY.push_back(key);
  pers_->setVisible(true);
  createPers(*pers_, persIndex_, {.keepEyes = false, .replayPainted = true});
  // Separates worn on arrival are a whole outfit already: the first top or bottom chosen adds nothing.
  hasBottom = choices().item("top") != 0 || choices().item("bottom") != 0;
}

// Up and down for as long as the screen is up; leaving stops every tween.
void dressupScreen::bob(double fromY) {
  rt::tween::to(*pers_, bobSeconds,
                {.y = fromY - bobHeight,
                 .onComplete = rt::Action(*this, [this, fromY] {
                   rt::tween::to(
                       *pers_, bobSeconds,
                       {.y = fromY, .onComplete = rt::Action(*this, [this, fromY] { bob(fromY); })});
                 })});
}

void dressupScreen::listen(bool on) {
  using rt::events::tap;
  for (auto name : {"dressupButtons", "makeupButtons"})
    subscribe(piece(name), tap, rt::Listener(this, &dressupScreen::onBarTap), on);
  subscribe(piece("makeupButtons"), rt::events::press, rt::Listener(this, &dressupScreen::onMakeupPress), on);
  subscribe(backButton(), tap, rt::Listener(this, &dressupScreen::backClicked), on);
  subscribe(piece("moreGamesBtn"), tap, rt::Listener(this, &dressupScreen::onMoreGames), on);
}

void dressupScreen::onMoreGames() {
  IgniterStatics::showMoreGamesFunction();
}

// A tap on a bar: the button (or the bar's background) is the bar's child that holds what was tapped.
void dressupScreen::onBarTap(rt::Event& event) {
  auto* tappedBar = dynamic_cast<CustomSliderHorizontal*>(event.currentTarget());
  if (!tappedBar) return;
  rt::DisplayObject* at = dynamic_cast<rt::DisplayObject*>(event.target());
  while (at && at->parent() != tappedBar) at = at->parent();
  auto* button = dynamic_cast<rt::Clip*>(at);
  if (!button) return;
  // A drag of the make-up bar that starts on a button is no tap; the dress-up bar takes every click.
  auto* pointer = event.as<rt::PointerEvent>();
  if (mode_ == Mode::Makeup && (!pointer || std::abs(pointer->stageX() - pressX_) > tapTolerance)) return;
  selectCategory(*tappedBar, *button);
}

void dressupScreen::onMakeupPress(rt::Event& event) {
  if (auto* pointer = event.as<rt::PointerEvent>()) pressX_ = pointer->stageX();
}

void dressupScreen::selectCategory(rt::Clip& tappedBar, rt::Clip& button) {
  for (const auto& child : tappedBar.children()) {
    if (auto* clip = dynamic_cast<rt::Clip*>(child.get())) clip->gotoAndStop(1);
  }
  for (auto background : barBackgrounds) {
    if (button.name() == background) return;  // no button stays selected; the strip stays as it is
  }
  button.gotoAndStop(2);
  buildStrip(button.name());
  currentButton_ = &button;
  currentCategoryKey_ = button.name();
  if (mode_ == Mode::Makeup) zoomFor(currentCategoryKey_);
  FxSound::PlaySound(std::string(categorySound), 1);
}

void dressupScreen::backClicked() {
  if (leaving_) return;
  leaving_ = true;
  removeTool();
  stopFollowing();
  backButton().removeEventListener(rt::events::tap, rt::Listener(this, &dressupScreen::backClicked));
  piece("transitionAnim").gotoAndPlay("fadeIn");
  rt::setTimeout(*this, leaveMs, [this] { leave(); });
}

void dressupScreen::leave() {
  warmup_.reset();
  rt::tween::killAll();
  listen(false);
  arm(false);
  removeChildren();
  pers_ = nullptr;
  currentButton_ = nullptr;
  pulsingSwatch_ = nullptr;
  gotoVillage();
  onComplete();
}

}  // namespace brisella
