#include "game/com/utils/menu_class.hpp"

#include <algorithm>
#include <cmath>

#include "game/com/data/repository.hpp"
#include "game/com/utils/sound_toggle.hpp"
#include "game/document_statics.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/library.hpp"
#include "runtime/stage.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr std::string_view toggleName = "menuBtn";
constexpr std::string_view backName = "backBtn";
constexpr std::string_view backdropName = "myBg";
constexpr std::string_view soundName = "soundBtn";

// The open column below the toggle, top to bottom; the back button ends it.
constexpr std::string_view column[] = {"rateBtn", "shopBtn", "soundBtn", "photoBtn", "backBtn"};

}  // namespace

menuClass::menuClass() {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &menuClass::onJoinStage));
}

bool menuClass::fades(std::string_view name) {
  return name != backName && std::find(std::begin(column), std::end(column), name) != std::end(column);
}

void menuClass::onJoinStage(rt::Event& /*event*/) {
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &menuClass::onJoinStage));
  auto& backdrop = control(backdropName);
  backdrop.setVisible(false);
  backdrop.setAlpha(0);
  for (const auto& child : children()) {
    iy_[child->name()] = child->y();
    child->addEventListener(rt::events::tap, rt::Listener(this, &menuClass::onControlTap));
    // Faded in the art: out of the way of taps until the menu opens.
    if (fades(child->name()) && child->alpha() == 0) child->setVisible(false);
  }
  if (Repository::GAME_STATE == "villageScreen") control(backName).setVisible(false);
}

void menuClass::onControlTap(rt::Event& event) {
  auto* tapped = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
  if (!tapped) return;
  std::string_view name = tapped->name();
  if (!menuClicked && fades(name)) return;
  if (name == toggleName) {
    if (menuClicked) {
      hideButtons();
    } else {
      showButtons();
    }
  } else if (name == soundName) {
    SoundToggle::toggle();
    SoundToggle::showState(control(soundName));
  } else if (name == "photoBtn") {
    requestPhoto();
  } else if (name == "shopBtn") {
    requestPanel(IgniterStatics::addShopScreenEvent);
  } else if (name == "rateBtn") {
    requestPanel(IgniterStatics::addRateScreenEvent);
  } else if (name == backName && Repository::GAME_STATE == "catcherGame") {
    catcherGameBack();
  }
}

void menuClass::showButtons() {
  control(toggleName).gotoAndStop(2);
  menuClicked = true;
  auto& backdrop = control(backdropName);
  rt::tween::killTweensOf(backdrop);
  double top = control(toggleName).y();
  for (std::size_t i = 0; i < std::size(column); ++i) {
    auto& button = control(column[i]);
    rt::TweenVars vars{.y = top + dif * static_cast<double>(i + 1)};
    if (fades(column[i])) {
      button.setVisible(true);
      vars.alpha = 1;
    }
    rt::tween::to(button, slideSeconds, vars);
  }
  SoundToggle::showState(control(soundName));
  backdrop.setVisible(true);
  backdrop.addEventListener(rt::events::tap, rt::Listener(this, &menuClass::onBackdropTap));
  rt::tween::to(backdrop, backdropSeconds, {.alpha = 1});
}

void menuClass::onBackdropTap(rt::Event& /*event*/) {
  hideButtons();
}

void menuClass::hideButtons() {
  control(toggleName).gotoAndStop(1);
  menuClicked = false;
  // Closed buttons keep their distance to the top edge of a tall screen, and rise where no banner is.
  double lift = std::abs(Repository::GAME_HEIGHT - DocumentStatics::hr) / 2;
  if (!Repository::ads) lift += noBannerLift;
  for (std::string_view name : column) {
    rt::TweenVars vars{.y = iy_[std::string(name)] - lift};
    if (fades(name)) {
      vars.alpha = 0;
      vars.autoAlpha = true;  // hidden once faded, so it takes no taps
    }
    rt::tween::to(control(name), slideSeconds, vars);
  }
  SoundToggle::showState(control(soundName));
  auto& backdrop = control(backdropName);
  backdrop.setVisible(true);
  backdrop.setAlpha(1);
  rt::tween::to(backdrop, backdropSeconds, {.alpha = 0, .autoAlpha = true});
}

// The memory game asks on the game object around its screen clip, the catcher game on the stage, every
// other screen on itself.
rt::EventDispatcher* menuClass::panelTarget() {
  if (Repository::GAME_STATE == "memoryGame") return parent() ? parent()->parent() : nullptr;
  if (Repository::GAME_STATE == "catcherGame") return stage();
  return parent();
}

void menuClass::requestPanel(std::string_view eventName) {
  if (rt::EventDispatcher* target = panelTarget()) target->dispatch(eventName);
}

}  // namespace brisella
