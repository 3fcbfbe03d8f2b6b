/*
 * Runs the two panels that come before play. Each sets itself up from a script on its own first
 * frame and reaches the shared state through its parent, the catcherScreen. The title only moves
 * the root on or opens a store page. The stage panel keeps the girl being browsed in currentChar
 * and redraws through switchChar whenever that changes; the root's selectedChar follows only when
 * play starts. Purchases go through the root's store and addCoins, so the record and the character
 * table must be changed together.
 */
#include "game/com/screens/catcher/catcher_panels.hpp"

#include "game/com/screens/catcher/catcher_screen.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/igniter_statics.hpp"
#include "game/settings.hpp"
#include "runtime/runtime.hpp"
#include "runtime/text.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr int hpStars = 7, otherStars = 5;
// In order of character number from 2 on, as the first girl is never bought.
constexpr std::array<const char*, 2> boughtEvents = {"Character unlocked: Ravev",
                                                     "Character unlocked: Revariro"};

// Drops any fraction, so a balance held as the double 1250.0 reads 1250.
std::string asText(double value) {
  return std::to_string(static_cast<long long>(value));
}

}  // namespace

opening_1501::opening_1501() {
  addFrameScript(1, rt::Action(this, &opening_1501::setUp));
}

// The panel must sit directly on the catcherScreen, because the parent itself is cast.
catcherScreen& opening_1501::root() const {
  return *dynamic_cast<catcherScreen*>(parent());
}

void opening_1501::setUp() {
  stop();
  require<rt::Clip>("background_mc").gotoAndStop(root().currentBackground);
  require<rt::Clip>("btn_play")
      .addEventListener(rt::events::tap, rt::Listener(this, &opening_1501::playerSelect));
  require<rt::Clip>("btn_rate")
      .addEventListener(rt::events::tap, rt::Listener(this, &opening_1501::rateGame));
}

void opening_1501::playerSelect() {
  root().gotoAndStop(catcherScreen::readyLabel);
}

void opening_1501::rateGame() {
  rt::Runtime::current().device().openUrl(Settings::current().sisterStore);
}

ready_loading_1563::ready_loading_1563() {
  addFrameScript(1, rt::Action(this, &ready_loading_1563::setUp));
}

catcherScreen& ready_loading_1563::root() const {
  return *dynamic_cast<catcherScreen*>(parent());
}

void ready_loading_1563::setUp() {
  stop();
  auto& r = root();
  require<rt::TextField>("stage_txt")
      .setHtmlText("<b><i>Stage<br>" + std::to_string(r.currentStage) + "</i></b>");
  // The saved choice may be as high as 5 while the art has fewer frames; with three frames, 5
  // becomes 3.
  currentChar = std::clamp(r.selectedChar, 1, piece("char").totalFrames());
  piece("char").gotoAndStop(currentChar);
  switchChar();
  piece("btn_play").addEventListener(rt::events::tap, rt::Listener(this, &ready_loading_1563::playGame));
  piece("background_mc").gotoAndStop(r.currentBackground);
  auto& bar = piece("coin_bar");
  bar.require<rt::TextField>("stored_coin_txt").setText(asText(r.number("storedCoins")));
  double best = r.number("bestRecord");
  // A best of 0 means no stage is on record yet and leaves the field blank; 4 reads Stage 4.
  bar.require<rt::TextField>("best_record_txt").setText(best == 0 ? "" : "Stage " + asText(best));
  piece("btn_unlock")
      .addEventListener(rt::events::press, rt::Listener(this, &ready_loading_1563::unlockChar));
  piece("btn_chooseleft")
      .addEventListener(rt::events::press, rt::Listener(this, &ready_loading_1563::onChooseLeftMouseDown));
  piece("btn_chooseright")
      .addEventListener(rt::events::press, rt::Listener(this, &ready_loading_1563::onChooseRightMouseDown));
}

// Redraws the panel for currentChar. Exactly one of the unlock and play buttons is shown, which is
// what keeps a locked girl from being played. The not-enough message is rewound, so it doesn't
// carry over from the girl shown before.
void ready_loading_1563::switchChar() {
  const auto& entry = root().character(currentChar);
  auto& message = piece("not_enough");
  message.setVisible(false);
  message.gotoAndStop(1);
  auto& unlock = piece("btn_unlock");
  unlock.require<rt::TextField>("cost_txt")
      .setText(entry.unlockCoins ? std::to_string(*entry.unlockCoins) : "");
  unlock.setVisible(!entry.isUnlocked);
  piece("btn_play").setVisible(entry.isUnlocked);
  showStars("performance_hp", hpStars, entry.performance_hp.value_or(0));
  showStars("performance_power", otherStars, entry.performance_power.value_or(0));
  showStars("performance_speed", otherStars, entry.performance_speed.value_or(0));
  piece("char").gotoAndStop(currentChar);
}

// Lights the first stars of a row and dims the rest: 3 of 5 gives stars 1 to 3 lit, 4 and 5 dim.
// The running fade is stopped first, or quick browsing would leave two tweens working on one
// alpha.
void ready_loading_1563::showStars(std::string_view name, int stars, int lighted) {
  auto& group = piece("char_select").require<rt::Clip>(name);
  for (int n = 1; n <= stars; ++n)
    group.require<rt::Clip>("star" + std::to_string(n)).gotoAndStop(n <= lighted ? lit : dim);
  group.setAlpha(0);
  rt::tween::killTweensOf(group);
  rt::tween::to(group, starSeconds, {.alpha = 1});
}

void ready_loading_1563::onChooseLeftMouseDown() {
  // Wraps around: with three girls, left of 1 is 3, and right of 3 is 1.
  currentChar = currentChar == 1 ? piece("char").totalFrames() : currentChar - 1;
  switchChar();
}

void ready_loading_1563::onChooseRightMouseDown() {
  currentChar = currentChar == piece("char").totalFrames() ? 1 : currentChar + 1;
  switchChar();
}

void ready_loading_1563::unlockChar() {
  auto& r = root();
  auto& entry = r.character(currentChar);
  double price = entry.unlockCoins.value_or(0);
  auto& message = piece("not_enough");
  // An exact balance is enough: 5000 coins buy a girl at 5000 and leave 0. Nothing is changed when
  // the coins fall short.
  if (r.number("storedCoins") < price) {
    message.setVisible(true);
    message.gotoAndPlay(2);
    return;
  }
  message.setVisible(false);
  r.addCoins(-price);
  piece("coin_bar").require<rt::TextField>("stored_coin_txt").setText(asText(r.number("storedCoins")));
  if (currentChar >= 2) {
    // The key, such as char2Unlocked, must match the one buildCharacters reads. The table entry is
    // set as well, since the table is not rebuilt until the panel's frame is visited again.
    r.store("char" + std::to_string(currentChar) + "Unlocked", true);
    entry.isUnlocked = true;
  }
  // The upper bound matches the two event names: character 3 takes index 1, the last one.
  if (currentChar >= 2 && currentChar <= 3 && IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackAction("Minigame_zumbo-attack: ",
                                                boughtEvents.at(static_cast<std::size_t>(currentChar - 2)));
  piece("btn_unlock").setVisible(false);
  piece("btn_play").setVisible(true);
}

void ready_loading_1563::playGame() {
  auto& r = root();
  // Set on the root for the coming stage and in the record for the next start, both before the
  // frame changes.
  r.selectedChar = currentChar;
  r.store("selectedChar", currentChar);
  r.gotoAndStop(catcherScreen::gameplayLabel);
}

}  // namespace brisella
