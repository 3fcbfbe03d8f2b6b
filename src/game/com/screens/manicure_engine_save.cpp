// The nail designer's pictures: the save button of the finished view and the menu's camera each start
// the flare; when it has run, the screen goes into the gallery without the controls of its state, and a
// notice of its own tells how it went. Each notice leaves on its own time.

#include <string_view>
#include <vector>

#include "game/clips/photo_flare.hpp"
#include "game/com/screens/manicure_engine.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/menu_class.hpp"
#include "game/com/utils/picture_notice.hpp"
#include "game/com/utils/save_jpg.hpp"
#include "game/igniter_statics.hpp"

namespace brisella {
namespace {

struct PictureRow {
  std::string_view state;
  std::vector<std::string_view> hidden;
};

// What each state leaves out of its pictures, besides the open strip and earlier notices.
const std::vector<PictureRow>& pictureRows() {
  static const std::vector<PictureRow> rows = {
      {"game",
       {"menuBtn", "nextBtn", "moreGamesBtn", "slider", "sliderSecound", "sliderZoomOut", "tapHere",
        "backBtn"}},
      {"done", {"backBtn", "slider", "menuBtn", "moreGamesBtn", "saveBtn", "bgBtn"}},
      // A flare started in the hand view may end after a nail was tapped.
      {"fingerMode", {"backBtn", "moreGamesBtn", "slider", "sliderSecound", "sliderZoomIn"}},
  };
  return rows;
}

}  // namespace

void manicureEngine::showScreenBeforeSave() {
  FxSound::PlaySound("saveSound", 1);
  IgniterStatics::hideBanner();
  startFlare();
}

// The menu's camera is answered here alone, and keeps the banner; its faded buttons take no taps.
void manicureEngine::onMenuPhoto() {
  auto* menu = child<menuClass>("menuBtn");
  if (menu && !menu->menuClicked) return;
  FxSound::PlaySound("saveSound", 1);
  startFlare();
}

void manicureEngine::startFlare() {
  flareArmed_ = true;
  auto& flare = piece("blitzEfect");
  flare.addEventListener(PhotoFlare::blitzDone, rt::Listener(this, &manicureEngine::saveClicked));
  flare.gotoAndPlay(PhotoFlare::blinkStart);
}

// One picture for each run of the flare.
void manicureEngine::saveClicked() {
  piece("blitzEfect")
      .removeEventListener(PhotoFlare::blitzDone, rt::Listener(this, &manicureEngine::saveClicked));
  if (!flareArmed_) return;
  flareArmed_ = false;
  showNotice(saveJpg::snapshot(*this, controlsForPicture()));
}

std::vector<rt::DisplayObject*> manicureEngine::controlsForPicture() {
  std::vector<rt::DisplayObject*> controls;
  for (const PictureRow& row : pictureRows()) {
    if (row.state != manicureState) continue;
    for (auto name : row.hidden) controls.push_back(getChildByName(name));
  }
  controls.push_back(strip_.get());
  for (const auto& weak : notices_) {
    if (auto notice = weak.lock(); notice && notice->parent() == this) controls.push_back(notice.get());
  }
  return controls;
}

// A notice of its own for every picture, beneath the curtain, gone 3 s later in a 1 s fade.
void manicureEngine::showNotice(bool saved) {
  auto notice = PictureNotice::show(*this, saved);
  if (auto* curtain = child<rt::Clip>("transitionAnim")) setChildIndex(*notice, getChildIndex(*curtain));
  std::erase_if(notices_, [](const std::weak_ptr<rt::Clip>& weak) { return weak.expired(); });
  notices_.push_back(notice);
  std::weak_ptr<rt::Clip> weak = notice;
  rt::setTimeout(*this, noticeMs, [weak] {
    IgniterStatics::showBanner();
    if (auto shown = weak.lock()) PictureNotice::fadeAway(*shown);
  });
}

}  // namespace brisella
