#include "game/com/screens/photo_screen.hpp"

#include <array>
#include <cmath>
#include <string>

#include "game/com/data/repository.hpp"
#include "game/com/pers/create_pers.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/subscribe.hpp"
#include "game/com/utils/tapped_button.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/document_statics.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

// Each fairy bobs by her own height and pace, so the three never move as one.
struct Bob {
  double height;
  double riseSeconds;
};
constexpr std::array<Bob, 3> bobs = {Bob{50, 2}, Bob{60, 1.6}, Bob{40, 2.3}};
constexpr double fallSeconds = 2;

constexpr std::string_view quitDialogSymbol = "confirmQuitScreen";
constexpr std::string_view dollName = "doll";
// The save button, the strip, the bin and what frames the strip keep to the bottom of the visible area,
// in one row.
constexpr std::array<std::string_view, 5> bottomRow = {"saveBtn", "stickerSlider", "recicle", "slider",
                                                       "maskSlider"};
constexpr std::array<std::string_view, 3> toggles = {"pers1Btn", "pers2Btn", "pers3Btn"};
constexpr double hiddenToggleAlpha = 0.5;

}  // namespace

std::shared_ptr<photoScreen> photoScreen::create(rt::Action onComplete, rt::Action gotoVillage) {
  auto screen = rt::Runtime::current().library().create<photoScreen>(symbol);
  screen->onComplete = std::move(onComplete);
  screen->gotoVillage = std::move(gotoVillage);
  return screen;
}

photoScreen::photoScreen() {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &photoScreen::onJoinStage));
}

rt::Clip& photoScreen::pers(int n) const {
  return holder().require<rt::Clip>("pers" + std::to_string(n));
}

rt::Clip& photoScreen::backButton() const {
  return piece("menuBtn").require<rt::Clip>("backBtn");
}

bool photoScreen::isPers(const rt::DisplayObject& child) {
  const std::string& name = child.name();
  return name == "pers1" || name == "pers2" || name == "pers3";
}

void photoScreen::onJoinStage(rt::Event& /*event*/) {
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &photoScreen::onJoinStage));
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackScreen(Repository::GAME_ID + "/photo");
  piece("transitionAnim").gotoAndPlay("fadeOut");
  placeBottomRow();
  // Two-finger gestures are always recognised by the runtime; nothing to switch here.
  Repository::GAME_STATE = "photoScreen";
  auto& border = piece("border");
  border.setMouseEnabled(false);
  border.setMouseChildren(false);
  piece("confirmPannel").setVisible(false);
  dress();
  for (int n = 1; n <= 3; ++n) bob(pers(n), pers(n).y());
  listen(true);
  showTutorial();
}

// On a screen taller than the stage the bottom row comes down to the visible bottom.
void photoScreen::placeBottomRow() {
  double down = std::abs(Repository::GAME_HEIGHT - DocumentStatics::hr) / 2;
  for (auto name : bottomRow) piece(name).setY(piece(name).y() + down);
}

// Each fairy's wrapper turns and scales about her middle; the doll inside it is what gets dressed.
void photoScreen::dress() {
  for (int n = 1; n <= 3; ++n) {
    rt::Clip* doll = pers(n).child<rt::Clip>(dollName);
    createPers(doll ? *doll : pers(n), n, {.keepEyes = false, .replayPainted = true});
  }
}

void photoScreen::showTutorial() {
  auto& tutorial = piece("tutorialScreen");
  if (Repository::tutorialAvailable) {
    Repository::tutorialAvailable = false;  // used up even when the player leaves before closing it
    tutorial.setVisible(true);
    tutorial.addEventListener(rt::events::tap, rt::Listener(this, &photoScreen::onTutorialTap));
  } else {
    tutorial.setVisible(false);
    IgniterStatics::showBanner();
  }
}

void photoScreen::onTutorialTap() {
  auto& tutorial = piece("tutorialScreen");
  tutorial.removeEventListener(rt::events::tap, rt::Listener(this, &photoScreen::onTutorialTap));
  tutorial.setVisible(false);
  IgniterStatics::showBanner();
}

void photoScreen::listen(bool on) {
  using rt::events::tap;
  subscribe(backButton(), tap, rt::Listener(this, &photoScreen::backClicked), on);
  subscribe(piece("saveBtn"), tap, rt::Listener(this, &photoScreen::showScreenBeforeSave), on);
  subscribe(piece("moreGamesBtn"), tap, rt::Listener(this, &photoScreen::onMoreGames), on);
  subscribe(piece("bgBtn"), tap, rt::Listener(this, &photoScreen::onBgTap), on);
  subscribe(piece("recicle"), tap, rt::Listener(this, &photoScreen::onBinTap), on);
  for (auto name : toggles) subscribe(piece(name), tap, rt::Listener(this, &photoScreen::onToggleTap), on);
  auto& strip = piece("stickerSlider");
  subscribe(strip, rt::events::press, rt::Listener(this, &photoScreen::onStripPress), on);
  subscribe(strip, tap, rt::Listener(this, &photoScreen::onStripTap), on);
  subscribe(holder(), rt::events::press, rt::Listener(this, &photoScreen::onHolderPress), on);
  for (int n = 1; n <= 3; ++n) {
    subscribe(pers(n), rt::events::zoom, rt::Listener(this, &photoScreen::onZoom), on);
    subscribe(pers(n), rt::events::rotate, rt::Listener(this, &photoScreen::onRotate), on);
  }
}

void photoScreen::onMoreGames() {
  IgniterStatics::showMoreGamesFunction();
}

// Up by her height, back down in 2 s, and again from wherever she then is, for as long as she is left
// alone; a drag stops her and lets her go on from where she was put down.
void photoScreen::bob(rt::DisplayObject& one, double fromY) {
  int n = one.name().back() - '0';
  const Bob& how = bobs.at(static_cast<std::size_t>(n - 1));
  std::weak_ptr<rt::DisplayObject> weak = one.self();
  rt::tween::to(one, how.riseSeconds,
                {.y = fromY - how.height, .onComplete = rt::Action(*this, [this, weak, fromY] {
                                            auto target = weak.lock();
                                            if (!target) return;
                                            rt::tween::to(
                                                *target, fallSeconds,
                                                {.y = fromY, .onComplete = rt::Action(*this, [this, weak] {
                                                               if (auto again = weak.lock())
                                                                 bob(*again, again->y());
                                                             })});
                                          })});
}

void photoScreen::onToggleTap(rt::Event& event) {
  auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
  if (!button) return;
  FxSound::PlaySound("buttonSound", 1);
  rt::Clip& one = pers(button->name()[4] - '0');  // "pers2Btn" toggles pers2
  one.setVisible(!one.visible());
  button->setAlpha(one.visible() ? 1 : hiddenToggleAlpha);
}

void photoScreen::onBgTap() {
  auto& bg = piece("myBg");
  bg.gotoAndStop(bg.currentFrame() == bg.totalFrames() ? 1 : bg.currentFrame() + 1);
}

void photoScreen::backClicked() {
  if (leaving_ || quitDialog_) return;
  Repository::GAME_STATE = "quitScreen";
  IgniterStatics::hideBanner();
  quitDialog_ = rt::Runtime::current().library().create(quitDialogSymbol);
  raise(*quitDialog_);
  quitDialog_->addEventListener(rt::events::tap, rt::Listener(this, &photoScreen::onQuitTap));
}

void photoScreen::raise(rt::DisplayObject& panel) {
  addChild(panel);
  addChild(piece("transitionAnim"));
}

void photoScreen::onQuitTap(rt::Event& event) {
  if (tappedButton(event, "yesBtn")) {
    leaving_ = true;
    backButton().removeEventListener(rt::events::tap, rt::Listener(this, &photoScreen::backClicked));
    closeQuitDialog();
    piece("transitionAnim").gotoAndPlay("fadeIn");
    // The state stays "quitScreen" until the studio has gone, so the back key waits.
    leaveTimeout_ = rt::setTimeout(*this, leaveMs, [this] { leave(); });
  } else if (tappedButton(event, "noBtn")) {
    if (!piece("tutorialScreen").visible() && Repository::showBanner) IgniterStatics::showBanner();
    Repository::GAME_STATE = "photoScreen";
    closeQuitDialog();
  }
}

void photoScreen::closeQuitDialog() {
  if (!quitDialog_) return;
  quitDialog_->removeEventListener(rt::events::tap, rt::Listener(this, &photoScreen::onQuitTap));
  removeChild(*quitDialog_);
  quitDialog_.reset();
}

void photoScreen::leave() {
  leaveTimeout_ = 0;
  cleanUp();
  gotoVillage();
  onComplete();
}

void photoScreen::cleanUp() {
  if (clearPanelUp_) Repository::showBanner = true;  // as either answer of the panel would
  endDrag(false);
  listen(false);
  removeAllStickers();
  rt::tween::killAll();
  removeChildren();
}

}  // namespace brisella
