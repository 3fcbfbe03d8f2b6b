#pragma once
// catcherGame: the catcher game behind the village's mini-game chooser. The player's girl stands in the
// middle of a meadow and sends mischievous creatures that walk in from both sides flying with puffs of
// stars from her wand; a cleared stage pays coins, coins buy the other girls, and stages grow longer.
//
// The shell creates the wrapper with its creator of the village and its own remover of the game and
// adds it; the wrapper then lays the game's root clip (catcherScreen) on the stage above every screen,
// asks before the player leaves, and hands control back. It keeps the count of stages cleared in a run
// of the app, which decides when the once-a-day item award is tried.

#include <memory>

#include "runtime/callback.hpp"
#include "runtime/clip.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class ItemAward;
class catcherScreen;

class catcherGame : public rt::Container {
 public:
  static constexpr double leaveMs = 3000;

  // One game runs at a time: these are the running one's.
  static inline std::shared_ptr<catcherScreen> myGameScreen;
  // 1 at the start of the app; one more per stage cleared, over every visit of the game.
  static inline int levelNumber = 1;

  catcherGame(rt::Action onComplete, rt::Action gotoVillage);
  ~catcherGame() override;

  // The leave request: the device back key and the menus' back entries.
  static void backClickedFunction();
  void noBtnClicked();
  void yesBtnClicked();
  void destroyGameScreen();
  void destroyGame();

  // The once-a-day award: an attempt, and the back key's closing of its popup.
  void giveAward();
  static void closePopup();

 private:
  void onJoinStage();
  rt::Clip& confirmation() const;
  void listenToDialog(bool on);

  rt::Action onComplete_;
  rt::Action gotoVillage_;
  rt::TimeoutId myTimer = 0;
  bool leaving_ = false;
  std::shared_ptr<ItemAward> award_;
};

}  // namespace brisella
