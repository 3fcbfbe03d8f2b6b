/*
 * Gives a button its one placement and its press feedback. The constructor waits for the stage,
 * because both moves depend on the button's name and its parent's, which must be set by then.
 * onAddedToStage then lifts and shifts it before it hooks up the press, out and tap handlers.
 * Those handlers last for one stay on the stage: onRemovedFromStage takes them off, and the
 * placement is not run again.
 */
#include "game/com/utils/basic_buton.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "game/com/data/repository.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/document_statics.hpp"
#include "game/igniter_statics.hpp"

namespace brisella {
namespace {

// Dialog and start buttons keep their place in the top band when there is no banner.
constexpr std::array<std::string_view, 10> keptInBand = {"yesBtn",     "startBtn",  "noBtn",    "cancelBtn",
                                                         "playBtn",    "selectBtn", "closeBtn", "btn_play",
                                                         "btn_resume", "btn_exit"};
// Buttons placed by the character, dialog and start layouts keep their horizontal place.
constexpr std::array<std::string_view, 14> keptInPlace = {
    "pers1Btn", "pers2Btn", "pers3Btn", "bgBtn",    "yesBtn",   "noBtn",      "selectBtn",
    "closeBtn", "playBtn",  "saveBtnn", "startBtn", "btn_play", "btn_resume", "btn_exit"};

// The match is exact and case-sensitive, so a clip renamed in the art drops out of its list and
// starts to move.
template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::string_view n : names) {
    if (n == name) return true;
  }
  return false;
}

constexpr std::string_view shopScreenName = "shopScreen";
constexpr std::string_view moreGamesName = "moreGamesBtn";

}  // namespace

BasicButon::BasicButon() {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &BasicButon::onAddedToStage));
}

void BasicButon::onAddedToStage() {
  // Both moves are relative to the present place, so a second run would push the button out twice;
  // dropping this listener first prevents that.
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &BasicButon::onAddedToStage));
  lift();
  shiftToSide();
  addEventListener(rt::events::press, rt::Listener(this, &BasicButon::onPress));
  addEventListener(rt::events::out, rt::Listener(this, &BasicButon::onPointerOut));
  addEventListener(rt::events::tap, rt::Listener(this, &BasicButon::onButtonClicked));
  addEventListener(rt::events::removedFromStage, rt::Listener(this, &BasicButon::onRemovedFromStage));
}

bool BasicButon::parentIsShop() const {
  return parent() && parent()->name() == shopScreenName;
}

void BasicButon::lift() {
  // Both ends are excluded: a button at y 0 or exactly at BasicButonDistance stays. One inside the
  // band at y 120 goes to 30.
  bool inBand = y() > 0 && y() < Repository::BasicButonDistance;
  if (inBand && !listed(keptInBand, name()) && !parentIsShop() && !Repository::ads) {
    setY(y() - liftWithoutBanner);
  }
}

void BasicButon::shiftToSide() {
  if (listed(keptInPlace, name()) || parentIsShop()) return;
  // With widths 200 apart the margin is 100: a button at x 50 goes to -50, and one in the right
  // half goes 100 further right. A button exactly on the middle counts as right.
  double margin = std::abs(Repository::GAME_WIDTH - DocumentStatics::wr) / 2;
  setX(x() < Repository::GAME_WIDTH / 2 ? x() - margin : x() + margin);
}

void BasicButon::onPress() {
  setScale(pressedScale);
  FxSound::PlaySound("buttonSound", 1);
}

void BasicButon::onPointerOut() {
  setScale(1);
}

void BasicButon::onButtonClicked() {
  // Restores the size for a press that ends in a tap, as onPointerOut does for one that slides
  // off.
  setScale(1);
  if (Repository::GAME_STATE == "catcherGame" && name() == moreGamesName)
    IgniterStatics::showMoreGamesFunction();
}

void BasicButon::onRemovedFromStage() {
  removeEventListener(rt::events::press, rt::Listener(this, &BasicButon::onPress));
  removeEventListener(rt::events::out, rt::Listener(this, &BasicButon::onPointerOut));
  removeEventListener(rt::events::tap, rt::Listener(this, &BasicButon::onButtonClicked));
  removeEventListener(rt::events::removedFromStage, rt::Listener(this, &BasicButon::onRemovedFromStage));
}

}  // namespace brisella
