// The photo studio's save button: the flare, then a picture of the composition without the controls,
// written on a thread of its own, then the saved-picture notice once it is written.

#include <future>
#include <utility>
#include <vector>

#include "game/clips/photo_flare.hpp"
#include "game/com/screens/photo_screen.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/picture_notice.hpp"
#include "game/com/utils/save_jpg.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

// The controls that a picture leaves out.
constexpr std::string_view hiddenForPicture[] = {"menuBtn", "pers1Btn",     "pers2Btn", "pers3Btn",
                                                 "saveBtn", "moreGamesBtn", "bgBtn",    "stickerSlider",
                                                 "slider",  "recicle"};

}  // namespace

void photoScreen::showScreenBeforeSave() {
  FxSound::PlaySound("saveSound", 1);
  IgniterStatics::hideBanner();
  // Every tap gets its picture: taps that come while the flare still runs are taken when it is done.
  ++capturesAsked_;
  auto& flare = piece("blitzEfect");
  flare.addEventListener(PhotoFlare::blitzDone, rt::Listener(this, &photoScreen::onFlareDone));
  flare.gotoAndPlay(PhotoFlare::blinkStart);
}

// Only a flare that the save button started takes the studio's pictures, not one of the menu's.
void photoScreen::onFlareDone(rt::Event& /*event*/) {
  piece("blitzEfect")
      .removeEventListener(PhotoFlare::blitzDone, rt::Listener(this, &photoScreen::onFlareDone));
  for (int asked = std::exchange(capturesAsked_, 0); asked > 0; --asked) saveClicked();
}

void photoScreen::saveClicked() {
  std::vector<rt::DisplayObject*> controls;
  for (auto name : hiddenForPicture) controls.push_back(getChildByName(name));
  controls.push_back(notice());  // the notice of an earlier picture is no part of this one
  writing_.push_back(saveJpg::snapshotAside(*this, controls));
  rt::setTimeout(*this, writeMs, [this] { pictureWritten(); });
}

// Every picture's time is the same, so the oldest being written is the one whose time has come.
void photoScreen::pictureWritten() {
  std::future<bool> written = std::move(writing_.front());
  writing_.pop_front();  // first, so that a writer's exception leaves no spent future for the next
  showNotice(written.get());
}

// One notice at a time: a further picture while it shows takes it over, and it stays its full time again.
void photoScreen::showNotice(bool saved) {
  auto shown = notice_.lock();
  if (shown && shown->parent() != this) shown.reset();
  if (shown) {
    rt::tween::killTweensOf(*shown);
    shown->setAlpha(1);
  }
  auto notice = PictureNotice::show(*this, saved, shown);
  raise(*notice);
  notice_ = notice;
  rt::clearTimeout(noticeTimeout_);
  noticeTimeout_ = rt::setTimeout(*this, noticeMs, [this] { endNotice(); });
}

void photoScreen::endNotice() {
  noticeTimeout_ = 0;
  IgniterStatics::showBanner();
  if (auto shown = notice_.lock(); shown && shown->parent() == this) PictureNotice::fadeAway(*shown);
}

}  // namespace brisella
