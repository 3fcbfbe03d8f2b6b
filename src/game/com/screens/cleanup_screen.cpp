/*
 * Sets up the face cleanup screen as it is constructed: it records the game state, reports the
 * visit, hands the steps and pages to the shared treatment setup and arranges the brow hairs.
 */
#include "game/com/screens/cleanup_screen.hpp"

#include <string>

#include "game/com/data/repository.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/igniter_statics.hpp"

namespace brisella {
namespace {

constexpr int pensetaPieces = 20;

}  // namespace

cleanupScreen::cleanupScreen() {
  setupScreen();
}

void cleanupScreen::setupScreen() {
  Repository::GAME_STATE = "cleanupScreen";
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackScreen(Repository::GAME_ID + "/cleanup");
  setUpScreen("cleanupScreen", Repository::cleanupSteps, "sliderCleanup", pages);
  showCharacter({"pers", "stea1", "stea2"});
  setupPensetaElements();
}

// The brow hairs are drawn for the first face; the other two carry their brows a little higher.
void cleanupScreen::setupPensetaElements() {
  // Hides the numbered hairs up to the first missing number; the second loop shows those up to 20
  // again, so any beyond that stay hidden.
  for (int i = 1;; ++i) {
    auto* piece = getChildByName("pensetaRemove" + std::to_string(i));
    if (!piece) break;
    piece->setVisible(false);
  }
  for (int i = 1; i <= pensetaPieces; ++i) {
    auto* piece = getChildByName("pensetaRemove" + std::to_string(i));
    if (!piece) continue;
    piece->setVisible(true);
    // The lift is taken from the current height, 100 becoming 95, so each further run would raise
    // the hairs again.
    if (Repository::persSelected == 2 || Repository::persSelected == 3) piece->setY(piece->y() - pensetaLift);
  }
}

}  // namespace brisella
