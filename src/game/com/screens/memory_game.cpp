/*
 * Runs the card game from its arrival on the stage to its exit. onJoinStage builds the screen
 * clip, wires the buttons and deals the first level; after that onCardTap keeps the open cards as
 * indices into cards_ and hands each two to match or mismatch. A matched card is locked at once
 * and shrinks, and the end of its shrinking leads through levelEndTest to levelEnd, which shows a
 * panel or asks for the award. The ways out meet in yesClicked, where leaving_ lets the exit start
 * once. After leave the screen pointer is null, so onMatchedShrunk and showFinalPanel, which may
 * be called late, test it first.
 */
#include "game/com/screens/memory_game.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/com/data/repository.hpp"
#include "game/com/particle_effect/star_burst.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/dialog_backdrop.hpp"
#include "game/com/utils/item_award.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/text.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

// Read at level_ - 1. Each count must be even, because startLevel deals half of it as pairs, and
// must not exceed columns times rows of that level's grid, or layOut asks for a place outside it.
constexpr std::array<int, Repository::maxLevels> cardsOfLevel = {6, 12, 16};
constexpr const char* burstSymbol = "StarOn";

int randomBelow(int n) {
  return static_cast<int>(std::floor(rt::Runtime::current().random() * n));
}

}  // namespace

std::shared_ptr<memoryGame> memoryGame::create(rt::Action onComplete, rt::Action deconstructGameFunction) {
  auto game = rt::make<memoryGame>();
  game->onComplete = std::move(onComplete);
  game->deconstructGameFunction = std::move(deconstructGameFunction);
  return game;
}

// Builds nothing yet: the screen is made in onJoinStage, so piece() and whatever uses it must wait
// until the game is on the stage.
memoryGame::memoryGame() {
  setName("memoryGame");
  addEventListener(rt::events::addedToStage, rt::Listener(this, &memoryGame::onJoinStage));
}

memoryGame::~memoryGame() = default;

// Valid only between onJoinStage and leave, since it dereferences myMemoryScreen without a test.
rt::Clip& memoryGame::piece(std::string_view name) const {
  return myMemoryScreen->require<rt::Clip>(name);
}

rt::Clip& memoryGame::backButton() const {
  return piece("menuBtn").require<rt::Clip>("backBtn");
}

// Arrival.

void memoryGame::onJoinStage() {
  // Dropped first, so that adding the game to the display again does not build a second screen.
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &memoryGame::onJoinStage));
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackScreen(Repository::GAME_ID + "/mini-game_memory");
  // This reaches tweens of other screens too, so it has to come before the game starts any of its
  // own.
  rt::tween::killAll();
  Repository::GAME_STATE = "memoryGame";
  Repository::SHOP_STATE = false;
  // A game left from its final panel took the banner away; this one starts with the banner allowed.
  Repository::showBanner = true;
  myMemoryScreen = rt::Runtime::current().library().create(screenSymbol);
  addChild(myMemoryScreen);
  piece("transitionAnim").gotoAndPlay("fadeOut");
  piece("myConfirmScreen").setVisible(false);
  piece("myWinPanel").setVisible(false);
  for (const char* dialog : {"myConfirmScreen", "myWinPanel", "tutorial"}) takeEveryTap(piece(dialog));
  showTutorial();
  piece("moreGamesBtn").addEventListener(rt::events::tap, rt::Listener(this, &memoryGame::onMoreGames));
  backButton().addEventListener(rt::events::tap, rt::Listener(this, &memoryGame::backClicked));
  auto& confirm = piece("myConfirmScreen");
  confirm.require<rt::Clip>("yesBtn").addEventListener(rt::events::tap,
                                                       rt::Listener(this, &memoryGame::onConfirmYes));
  confirm.require<rt::Clip>("noBtn").addEventListener(rt::events::tap,
                                                      rt::Listener(this, &memoryGame::onConfirmNo));
  piece("myWinPanel")
      .require<rt::Clip>("startBtn")
      .addEventListener(rt::events::tap, rt::Listener(this, &memoryGame::onPanelStart));
  // Comes last because dealing needs the finished screen: it sets the bar and the counter and
  // finds the cards' depth from the menu.
  startLevel();
}

// The tutorial shows once a run; the cards are dealt beneath it.
void memoryGame::showTutorial() {
  auto& tutorial = piece("tutorial");
  if (!Repository::showMemoTutorial) {
    tutorial.setVisible(false);
    IgniterStatics::showBanner();
    return;
  }
  // Used up when the tutorial is shown, not when it is closed, so leaving early does not bring it
  // back. The banner waits for onTutorialStart.
  Repository::showMemoTutorial = false;
  tutorial.setVisible(true);
  tutorial.require<rt::Clip>("startBtn")
      .addEventListener(rt::events::tap, rt::Listener(this, &memoryGame::onTutorialStart));
}

void memoryGame::onTutorialStart() {
  IgniterStatics::showBanner();
  piece("tutorial").setVisible(false);
}

void memoryGame::onMoreGames() {
  IgniterStatics::showMoreGamesFunction();
}

// The back action and leaving.

void memoryGame::backClicked() {
  // The device back key arrives here without the button, so taking the button's listener away in
  // yesClicked would not be enough.
  if (leaving_) return;
  // Only the banner itself is hidden; Repository::showBanner keeps its value, which onConfirmNo
  // reads to decide whether to bring the banner back.
  IgniterStatics::hideBanner();
  piece("myConfirmScreen").setVisible(true);
}

void memoryGame::onConfirmYes() {
  yesClicked();
}

void memoryGame::onConfirmNo() {
  piece("myConfirmScreen").setVisible(false);
  // Over a level panel, the final panel or the tutorial the banner stays away.
  if (Repository::showBanner && !piece("tutorial").visible()) IgniterStatics::showBanner();
}

void memoryGame::yesClicked() {
  // The confirmation, the final panel and the prize can all lead here; a second call must not
  // restart the curtain or set another leave timer.
  if (leaving_ || !myMemoryScreen) return;
  leaving_ = true;
  backButton().removeEventListener(rt::events::tap, rt::Listener(this, &memoryGame::backClicked));
  piece("transitionAnim").gotoAndPlay("fadeIn");
  leaveTimer_ = rt::setTimeout(*this, leaveMs, [this] { leave(); });
}

void memoryGame::leave() {
  leaveTimer_ = 0;
  // A levelEnd still waiting would look for its pieces in the screen that is removed next.
  rt::clearTimeout(levelEndTimer_);
  if (myMemoryScreen) removeChild(*myMemoryScreen);
  myMemoryScreen.reset();
  award_.reset();  // a reply still on its way finds nobody
  Repository::popupOpen = false;
  // The shell removes this game in the second call: keep it alive until both have run.
  auto keep = self();
  onComplete();
  deconstructGameFunction();
}

void memoryGame::playGoodSound() {
  FxSound::PlaySound("okMp3", 1);
}

// A level.

std::vector<int> memoryGame::deal(int pairs) {
  // Draws distinct designs from 1 to shapesLevels by drawing again on a repeat. The loop ends only
  // if pairs is no larger than shapesLevels; the 16-card level needs 8.
  std::vector<int> designs;
  while (static_cast<int>(designs.size()) < pairs) {
    int design = 1 + randomBelow(Repository::shapesLevels);
    if (std::find(designs.begin(), designs.end(), design) == designs.end()) designs.push_back(design);
  }
  std::vector<int> doubled = designs;
  doubled.insert(doubled.end(), designs.begin(), designs.end());
  // Each card in turn goes to a random empty place of the dealing order.
  std::vector<int> order(doubled.size(), 0);
  // Zero marks an empty place, which works because designs start at 1. There are as many places as
  // cards, so each card still finds a free one: three pairs such as 4, 1, 7 fill six places.
  for (int design : doubled) {
    std::size_t slot = 0;
    do {
      slot = static_cast<std::size_t>(randomBelow(static_cast<int>(order.size())));
    } while (order[slot] != 0);
    order[slot] = design;
  }
  return order;
}

std::pair<int, int> memoryGame::gridPlace(int index, int columns, int rows) {
  // On a grid of 4 columns and 3 rows, card 0 goes to column 3, row 2, the bottom right. Card 4
  // has 4 / 3 = 1 and 4 % 3 = 1, so it goes to column 2, row 1.
  return {columns - 1 - index / rows, rows - 1 - index % rows};
}

void memoryGame::startLevel() {
  // level_ counts from 1 and at() throws beyond the table; onPanelStart leaves the game instead of
  // coming here once the last level is won.
  cardNumber_ = cardsOfLevel.at(static_cast<std::size_t>(level_ - 1));
  auto& bar = piece("loadingBar");
  bar.require<rt::Clip>("mask").setX(maskStartX);
  pairsFound_ = 0;
  // The entries are indices into cards_, so they must not outlive the cards that clearCards drops.
  open_.clear();
  showCount();
  clearCards();
  layOut(deal(cardNumber_ / 2));
}

void memoryGame::clearCards() {
  for (auto& card : cards_) {
    // Stops a flip or shrink still under way, so that a card of the old level cannot report to
    // onMatchedShrunk during the new one.
    rt::tween::killTweensOf(*card.clip);
    card.clip->removeFromParent();
  }
  cards_.clear();
}

void memoryGame::layOut(const std::vector<int>& designs) {
  const std::string n = std::to_string(level_);
  const auto& xs = Repository::memoryGrid("memoryPozX" + n);
  const auto& ys = Repository::memoryGrid("memoryPozY" + n);
  int columns = static_cast<int>(xs.size()), rows = static_cast<int>(ys.size());
  cards_.reserve(designs.size());
  for (std::size_t i = 0; i < designs.size(); ++i) {
    auto clip = rt::Runtime::current().library().create(cardStem + std::to_string(designs[i]));
    // Names count from 1 while cards_ and open_ count from 0: the clip "card1" is cards_[0].
    clip->setName("card" + std::to_string(i + 1));
    clip->gotoAndStop(faceDown);
    auto [column, row] = gridPlace(static_cast<int>(i), columns, rows);
    clip->setPosition(xs.at(static_cast<std::size_t>(column)), ys.at(static_cast<std::size_t>(row)));
    // Every card goes directly beneath whatever lies directly beneath the menu.
    myMemoryScreen->addChildAt(clip, std::max(0, myMemoryScreen->getChildIndex(piece("menuBtn")) - 1));
    clip->addEventListener(rt::events::tap, rt::Listener(this, &memoryGame::onCardTap));
    cards_.push_back({clip, designs[i], false});
  }
}

void memoryGame::showCount() {
  myMemoryScreen->require<rt::TextField>("elemNumber")
      .setText(std::to_string(pairsFound_) + "/" + std::to_string(cardNumber_ / 2));
}

std::optional<std::size_t> memoryGame::cardOf(const rt::EventDispatcher* target) const {
  for (std::size_t i = 0; i < cards_.size(); ++i)
    if (cards_[i].clip.get() == target) return i;
  return std::nullopt;
}

void memoryGame::onCardTap(rt::Event& event) {
  auto index = cardOf(event.currentTarget());
  // A matched card stays in cards_ while it shrinks, so the lock, not its absence, is what turns a
  // tap away.
  if (!index || cards_[*index].locked) return;
  Card& card = cards_[*index];
  FxSound::PlaySound("flipCardMp3", 1);
  // The frame is the only record of which side is up; turn sets it at once, so a quick second tap
  // already sees the new side.
  if (card.clip->currentFrame() == faceDown) {
    open_.push_back(*index);
    turn(card, faceUp);
  } else {
    // Only a lone open card can be face up and unmatched: it turns back.
    std::erase(open_, *index);
    turn(card, faceDown);
  }
  // open_ does not grow past two: match empties it at once, and mismatch switches the cards' input
  // off until its timer has emptied it.
  if (open_.size() < 2) return;
  if (cards_[open_[0]].design == cards_[open_[1]].design) {
    match();
  } else {
    mismatch();
  }
}

void memoryGame::turn(Card& card, int frame) {
  card.clip->gotoAndStop(frame);
  // The picture changes at once and only the width is animated, from nothing to full, which looks
  // like the second half of a flip.
  card.clip->setScaleX(0);
  rt::tween::to(*card.clip, flipSeconds, {.scaleX = 1});
}

void memoryGame::match() {
  // The loop below runs once for each of the two cards; this flag lets the first raise pairsFound_
  // and keeps the second from counting the same pair again.
  counted_ = false;
  for (std::size_t index : open_) {
    Card& card = cards_[index];
    playGoodSound();
    card.clip->setMouseEnabled(false);
    card.locked = true;
    // The tween's callback holds the clip weakly, so it does not keep a removed card alive and
    // does nothing if the card has gone.
    std::weak_ptr<rt::Clip> weak = card.clip;
    rt::tween::to(*card.clip, shrinkSeconds,
                  {.scale = 0,
                   .ease = rt::ease::cubicOut,
                   .delay = matchPauseSeconds,
                   .onComplete = rt::Action(*this, [this, weak] {
                     if (auto clip = weak.lock()) onMatchedShrunk(clip);
                   })});
    if (counted_) continue;
    counted_ = true;
    ++pairsFound_;
    // Towards the step of this pair, wherever the bar's last step has got to.
    auto& mask = piece("loadingBar").require<rt::Clip>("mask");
    // With a mask 936 wide and 3 pairs, the steps end at -624, -312 and 0. The target is worked
    // out from maskStartX, so a step cut short leaves no error in the next.
    rt::tween::to(mask, barSeconds, {.x = maskStartX + mask.width() * pairsFound_ / (cardNumber_ / 2.0)});
    showCount();
  }
  open_.clear();
}

void memoryGame::mismatch() {
  // Keeps a third card from being opened while the two wrong ones are still showing.
  for (auto& card : cards_) card.clip->setMouseEnabled(false);
  rt::setTimeout(*this, mismatchMs, [this] {
    open_.clear();
    for (auto& card : cards_) {
      // Matched cards keep their input off; of the others only the two open ones need turning, but
      // all get their input back.
      if (card.locked) continue;
      if (card.clip->currentFrame() != faceDown) turn(card, faceDown);
      card.clip->setMouseEnabled(true);
    }
  });
}

void memoryGame::onMatchedShrunk(const std::shared_ptr<rt::Clip>& clip) {
  // The player may have left while the card was shrinking.
  if (!myMemoryScreen) return;
  clip->setVisible(false);  // gone: at scale 0 it would still be found under the finger
  auto burst = rt::Runtime::current().library().create<StarOn>(burstSymbol);
  burst->setMouseEnabled(false);
  addChild(burst);
  // The burst is a child of the game but takes the card's position within the screen, which fits
  // only while the screen lies unmoved and unscaled in the game.
  burst->StartEmit(static_cast<int>(clip->x()), static_cast<int>(clip->y()));
  burst->StopEmit();
  levelEndTest();
}

void memoryGame::levelEndTest() {
  // Cards are locked before they shrink, so an earlier pair may already find all of them locked.
  // Each finished card restarts the wait, and the level ends levelEndMs after the last one.
  rt::clearTimeout(levelEndTimer_);
  levelEndTimer_ = 0;
  bool allLocked = std::all_of(cards_.begin(), cards_.end(), [](const Card& c) { return c.locked; });
  if (allLocked) levelEndTimer_ = rt::setTimeout(*this, levelEndMs, [this] { levelEnd(); });
}

void memoryGame::levelEnd() {
  levelEndTimer_ = 0;
  // The level's own motion stops; a menu opening at this moment goes on opening.
  for (auto& card : cards_) rt::tween::killTweensOf(*card.clip);
  rt::tween::killTweensOf(piece("loadingBar").require<rt::Clip>("mask"));
  ++level_;
  // level_ has already been raised, so winning level 1 sends "Level 2".
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackAction("Minigame_memory: ", "Level " + std::to_string(level_));
  // After level 1 level_ is 2 and panel frame 1 shows; after level 2, frame 2. Frame maxLevels is
  // left to showFinalPanel.
  if (level_ <= Repository::maxLevels) return showPanel(level_ - 1);
  giveAward();
}

void memoryGame::showPanel(int frame) {
  // Keeps onConfirmNo from bringing the banner back over the panel; onPanelStart allows it again.
  Repository::showBanner = false;
  IgniterStatics::hideBanner();
  auto& panel = piece("myWinPanel");
  panel.require<rt::Clip>("panel").gotoAndStop(frame);
  panel.require<rt::Clip>("startBtn").gotoAndStop(frame);
  panel.setVisible(true);
}

void memoryGame::showFinalPanel() {
  // The award's answer can come after the player has begun to leave.
  if (leaving_ || !myMemoryScreen) return;
  showPanel(Repository::maxLevels);
}

void memoryGame::onPanelStart() {
  // The same button serves all the panels: past the last level it leads out of the game, otherwise
  // on to the next level.
  if (level_ > Repository::maxLevels) return yesClicked();
  piece("myWinPanel").setVisible(false);
  Repository::showBanner = true;
  IgniterStatics::showBanner();
  startLevel();
}

}  // namespace brisella
