// The memory game's side of the once-a-day item award, tried when the last level is won: the shared
// award asks the date service and, when a day has passed since this game's last award, shows the prize
// beneath the curtain; otherwise, or once the prize is tapped, the game ends.

#include <algorithm>

#include "game/com/screens/memory_game.hpp"
#include "game/com/utils/item_award.hpp"
#include "game/document_statics.hpp"

namespace brisella {

void memoryGame::giveAward() {
  if (!award_) {
    award_ = rt::make<ItemAward>(ItemAward::Carrier{
        .store = *DocumentStatics::dataManager,
        .place =
            [this](rt::DisplayObject& popup) {
              // Beneath the curtain, which covers it when the game leaves.
              auto& transition = piece("transitionAnim");
              myMemoryScreen->addChildAt(popup.self(),
                                         std::max(0, myMemoryScreen->getChildIndex(transition) - 1));
            },
        .noAward = rt::Action(this, &memoryGame::showFinalPanel),
        .tapped = rt::Action(this, &memoryGame::yesClicked),
    });
  }
  award_->giveAward();
}

int memoryGame::checkUnloackedAll() const {
  return ItemAward::checkUnloackedAll();
}

void memoryGame::onClick() {
  if (award_) award_->onClick();
}

void memoryGame::closePopup() {
  if (award_) award_->closePopup();
}

void memoryGame::refresh() {
  if (award_) award_->refresh();
}

void memoryGame::close() {
  if (award_) award_->close();
}

}  // namespace brisella
