#include "game/com/screens/village_screen.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/clips/symbol13_2214.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/pers/create_pers.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/dialog_backdrop.hpp"
#include "game/com/utils/subscribe.hpp"
#include "game/com/utils/tapped_button.hpp"
#include "game/com/utils/trailer.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr std::string_view houseSound = "casutaMp3";
constexpr std::string_view startLabel = "start";  // where the walker rests at the start of a run

// A walk house's button, also the label of its stop frame on the path.
std::string buttonOf(std::string_view house) {
  return std::string(house) + "Btn";
}

using Creator = rt::Action villageScreen::Callbacks::*;

// Houses that lead away at once, behind the cover.
struct DirectHouse {
  std::string_view button;
  Creator creator;
};
constexpr std::array<DirectHouse, 5> directHouses{{
    {"spaBtn", &villageScreen::Callbacks::addSpaScreen},
    {"jacuzziBtn", &villageScreen::Callbacks::addJacuzziScreen},
    {"cleanupBtn", &villageScreen::Callbacks::addCleanupScreen},
    {"manicureBtn", &villageScreen::Callbacks::addManicureAnimScreen},
    {"decorationBtn", &villageScreen::Callbacks::addDecorationScreen},
}};

// Houses the character walks to before the village leaves for their screen. The mini-game house is
// walked to as well, but opens the chooser instead.
constexpr std::array<std::string_view, 4> walkHouses{"playerSelect", "makeup", "dressup", "photo"};
constexpr std::string_view miniGameHouse = "miniGame";

// The screen each walk house leads to on arrival; the make-up studio is the dress-up screen in its
// other mode.
Creator arrivalCreator(std::string_view house) {
  if (house == "dressup" || house == "makeup") return &villageScreen::Callbacks::addDressupScreen;
  if (house == "photo") return &villageScreen::Callbacks::addPhotoScreen;
  if (house == "playerSelect") return &villageScreen::Callbacks::addPlayerSelectScreen;
  return nullptr;
}

void collectGarbage() {
  constexpr int requests = 2;  // the second pass frees what the first one let go
  for (int i = 0; i < requests; ++i) rt::Runtime::current().collectGarbage();
}

}  // namespace

std::shared_ptr<villageScreen> villageScreen::create(Callbacks callbacks) {
  auto screen = rt::Runtime::current().library().create<villageScreen>(symbol);
  screen->callbacks_ = std::move(callbacks);
  Repository::GAME_STATE = "villageScreen";
  return screen;
}

villageScreen::villageScreen() {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &villageScreen::onJoinStage));
  addEventListener(rt::events::removedFromStage, rt::Listener(this, &villageScreen::onLeaveStage));
}

int villageScreen::getFrameByLabel(const rt::Clip& clip, std::string_view label) {
  return clip.frameOf(label);
}

// Arrival: the reveal, the walker where she rested and the three characters dressed; the panorama
// takes input once the reveal is over.
void villageScreen::onJoinStage() {
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &villageScreen::onJoinStage));
  transitionAnim().gotoAndPlay("fadeOut");
  myPath().gotoAndStop(Repository::myHouse);
  container().addEventListener(Symbol13_2214::startGame,
                               rt::Listener(this, &villageScreen::startGameFunction));
  showCharacters();
  Repository::isSelected = false;
  placePanorama();
}

// On the first visit of a run the panorama sweeps across once before the village takes input; later
// visits start where the player left it.
void villageScreen::placePanorama() {
  double startDelay = transitionAnim().totalFrames() * msPerCoverFrame;
  if (Repository::showTutorial) {
    Repository::showTutorial = false;
    container().setX(tutorialFromX);
    rt::setTimeout(*this, startDelay, [this] {
      if (leaving_) return;
      rt::tween::to(container(), tutorialSeconds,
                    {.x = finalPosition, .onComplete = rt::Action(this, &villageScreen::turnInputOn)});
    });
  } else {
    container().setX(Repository::myPosX);
    myPath().gotoAndStop(Repository::myHouse);
    rt::setTimeout(*this, startDelay, [this] { turnInputOn(); });
  }
}

void villageScreen::onLeaveStage() {
  if (auto stage = releaseStage_.lock())
    stage->removeEventListener(rt::events::release, rt::Listener(this, &villageScreen::onRelease));
  releaseStage_.reset();
  following_ = false;
  if (myPannel_) Repository::panelIsOpen = false;  // the village leaves with the chooser on it
}

// The walker shows the current character; the two standing holders the two others, in ascending order.
// None of them shows painted make-up here.
void villageScreen::showCharacters() {
  auto dress = [](rt::Clip& holder, int character) {
    holder.gotoAndStop(character);
    auto& pers = holder.require<rt::Clip>("pers").require<rt::Clip>("pers" + std::to_string(character));
    createPers(pers, character, {.keepEyes = true, .replayPainted = false});
  };
  int current = Repository::persSelected;
  dress(myPers(), current);
  std::array<rt::Clip*, 2> standing{&container().require<rt::Clip>("pers2"),
                                    &container().require<rt::Clip>("pers3")};
  auto next = standing.begin();
  for (int character = 1; character <= 3 && next != standing.end(); ++character) {
    if (character != current) dress(**next++, character);
  }
}

void villageScreen::turnInputOn() {
  if (leaving_) return;
  container().addEventListener(rt::events::press, rt::Listener(this, &villageScreen::onPanoramaPress));
  // Any release ends a drag, wherever the finger is by then: over a button, or off the panorama.
  if (rt::Stage* stage = this->stage()) {
    stage->addEventListener(rt::events::release, rt::Listener(this, &villageScreen::onRelease));
    releaseStage_ = stage->selfAs<rt::Stage>();
  }
  tapsOn();
  auto moreGames = [](rt::Event&) { IgniterStatics::showMoreGamesFunction(); };
  require<rt::Clip>("moreGamesBtn").addEventListener(rt::events::tap, rt::Listener(*this, moreGames));
}

// Scrolling. The panorama follows the finger by one short tween a tick toward where the finger would
// have it, so it trails a little behind and never runs past either end.

double villageScreen::pointerX(rt::Point stagePoint) const {
  return globalToLocal(stagePoint).x;
}

void villageScreen::onPanoramaPress(rt::Event& event) {
  auto* press = event.as<rt::PointerEvent>();
  if (!press) return;
  rt::tween::killTweensOf(container());
  myX = pointerX(press->stagePoint);
  prevX = container().x() - myX;
  destroyVillage();
  following_ = true;
  addEventListener(rt::events::enterFrame, rt::Listener(this, &villageScreen::follow));
}

void villageScreen::follow() {
  rt::Stage* stage = this->stage();
  if (!following_ || !stage) return;
  double target = pointerX(stage->pointer()) + prevX;
  if (target > panoramaLeftmost && target < panoramaRightmost)
    rt::tween::to(container(), followSeconds, {.x = target});
}

void villageScreen::onRelease() {
  if (!following_) return;
  following_ = false;
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &villageScreen::follow));
  rt::tween::killTweensOf(container());  // it stays where it is
  Repository::myPosX = container().x();
  if (!Repository::isSelected) tapsOn();
  // A moment later, so that what the release opens (a panel, the shop) shows first.
  rt::setTimeout(*this, collectAfterReleaseMs, [] { collectGarbage(); });
}

// Taps on the houses. A tap counts only when the finger has not moved more than the tolerance along x
// since its press on the panorama: otherwise it was a scroll.

void villageScreen::tapsOn() {
  if (!leaving_) addEventListener(rt::events::tap, rt::Listener(this, &villageScreen::onTap));
}

void villageScreen::destroyVillage() {
  removeEventListener(rt::events::tap, rt::Listener(this, &villageScreen::onTap));
}

void villageScreen::onTap(rt::Event& event) {
  auto* tap = event.as<rt::PointerEvent>();
  if (!tap || std::abs(pointerX(tap->stagePoint) - myX) > tapTolerance) return;
  std::string label = myPath().currentFrameLabel();
  for (std::string_view house : walkHouses) {
    if (!tappedButton(event, buttonOf(house))) continue;
    bool restsThere = label == house || (house == "playerSelect" && label == startLabel);
    return walkHouseTapped(house, restsThere);
  }
  if (tappedButton(event, buttonOf(miniGameHouse))) return miniGameHouseTapped();
  for (const DirectHouse& house : directHouses) {
    if (tappedButton(event, house.button)) return directHouseTapped(callbacks_.*house.creator);
  }
  if (tappedButton(event, "shopBtn")) {
    playHouseSound();
    dispatch(IgniterStatics::addShopScreenEvent);
  }
}

void villageScreen::walkHouseTapped(std::string_view house, bool restsThere) {
  Repository::SCREEN_TYPE = std::string(house);
  if (restsThere) {
    startAtOnce(house);
  } else {
    showPath();
  }
  destroyVillage();
  playHouseSound();
}

// The mini-game house opens the chooser again where the walker stopped at it in this visit, opens it
// at once where she rests there from an earlier visit, and is walked to from anywhere else.
void villageScreen::miniGameHouseTapped() {
  Repository::SCREEN_TYPE = std::string(miniGameHouse);
  std::string label = myPath().currentFrameLabel();
  if (label == buttonOf(miniGameHouse)) return openPannel();
  if (label == miniGameHouse) {
    startAtOnce(miniGameHouse);
    destroyVillage();
  } else {
    showPath();
  }
  playHouseSound();
}

void villageScreen::directHouseTapped(const rt::Action& creator) {
  leaving_ = true;
  destroyVillage();
  playHouseSound();
  transitionAnim().gotoAndPlay("fadeIn");
  rt::setTimeout(*this, directLeaveMs, [this, creator] { leave(creator); });
}

// The walker already stands at the house: the arrival follows without a walk.
void villageScreen::startAtOnce(std::string_view house) {
  container().dispatch(Symbol13_2214::startGame);
  Repository::myHouse = std::string(house);
}

void villageScreen::playHouseSound() {
  FxSound::PlaySound(std::string(houseSound), 1);
}

// The walk: the path clip's frame runs to the house's stop frame, whose script announces the arrival.
// Walking back the way she came, she turns round; a trail of sparkles follows her feet.
void villageScreen::showPath() {
  Repository::isSelected = true;
  std::string target = buttonOf(Repository::SCREEN_TYPE);
  constexpr int turnMargin = 2;  // the frames just after a stop frame belong to that house still
  if (Repository::lastFrame > getFrameByLabel(myPath(), target) + turnMargin) {
    auto& pers = myPers().require<rt::Clip>("pers");
    pers.setScaleX(-pers.scaleX());
  }
  rt::tween::to(myPath(), walkSeconds, {.frameLabel = target});
  removeTrail();  // the stopped trail of an earlier walk in this visit
  myTrail_ = rt::make<Trailer>(myPers().self());
  // Below the path clip and the drawing just under it, so the sparkles rise behind her.
  container().addChildAt(myTrail_, std::max(0, container().getChildIndex(myPath()) - 1));
  myTrail_->init();
}

void villageScreen::startGameFunction() {
  if (myTrail_) myTrail_->stop();
  if (Repository::SCREEN_TYPE == miniGameHouse) return openPannel();
  if (Creator creator = arrivalCreator(Repository::SCREEN_TYPE)) leaveAfterArrival(callbacks_.*creator);
}

void villageScreen::leaveAfterArrival(const rt::Action& creator) {
  leaving_ = true;
  // As during a walk, the back key waits: a quit dialog opened before the cover would stay over the
  // leaving village and race it.
  Repository::isSelected = true;
  rt::setTimeout(*this, coverAfterArrivalMs, [this] { startTranz(); });
  rt::setTimeout(*this, leaveAfterArrivalMs, [this, creator] { leave(creator); });
}

void villageScreen::startTranz() {
  destroyVillage();
  transitionAnim().gotoAndPlay("fadeIn");
  rt::setTimeout(*this, trailAfterCoverMs, [this] {
    removeTrail();
    collectGarbage();
  });
}

void villageScreen::removeTrail() {
  if (!myTrail_) return;
  myTrail_->removeFromParent();
  myTrail_.reset();
}

// The village's last step: everything of its own goes, then the next screen comes and the shell
// removes the village.
void villageScreen::leave(const rt::Action& creator) {
  removeTrail();
  rt::tween::killTweensOf(container());
  rt::tween::killTweensOf(myPath());
  if (myPannel_) Repository::panelIsOpen = false;
  removeChildren();
  creator();
  callbacks_.destroyParent();
  Repository::isSelected = false;
}

// The mini-game chooser: above the panorama and the menu, below the flare and the cover.

void villageScreen::openPannel() {
  if (myPannel_) return;
  Repository::isSelected = false;
  IgniterStatics::hideBanner();
  myPannel_ = createDialog(pannelSymbol);
  addChildAt(myPannel_, std::max(0, getChildIndex(transitionAnim()) - 1));
  Repository::panelIsOpen = true;
  connectPannel(true);
}

void villageScreen::closeMiniPannel() {
  if (!myPannel_) return;
  IgniterStatics::showBanner();
  connectPannel(false);
  removeChild(*myPannel_);
  myPannel_.reset();
  Repository::panelIsOpen = false;
}

void villageScreen::addMiniGame(rt::Event& event) {
  auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
  if (!button) return;
  connectPannel(false);  // the panel stays under the cover, but answers nothing more
  Creator creator =
      button->name() == "memoryGameBtn" ? &Callbacks::addMemoryGame : &Callbacks::addCatcherGame;
  leaveAfterArrival(callbacks_.*creator);
}

void villageScreen::connectPannel(bool on) {
  for (auto game : {"memoryGameBtn", "zumboGameBtn"})
    subscribe(myPannel_->require<rt::Clip>(game), rt::events::tap,
              rt::Listener(this, &villageScreen::addMiniGame), on);
  subscribe(myPannel_->require<rt::Clip>("closeBtn"), rt::events::tap,
            rt::Listener(this, &villageScreen::closeMiniPannel), on);
}

}  // namespace brisella
