#pragma once
// BasicButon: the base of the button clips drawn in the screens' art. It gives every button the same
// press feedback (a shrink and "buttonSound"), and moves it once, when it is first shown: away from the
// stage's middle by the margin a screen wider than the stage shows beside it, and up out of the banner's
// band when no banner is shown. The screens' own tap handlers do the buttons' real work; the catcher
// game's more-games button alone gets its action here. Its screen's art owns it.

#include <string_view>

#include "runtime/clip.hpp"

namespace brisella {

class BasicButon : public rt::Clip {
 public:
  static constexpr double pressedScale = 0.9;
  static constexpr double liftWithoutBanner = 90;

  BasicButon();

  // The first placement: lift and side shift, then the feedback handlers. Runs once in a button's life.
  void onAddedToStage();
  // Back to full size; the catcher game's more-games button opens more games.
  void onButtonClicked();

 private:
  void lift();
  void shiftToSide();
  void onPress();
  void onPointerOut();
  void onRemovedFromStage();
  bool parentIsShop() const;
};

}  // namespace brisella
