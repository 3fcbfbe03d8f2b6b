// The tiara game's pictures: a tap on save starts the camera flare, and when it has run the screen is
// drawn into the gallery without the menu, the more-games button, the save button and a notice still
// up, and the saved-picture notice tells how it went. Every tap takes its own picture, also while the
// notice shows: the notice is then reused and stays for its full time after the latest picture.

#include "game/clips/photo_flare.hpp"
#include "game/com/screens/decoration_screen.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/picture_notice.hpp"
#include "game/com/utils/save_jpg.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/tween.hpp"

namespace brisella {

rt::Clip* decorationScreen::notice() const {
  return notice_ && notice_->parent() == this ? notice_.get() : nullptr;
}

void decorationScreen::onSaveClicked() {
  FxSound::PlaySound("saveSound", 1);
  IgniterStatics::hideBanner();
  auto& flare = part("blitzEfect");
  ++savesAsked_;
  flare.addEventListener(PhotoFlare::blitzDone, rt::Listener(this, &decorationScreen::onFlareDone));
  flare.gotoAndPlay(PhotoFlare::blinkStart);
}

// A flare that another control started (the menu's photo button) finds no tap waiting and takes nothing.
void decorationScreen::onFlareDone() {
  part("blitzEfect")
      .removeEventListener(PhotoFlare::blitzDone, rt::Listener(this, &decorationScreen::onFlareDone));
  for (; savesAsked_ > 0; --savesAsked_) saveClicked();
}

void decorationScreen::saveClicked() {
  bool saved =
      saveJpg::snapshot(*this, {&part("menuBtn"), &part("moreGamesBtn"), &part("saveBtnn"), notice()});
  showNotice(saved);
}

// The notice lies above everything but the cover between screens.
void decorationScreen::showNotice(bool saved) {
  if (notice_) {
    rt::tween::killTweensOf(*notice_);
    notice_->setAlpha(1);
  }
  notice_ = PictureNotice::show(*this, saved, notice_);
  setChildIndex(*notice_, getChildIndex(part("transitionAnim")));
  rt::clearTimeout(noticeTimeout_);
  noticeTimeout_ = rt::setTimeout(*this, noticeMs, [this] { endNotice(); });
}

void decorationScreen::endNotice() {
  noticeTimeout_ = 0;
  IgniterStatics::showBanner();
  if (notice()) PictureNotice::fadeAway(*notice_);
}

}  // namespace brisella
