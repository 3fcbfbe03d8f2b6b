// How a stage ends (cleared or lost, with its coins), the panels' buttons, the pause and the share.

#include <string>

#include "game/com/data/repository.hpp"
#include "game/com/screens/catcher/catcher_field.hpp"
#include "game/com/screens/catcher/catcher_game.hpp"
#include "game/com/screens/catcher/catcher_screen.hpp"
#include "game/igniter_statics.hpp"
#include "game/settings.hpp"
#include "runtime/runtime.hpp"
#include "runtime/text.hpp"

namespace brisella {
namespace {

std::string percentEncoded(const std::string& value) {
  static constexpr const char* hex = "0123456789ABCDEF";
  std::string out;
  // Read as unsigned bytes, because std::isalnum must not get a negative value and the shifts
  // below have to give 0 to 15. Text goes byte by byte, so a two-byte UTF-8 letter becomes two
  // escapes.
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first, then low: a space, 0x20, becomes %20.
      out += hex[c >> 4];
      out += hex[c & 0xf];
    }
  }
  return out;
}

rt::Container& panelOf(rt::Clip& holder, std::string_view name) {
  return holder.require<rt::Container>(name);
}

}  // namespace

std::string gameplay_1576::shareAddress(int stage) {
  const auto& share = Settings::current().share;
  // The dialog's address is the base and stays as it is. The settings and texts after it are
  // encoded, so an & or = inside one can't start a new parameter.
  std::string address = share.dialog + "?app_id=" + percentEncoded(share.appId) + "&display=popup";
  address += "&caption=" + percentEncoded("Let's play Kelvath!");
  address += "&description=" + percentEncoded("I have reached stage " + std::to_string(stage) +
                                              " in Kelvath. See how far you can get!");
  address += "&link=" + percentEncoded(share.link) + "&picture=" + percentEncoded(share.picture);
  return address + "&redirect_uri=" + percentEncoded(share.redirect);
}

// Can be called tick after tick while the panel plays: canAdd lets the level count once,
// stageClear lets the coins be paid once, and the last frame of the clip switches the wave step
// off.
void gameplay_1576::stageClearStep() {
  IgniterStatics::hideBanner();
  auto& clear = piece("stageclear_mc");
  clear.setVisible(true);
  if (canAdd) {
    canAdd = false;
    ++catcherGame::levelNumber;
    // The count is shared by all fields and lives on between stages; every even number brings an
    // award.
    if (catcherGame::levelNumber % 2 == 0 && IgniterStatics::myCatcherGameScreen)
      IgniterStatics::myCatcherGameScreen->giveAward();
  }
  auto& r = root();
  if (clear.currentFrame() == 1 && !stageClear) {
    stageClear = true;
    Repository::showBanner = true;
    piece("button_pause").setVisible(false);
    clear.gotoAndPlay(1);
    piece("btn_left").setVisible(false);
    piece("btn_right").setVisible(false);
    auto& panel = panelOf(clear, "stageclear_panel");
    // With 9 creatures down and a best combo of 3 this pays (9 + 50) * 3 = 177. Without a combo
    // the factor is 1, so the bonus isn't lost.
    int coins = (ko + stageBonus) * multiplier();
    panel.require<rt::TextField>("stagebonus_txt").setText(std::to_string(stageBonus));
    panel.require<rt::TextField>("maxcombo_txt").setText(std::to_string(maxcombo));
    panel.require<rt::TextField>("coins_txt").setText(std::to_string(coins));
    r.addCoins(coins);
    piece("slidehere").setVisible(false);
    // The record only rises; replaying a lower stage leaves it alone.
    if (r.currentStage > r.number("bestRecord")) r.store("bestRecord", r.currentStage);
  }
  if (clear.currentFrame() == clear.totalFrames()) {
    Repository::showBanner = true;
    running_ = false;
  }
}

void gameplay_1576::gameOverSteps() {
  IgniterStatics::hideBanner();
  hpUpdate(hp);
  playRandomSound();
  auto& over = piece("gameover_mc");
  over.setVisible(true);
  Repository::showBanner = false;
  piece("button_pause").setVisible(false);
  over.gotoAndPlay(1);
  auto& panel = panelOf(over, "retry_panel");
  // A lost stage pays no bonus: 4 creatures and a best combo of 2 give 8.
  int coins = ko * multiplier();
  panel.require<rt::TextField>("ko_txt").setText(std::to_string(ko));
  panel.require<rt::TextField>("maxcombo_txt").setText(std::to_string(maxcombo));
  panel.require<rt::TextField>("coins_txt").setText(std::to_string(coins));
  root().addCoins(coins);
  // Only the wave step stops. The girl's step has to go on, as it carries her out of the field.
  running_ = false;
  piece("slidehere").setVisible(false);
  // 30 * -0.9 = -27, and since y grows downward she is first thrown up.
  velocity = launchSpeed * objelasticity;
  setPose(knockedOut);
  gameover = true;
  piece("btn_left").setVisible(false);
  piece("btn_right").setVisible(false);
}

void gameplay_1576::nextStage() {
  auto& r = root();
  // Everything the next field reads is set before the jump, because leaving the play frame removes
  // this field. The range comes from the field's own background clip.
  r.currentBackground = catcherScreen::randomRange(1, piece("background_mc").totalFrames());
  r.currentStage += 1;
  r.gotoAndStop(catcherScreen::readyLabel);
  IgniterStatics::showBanner();
}

void gameplay_1576::retry() {
  auto& r = root();
  // Draws a new background but leaves currentStage alone, so the same stage is played again.
  r.currentBackground = catcherScreen::randomRange(1, piece("background_mc").totalFrames());
  r.gotoAndStop(catcherScreen::readyLabel);
}

void gameplay_1576::exit() {
  root().gotoAndStop(catcherScreen::titleFrame);
  IgniterStatics::showBanner();
}

void gameplay_1576::fbShare() {
  auto& r = root();
  // The coins are paid on the tap, without waiting for the dialog's outcome.
  r.addCoins(shareCoins);
  rt::Runtime::current().device().openUrl(shareAddress(r.currentStage));
}

void gameplay_1576::pauseGame() {
  piece("pause_panel").setVisible(true);
  gamePause = true;
  // The girl's step keeps ticking during a pause, so her movement is halted here; otherwise it
  // would reach its end and fall back to idle.
  charMove().stop();
  IgniterStatics::hideBanner();
}

void gameplay_1576::resumeGame() {
  piece("pause_panel").setVisible(false);
  gamePause = false;
  // Goes on from the frame where the pause caught her, so an interrupted swing or hurt pose still
  // finishes.
  charMove().play();
  IgniterStatics::showBanner();
}

void gameplay_1576::exitGame() {
  root().gotoAndStop(catcherScreen::titleFrame);
  IgniterStatics::showBanner();
}

}  // namespace brisella
