#include "game/com/screens/player_select_screen.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/com/data/repository.hpp"
#include "game/com/pers/create_pers.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/pers_cookie.hpp"
#include "game/com/utils/tapped_button.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/document_statics.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/sound.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr std::array<std::string_view, playerSelectScreen::characters> names = {"Devov", "Ravev", "Revariro"};
constexpr std::array<std::string_view, playerSelectScreen::characters> buttons = {"pers1Btn", "pers2Btn",
                                                                                  "pers3Btn"};

// The side places: character 1 takes the one of the character who replaces her in the middle.
constexpr rt::Point leftPlace{157, 750};
constexpr rt::Point rightPlace{675, 750};
// A fairy brought forward stands in front, twice her size, above the name panel.
constexpr rt::Point focusPlace{436, 1096};
constexpr double focusScale = 2;
constexpr double tweenSeconds = 0.5;

constexpr std::string_view voicePrefix = "genericsound";

// Characters count from 1; the tables from 0.
std::size_t slot(int pers) {
  return static_cast<std::size_t>(pers - 1);
}

rt::Clip& transition(const rt::Container& screen) {
  return screen.require<rt::Clip>("transitionAnim");
}

}  // namespace

std::shared_ptr<playerSelectScreen> playerSelectScreen::create(rt::Action addNextScreen,
                                                               rt::Action destroyParent) {
  auto screen = rt::Runtime::current().library().create<playerSelectScreen>(symbol);
  screen->addNextScreen = std::move(addNextScreen);
  screen->destroyParent = std::move(destroyParent);
  return screen;
}

playerSelectScreen::playerSelectScreen() : myPers(Repository::persSelected) {
  Repository::GAME_STATE = "playerSelectScreen";
  addEventListener(rt::events::addedToStage, rt::Listener(this, &playerSelectScreen::onJoinStage));
}

rt::Clip& playerSelectScreen::button(int pers) const {
  return require<rt::Clip>(buttons.at(slot(pers)));
}

// The name panel, with the name, select and close.
rt::Clip& playerSelectScreen::panel() const {
  return require<rt::Clip>("panouPers");
}

void playerSelectScreen::onJoinStage(rt::Event& /*event*/) {
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &playerSelectScreen::onJoinStage));
  transition(*this).gotoAndPlay("fadeOut");
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackScreen(Repository::GAME_ID + "/character-select");
  // A tap anywhere on a fairy, wings and dress included, is a tap on her button.
  for (int pers = 1; pers <= characters; ++pers) button(pers).setMouseChildren(false);
  dressCharacters();
  arrange();
  recordRest();
  addEventListener(rt::events::tap, rt::Listener(this, &playerSelectScreen::onTap));
}

// The saved outfits, with the eyes as the art shows them; painted make-up belongs to the studio alone.
void playerSelectScreen::dressCharacters() {
  for (int pers = 1; pers <= characters; ++pers)
    createPers(button(pers).require<rt::Clip>("pers"), pers, {.keepEyes = true, .replayPainted = false});
}

// The current character stands on the middle place, the one the art gives character 1, and can't be
// tapped there; character 1 takes the side place of the one she gives way to.
void playerSelectScreen::arrange() {
  panel().setVisible(false);
  rt::Clip& first = button(1);
  if (myPers == 1) {
    first.setMouseEnabled(false);
    return;
  }
  rt::Clip& current = button(myPers);
  setChildIndex(current, getChildIndex(first));
  current.setPosition(first.x(), first.y());
  current.setScale(1);
  current.setMouseEnabled(false);
  rt::Point side = myPers == 2 ? leftPlace : rightPlace;
  first.setPosition(side.x, side.y);
}

void playerSelectScreen::recordRest() {
  for (int pers = 1; pers <= characters; ++pers) {
    const rt::Clip& b = button(pers);
    rest_.at(slot(pers)) = {b.x(), b.y(), b.scaleX(), b.scaleY()};
  }
}

void playerSelectScreen::onTap(rt::Event& event) {
  for (int pers = 1; pers <= characters; ++pers) {
    if (tappedButton(event, buttons.at(slot(pers)))) {
      playVoice();
      bringForward(pers);
      myPers = pers;
      namePers = std::string(names.at(slot(pers)));
      return;
    }
  }
  if (tappedButton(event, "selectBtn")) {
    select();
  } else if (tappedButton(event, "closeBtn")) {
    closePanel();
  } else if (tappedButton(event, "backBtn")) {
    startLeaving();
  } else if (tappedButton(event, "moreGamesBtn")) {
    IgniterStatics::showMoreGamesFunction();
  }
}

// The voice lines go round as far as the library has them, from the first on every visit.
void playerSelectScreen::playVoice() {
  std::string line = std::string(voicePrefix) + std::to_string(nextVoice);
  if (!rt::Sound::exists(line)) {
    nextVoice = 1;
    line = std::string(voicePrefix) + "1";
  }
  FxSound::PlaySound(line, 1);
  ++nextVoice;
}

void playerSelectScreen::bringForward(int pers) {
  rt::Clip& panou = panel();
  panou.setVisible(true);
  panou.require<rt::Clip>("namePers").gotoAndStop(pers);
  // In front of the others as they fade, so none shows through her.
  toFront(button(pers));
  rt::tween::to(button(pers), tweenSeconds, {.x = focusPlace.x, .y = focusPlace.y, .scale = focusScale});
  for (int other = 1; other <= characters; ++other) {
    if (other != pers) rt::tween::to(button(other), tweenSeconds, {.alpha = 0});
  }
  enableButtons(false);
}

void playerSelectScreen::closePanel() {
  for (int pers = 1; pers <= characters; ++pers) rt::tween::to(button(pers), tweenSeconds, {.alpha = 1});
  enableButtons(true);
  panel().setVisible(false);
  const Rest& at = rest_.at(slot(myPers));
  // Back on her place, she gives the front to the one in the middle again, unless another fairy has
  // come forward meanwhile.
  rt::Action backInLine(*this, [this] {
    if (!left_ && !panel().visible()) toFront(button(Repository::persSelected));
  });
  rt::tween::to(button(myPers), tweenSeconds,
                {.x = at.x, .y = at.y, .scaleX = at.scaleX, .scaleY = at.scaleY, .onComplete = backInLine});
}

// The fairies lie next to each other among the screen's children; this one goes on top of them.
void playerSelectScreen::toFront(rt::Clip& fairy) {
  int top = 0;
  for (int pers = 1; pers <= characters; ++pers) top = std::max(top, getChildIndex(button(pers)));
  setChildIndex(fairy, top);
}

void playerSelectScreen::enableButtons(bool on) {
  for (int pers = 1; pers <= characters; ++pers) button(pers).setMouseEnabled(on);
}

void playerSelectScreen::select() {
  Repository::persSelected = myPers;
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackAction("Character Selected: ", namePers);
  startLeaving();
}

void playerSelectScreen::startLeaving() {
  transition(*this).gotoAndPlay("fadeIn");
  leaveDelays_.push_back(rt::setTimeout(*this, leaveMs, [this] { destroyPlayerSelectScreen(); }));
}

void playerSelectScreen::destroyPlayerSelectScreen() {
  if (left_) return;
  left_ = true;
  for (rt::TimeoutId delay : leaveDelays_) rt::clearTimeout(delay);
  leaveDelays_.clear();
  removeChildren();
  removeEventListener(rt::events::tap, rt::Listener(this, &playerSelectScreen::onTap));
  addNextScreen();
  destroyParent();
  // Written on every leave, changed or not, so the next run starts with the character shown last.
  if (auto& saved = DocumentStatics::myPersElements) {
    saved->myCurrentPers = Repository::persSelected;
    saved->saveData("myCurrentPers", "", Repository::persSelected);
  }
}

}  // namespace brisella
