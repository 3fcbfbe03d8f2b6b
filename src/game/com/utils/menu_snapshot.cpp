// The in-screen menu's photo button: a flare, then a picture of the screen without its controls, then
// the saved-picture notice.

#include <string_view>
#include <vector>

#include "game/com/data/repository.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/basic_buton.hpp"
#include "game/com/utils/custom_slider_horizontal.hpp"
#include "game/com/utils/custom_slider_vertical.hpp"
#include "game/com/utils/menu_class.hpp"
#include "game/com/utils/picture_notice.hpp"
#include "game/com/utils/save_jpg.hpp"
#include "game/com/utils/special_slider.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/library.hpp"

namespace brisella {
namespace {

constexpr std::string_view flareName = "blitzEfect";
constexpr std::string_view flareDone = "blitzDone";
constexpr int flareFirstFrame = 2;

// Pieces of a screen, besides its widgets, that its pictures leave out.
struct PictureRow {
  std::string_view gameState;
  std::string_view screenType;  // "" for any
  std::vector<std::string_view> pieces;
};
const std::vector<PictureRow>& pictureRows() {
  static const std::vector<PictureRow> rows = {
      {"dressupScreen", "dressup", {"bgSlider", "makeupButtons", "dressupButtons", "slider"}},
      {"dressupScreen", "makeup", {"bgSlider", "dressupButtons", "slider"}},
      {"playerSelectScreen", "", {"panouPers"}},
      {"cleanupScreen", "", {"bgSlider"}},
      {"spaScreen", "", {"bgSlider"}},
      {"jacuzziScreen", "", {"bgSlider"}},
      {"hairScreen", "", {"bgSlider"}},
      {"manicureAnimScreen", "", {"bgSlider"}},
      {"photoScreen", "", {"slider", "recicle", "moreGamesBtn"}},
  };
  return rows;
}

bool isWidget(const rt::DisplayObject& child) {
  return dynamic_cast<const BasicButon*>(&child) || dynamic_cast<const CustomSliderVertical*>(&child) ||
         dynamic_cast<const CustomSliderHorizontal*>(&child) || dynamic_cast<const menuClass*>(&child) ||
         dynamic_cast<const specialSlider*>(&child);
}

// What the picture leaves out: the screen's widgets (the menu among them) and its pieces in the table.
std::vector<rt::DisplayObject*> controlsOf(rt::Container& screen) {
  std::vector<rt::DisplayObject*> controls;
  for (const auto& child : screen.children()) {
    if (isWidget(*child)) controls.push_back(child.get());
  }
  for (const PictureRow& row : pictureRows()) {
    if (row.gameState != Repository::GAME_STATE) continue;
    if (!row.screenType.empty() && row.screenType != Repository::SCREEN_TYPE) continue;
    for (std::string_view piece : row.pieces) controls.push_back(screen.getChildByName(piece));
  }
  return controls;
}

// The flare of the nearest screen around the menu that has one (in the catcher game the play field's,
// also for the menu inside its play clip).
// The flare is the menu's sibling; only the catcher game's menus, inside its play clip, use the flare of
// the play field further up. A screen without a flare of its own takes no picture.
rt::Clip* flareAround(rt::DisplayObject& menu) {
  rt::Container* holder = menu.parent();
  if (!holder) return nullptr;
  if (auto* flare = holder->child<rt::Clip>(flareName)) return flare;
  if (Repository::GAME_STATE != "catcherGame") return nullptr;
  for (holder = holder->parent(); holder; holder = holder->parent()) {
    if (auto* flare = holder->child<rt::Clip>(flareName)) return flare;
  }
  return nullptr;
}

}  // namespace

void menuClass::requestPhoto() {
  // The nail designer answers the photo button with its own picture.
  if (Repository::GAME_STATE == "manicureScreen") return;
  hideButtons();
  FxSound::PlaySound("saveSound", 1);
  IgniterStatics::hideBanner();
  rt::Clip* flare = flareAround(*this);
  if (!flare) return;
  flare_ = flare->selfAs<rt::Clip>();
  flare->addEventListener(flareDone, rt::Listener(this, &menuClass::onFlareDone));
  flare->gotoAndPlay(flareFirstFrame);
}

// Only the flare run that the photo button started takes the menu's picture.
void menuClass::onFlareDone(rt::Event& /*event*/) {
  if (auto flare = flare_.lock())
    flare->removeEventListener(flareDone, rt::Listener(this, &menuClass::onFlareDone));
  flare_.reset();
  takeSnapshot();
}

void menuClass::takeSnapshot() {
  rt::Container* screen = parent();
  if (!screen) return;
  bool saved = saveJpg::snapshot(*screen, controlsOf(*screen));
  showNotice(saved);
}

void menuClass::showNotice(bool saved) {
  rt::Container& screen = *parent();
  savingScreen_ = PictureNotice::show(screen, saved, savingScreen_.lock());
  // Only the latest timeout is kept: the first expiry ends the notice of every snapshot since. The
  // timeout outlives the menu: once its screen has left, it removes nothing but still shows the banner.
  std::weak_ptr<menuClass> menu = selfAs<menuClass>();
  rt::Object& owner = Repository::STAGE_REF ? static_cast<rt::Object&>(*Repository::STAGE_REF) : *this;
  noticeTimeout_ = rt::setTimeout(owner, noticeMs, [menu] {
    if (auto alive = menu.lock()) return alive->endNotice();
    if (Repository::showBanner) IgniterStatics::showBanner();
  });
}

void menuClass::endNotice() {
  rt::clearTimeout(noticeTimeout_);
  noticeTimeout_ = 0;
  if (auto notice = savingScreen_.lock(); notice && notice->parent() == parent()) {
    PictureNotice::fadeAway(*notice);
  }
  if (Repository::showBanner) IgniterStatics::showBanner();
}

}  // namespace brisella
