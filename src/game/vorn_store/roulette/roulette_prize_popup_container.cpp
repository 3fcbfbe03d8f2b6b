/*
 * Finds the holder for the prize picture when the clip is built and swaps pictures in it.
 */
#include "game/vorn_store/roulette/roulette_prize_popup_container.hpp"

namespace brisella {

RoulettePrizePopupContainer::RoulettePrizePopupContainer() {
  auto* holder = child<rt::Container>("image_container");
  reward_image_container = holder ? holder : this;
}

void RoulettePrizePopupContainer::addImage(const std::shared_ptr<rt::DisplayObject>& img) {
  rt::Container& holder = *reward_image_container;
  // When the clip is its own holder, child 0 may be part of the art, so nothing is removed.
  if (holder.numChildren() > 0 && &holder != this) holder.removeChildAt(0);
  holder.addChildAt(img, 0);
  // A picture of 80 x 60 goes to (-40, -30).
  img->setPosition(-img->width() / 2, -img->height() / 2);
}

}  // namespace brisella
