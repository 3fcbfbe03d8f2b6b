// The panels that screens ask for and that lie on the stage above everything: the shop and the rate
// panel.

#include "game/code_igniter.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/shop_screen.hpp"
#include "game/com/utils/dialog_backdrop.hpp"
#include "game/com/utils/tapped_button.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

void codeIgniter::openShopScreen() {
  if (shopIsOpen) return;  // a second request while it shows would leave the first panel behind
  shopIsOpen = true;
  // Always a fresh panel: one that a mini-game award made to pick with stays the award's, and it empties
  // myShopScreen only while that still holds its own panel.
  myShopScreen = shopScreen::create();
  Repository::STAGE_REF->addChild(myShopScreen);  // its own set-up runs now
  if (auto* close = myShopScreen->getChildByName("closeBtn"))
    close->addEventListener(rt::events::tap, rt::Listener(this, &codeIgniter::onShopClose));
  hideBanner();
  Repository::SHOP_STATE = true;
}

void codeIgniter::onShopClose() {
  closeShopScreen();
}

void codeIgniter::closeShopScreen() {
  shopIsOpen = false;
  showBanner();
  if (myShopScreen) {
    if (auto* close = myShopScreen->getChildByName("closeBtn"))
      close->removeEventListener(rt::events::tap, rt::Listener(this, &codeIgniter::onShopClose));
    myShopScreen->removeFromParent();  // ends a pick
    myShopScreen.reset();
  }
  Repository::SHOP_STATE = false;
  collectGarbage();
}

void codeIgniter::openRateScreen() {
  if (rateScreenOpen) return;  // a second request while it shows would leave the first one behind
  myRateScreen = createDialog("rateScreen");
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
  myRateScreen->removeFromParent();
  myRateScreen.reset();
}

}  // namespace brisella
