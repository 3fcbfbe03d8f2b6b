// The village's creator and remover. The village gets the creators of every screen that a house leads
// to, in the order it takes them, and its own remover; the shell listens to it for the shop and rate
// panels and for the interstitial request that ends each of its arrivals.

#include "game/ads/ad_manager.hpp"
#include "game/clips/symbol47_1562.hpp"
#include "game/code_igniter.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/village_screen.hpp"
#include "game/document_statics.hpp"

namespace brisella {

void codeIgniter::addVillage() {
  bool made = addScreen(myVillageScreen, villageScreen::symbol,
                        [this] {
                          return villageScreen::create({
                              .addSpaScreen = rt::Action(this, &codeIgniter::addSpaScreen),
                              .addJacuzziScreen = rt::Action(this, &codeIgniter::addJacuzziScreen),
                              .addPlayerSelectScreen = rt::Action(this, &codeIgniter::addPlayerSelect),
                              .addCleanupScreen = rt::Action(this, &codeIgniter::addCleanupScreen),
                              .addHairScreen = rt::Action(this, &codeIgniter::addHairScreen),
                              .addDressupScreen = rt::Action(this, &codeIgniter::addDressupScreen),
                              .addPhotoScreen = rt::Action(this, &codeIgniter::addPhotoScreen),
                              .addManicureAnimScreen = rt::Action(this, &codeIgniter::addManicureAnimScreen),
                              .addMiniGameScreen = rt::Action(this, &codeIgniter::addMiniGameScreen),
                              .addDecorationScreen = rt::Action(this, &codeIgniter::addDecorationScreen),
                              .addMemoryGame = rt::Action(this, &codeIgniter::addMemoryGame),
                              .addCatcherGame = rt::Action(this, &codeIgniter::addCatcherGame),
                              .destroyParent = rt::Action(this, &codeIgniter::destroyVillage),
                          });
                        },
                        {.backToVillage = false});
  if (!made) return;
  myVillageScreen->addEventListener(Symbol47_1562::showInterstitial,
                                    rt::Listener(this, &codeIgniter::onVillageInterstitial));
}

void codeIgniter::destroyVillage() {
  if (!myVillageScreen) return;
  myVillageScreen->removeEventListener(Symbol47_1562::showInterstitial,
                                       rt::Listener(this, &codeIgniter::onVillageInterstitial));
  removeScreen(myVillageScreen, true);
}

void codeIgniter::onVillageInterstitial() {
  if (Repository::ads && DocumentStatics::myAds) DocumentStatics::myAds->showInterstitial();
}

}  // namespace brisella
