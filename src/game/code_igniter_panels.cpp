// The panels that screens ask for and that lie on the stage above everything: the shop and the rate
// panel.

#include "game/code_igniter.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/utils/tapped_button.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

void codeIgniter::openShopScreen() {
  // The shop panel arrives with its own issue. Opening it will set shopIsOpen, make the panel (or take
  // myShopScreen), put it on the stage with its closeBtn closing it, hide the banner and set SHOP_STATE.
}

void codeIgniter::closeShopScreen() {
  shopIsOpen = false;
  showBanner();
  // Here the panel's closeBtn stops being heard and the panel leaves the stage, ending a pick.
  myShopScreen.reset();
  Repository::SHOP_STATE = false;
  collectGarbage();
}

void codeIgniter::openRateScreen() {
  if (rateScreenOpen) return;  // a second request while it shows would leave the first one behind
  myRateScreen = rt::Runtime::current().library().create("rateScreen");
  Repository::STAGE_REF->addChild(myRateScreen);
  hideBanner();
  rateScreenOpen = true;
  myRateScreen->addEventListener(rt::events::tap, rt::Listener(this, &codeIgniter::onRateTap));
}

void codeIgniter::onRateTap(rt::Event& event) {
  if (tappedButton(event, "yesBtn")) {
    rt::Runtime::current().device().openUrl(Repository::GAME_URL);
    closeRateScreen();
  } else if (tappedButton(event, "noBtn")) {
    closeRateScreen();
  }
}

void codeIgniter::closeRateScreen() {
  if (!myRateScreen) return;
  showBanner();
  myRateScreen->removeEventListener(rt::events::tap, rt::Listener(this, &codeIgniter::onRateTap));
  rateScreenOpen = false;
  if (myRateScreen->parent()) myRateScreen->parent()->removeChild(*myRateScreen);
  myRateScreen.reset();
}

}  // namespace brisella
