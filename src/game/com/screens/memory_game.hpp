#pragma once
// memoryGame: the card-matching game behind the village's mini-game house. The player turns face-down
// cards two at a time to find pairs of the same picture, through three levels of 6, 12 and 16 cards;
// a short panel follows each of the first two, and winning the last tries the once-a-day item award,
// which shows its prize or, when there is none today, the final panel. A tutorial told in pictures
// shows on the first visit of a run.
//
// The shell creates the game with its creator of the village and its own remover of the game, adds it
// and listens on it for the shop and rate panels, which the screen's menu asks for on this object. The
// game makes its screen clip from the art when it is added to the display and plays in it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/callback.hpp"
#include "runtime/clip.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class ItemAward;

class memoryGame : public rt::Clip {
 public:
  static constexpr const char* screenSymbol = "memoryGameScreen";
  static constexpr const char* cardStem = "memoryCard";
  static constexpr int faceUp = 1;  // the frames of a card
  static constexpr int faceDown = 2;
  static constexpr double maskStartX = -936;  // the progress bar's mask, hiding the whole bar
  static constexpr double matchPauseSeconds = 0.5;
  static constexpr double shrinkSeconds = 0.5;
  static constexpr double barSeconds = 0.5;
  static constexpr double flipSeconds = 0.15;  // the squash that shows a card turning
  static constexpr double mismatchMs = 500;
  static constexpr double levelEndMs = 1500;
  static constexpr double leaveMs = 3000;

  // The game with the shell's creator of the village and its remover of the game, called in that order
  // when the player leaves.
  static std::shared_ptr<memoryGame> create(rt::Action onComplete, rt::Action deconstructGameFunction);

  memoryGame();
  ~memoryGame() override;

  // The back action: the leave confirmation. The menu's back button and the device back key call it.
  void backClicked();
  // Leaves at once: the confirmation's yes, a tap on the prize, the back key while the prize shows.
  void yesClicked();
  void playGoodSound();

  // The award: how many categories still have an item to unlock; the tap on the prize popup, and its
  // closing without leaving.
  int checkUnloackedAll() const;
  void onClick();
  void closePopup();
  void refresh();
  void close();

  std::shared_ptr<rt::Clip> myMemoryScreen;

  // The designs of a level, drawn at random, each twice, in dealing order.
  static std::vector<int> deal(int pairs);
  // Column and row, from 0, of card `index` (from 0) on a grid of that many rows: the grid fills column
  // by column from the right, each from its bottom row up.
  static std::pair<int, int> gridPlace(int index, int columns, int rows);

 private:
  // A card in play: its clip, its picture, and whether it has been matched.
  struct Card {
    std::shared_ptr<rt::Clip> clip;
    int design = 0;
    bool locked = false;
  };

  // Arrival and leaving.
  void onJoinStage();
  void showTutorial();
  void onTutorialStart();
  void onMoreGames();
  void onConfirmYes();
  void onConfirmNo();
  void leave();
  rt::Clip& piece(std::string_view name) const;
  rt::Clip& backButton() const;

  // A level.
  void startLevel();
  void clearCards();
  void layOut(const std::vector<int>& designs);
  void showCount();
  void onCardTap(rt::Event& event);
  std::optional<std::size_t> cardOf(const rt::EventDispatcher* target) const;
  void turn(Card& card, int frame);
  void match();
  void mismatch();
  void onMatchedShrunk(const std::shared_ptr<rt::Clip>& clip);
  void levelEndTest();
  void levelEnd();
  void showPanel(int frame);
  void onPanelStart();

  // The once-a-day award after the last level; without one, the final panel.
  void giveAward();
  void showFinalPanel();

  rt::Action onComplete;
  rt::Action deconstructGameFunction;

  int level_ = 1;
  int cardNumber_ = 0;
  std::vector<Card> cards_;
  std::vector<std::size_t> open_;  // the face-up cards that wait for a partner
  int pairsFound_ = 0;
  bool counted_ = false;  // the current pair has been counted
  rt::TimeoutId levelEndTimer_ = 0;
  rt::TimeoutId leaveTimer_ = 0;
  bool leaving_ = false;
  std::shared_ptr<ItemAward> award_;
};

}  // namespace brisella
