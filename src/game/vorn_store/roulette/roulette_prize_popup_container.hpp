#pragma once
// RoulettePrizePopupContainer: a prize popup clip of the art, holding the prize picture in its placed
// child image_container. ContainerPopupMc is the daily reward's, ContainerPopupMc2 the mini-game
// awards'. Whoever shows the popup owns the clip; the clip owns the picture it holds.

#include <memory>
#include <string>

#include "runtime/clip.hpp"

namespace brisella {

class RoulettePrizePopupContainer : public rt::Clip {
 public:
  RoulettePrizePopupContainer();

  rt::Container* reward_image_container = nullptr;  // the art's image_container (this clip when absent)
  std::string prize_id;
  bool has_overlay = true;

  // Shows `img` centred on the holder's origin, in place of the picture it held.
  void addImage(const std::shared_ptr<rt::DisplayObject>& img);
  virtual void show() {}
};

// The daily prize opens over the night sky of the reward screen, which it leaves undimmed.
class ContainerPopupMc : public RoulettePrizePopupContainer {
 public:
  ContainerPopupMc() { has_overlay = false; }
};
class ContainerPopupMc2 : public RoulettePrizePopupContainer {};

}  // namespace brisella
