#pragma once
// codeIgniter: the game's screen-flow controller. It creates every screen with the callbacks through
// which the screen hands over to the next one, keeps it while it is up and removes it when asked; it
// opens and closes the shop and rate panels that screens ask for, answers the device's back key, its
// quit dialogs and the app going to the background and back. The main clip (DocumentClass) makes the one
// controller at start-up; adding it to the stage sets it up and shows the title screen.
//
// Screens reach its statics through IgniterStatics and never include this header.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/igniter_statics.hpp"
#include "runtime/clip.hpp"
#include "runtime/display.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class playerSelectScreen;
class introScreen;
class villageScreen;
class dressupScreen;
class photoScreen;
class decorationScreen;
class spaScreen;
class jacuzziScreen;
class cleanupScreen;
class hairScreen;
class manicureAnimScreen;
class manicureScreen;
class memoryGame;
class miniGameScreen;

// How the controller's creators put a screen up. It stands outside the controller so that its
// defaults can serve as a default argument of the controller's own functions.
struct ScreenPlacing {
  bool belowOthers = false;   // the title screen lies under everything else of the controller
  bool panels = true;         // the controller answers its requests for the shop and rate panels
  bool backToVillage = true;  // without its art the player comes back to the village
};

class codeIgniter : public rt::Container, public IgniterStatics {
 public:
  // The transitions that a screen, or the back key, starts take this long before the next screen comes.
  static constexpr double leaveMs = 3000;

  codeIgniter();
  ~codeIgniter() override;

  // Screen creators and remove callbacks. A creator whose screen is already up does nothing, so a
  // screen that asks twice for its successor still gets one; a remove callback of a screen that is not up
  // does nothing either.
  void addIntroScreen();
  void destroyIntro();
  void addVillage();
  void destroyVillage();
  void addPlayerSelect();
  void destroyIntroPlayerSelectScreen();
  void addDressupScreen();
  void destroyDressupScreen();
  void addPhotoScreen();
  void destroyPhotoScreen();
  void addDecorationScreen();
  void destroyDecorationScreen();
  void addSpaScreen();
  void destroySpaScreen();
  void addJacuzziScreen();
  void destroyJacuzziScreen();
  void addCleanupScreen();
  void destroyCleanupScreen();
  void addHairScreen();
  void destroyHairScreen();
  void addManicureAnimScreen();
  void destroyManicureAnimScreen();
  void addManicureScreen();
  void destroyManicureScreen();
  void addMiniGameScreen();
  void destroyMiniGameScreen();
  void addMemoryGame();
  void destructGame();
  void addCatcherGame();
  void destroyCatcherGame();

  // The back key, as the device sends it; public for the tests' routing table.
  void handleKeysMenu(rt::Event& event);
  void deactivateGame();
  void activateGame();

  // How many garbage collections the controller has asked the runtime for, for the tests: a request
  // leaves nothing on the screen to see it by.
  int garbageRequests() const { return garbageRequests_; }

 private:
  // Set-up, once, when the controller first reaches the stage.
  void setUp();
  void initMyAd();
  void initTracking();
  void addNative();
  void onInterstitialClosed();
  void onMoreGamesClosed();

  // Asks the runtime twice for a garbage collection, as after a screen of many pictures goes.
  void collectGarbage();
  // Listens on a screen for its requests of the shop and rate panels, or stops.
  void listenForPanels(rt::EventDispatcher& screen);
  void stopListening(rt::EventDispatcher& screen);
  // Each arrival in the village ends with a request for an interstitial ad.
  void onVillageInterstitial();

  // Panels on the stage.
  void openShopScreen();
  void closeShopScreen();
  void onShopClose();
  void openRateScreen();
  void closeRateScreen();
  void onRateTap(rt::Event& event);

  // The back key's answers.
  void routeBack();
  // The back key on the character select: the cover, then the screen's own leave.
  void backOnPlayerSelect();
  void backOnTitle();
  void showQuitScreen();
  void onTitleQuitTap(rt::Event& event);
  void showVillageQuit();
  void onVillageQuitTap(rt::Event& event);
  void destroyVillageScreen();
  void backOnDressup();
  void backOnPhoto();
  void backOnDecoration();
  void backOnDecorationDone();
  void backOnTreatment();
  void backOnManicure();
  void backOnMemory();
  void backOnQuiz();
  void backOnCatcher();
  void closeQuitDialog();
  void setVolumes();
  using Placing = ScreenPlacing;
  // The steps every creator shares: nothing while its screen is up; when the art lacks `symbol`, a log
  // line and, as `placing` says, the way back to the village; otherwise `make` builds the screen, which
  // is added and listened to. True when a screen was made.
  template <class Screen, class Make>
  bool addScreen(std::shared_ptr<Screen>& slot, std::string_view symbol, Make make, Placing placing = {});
  // The steps every remove callback shares; `collect` asks for a garbage collection afterwards, as after
  // a screen of many pictures.
  template <class Screen>
  void removeScreen(std::shared_ptr<Screen>& slot, bool collect);
  bool artHas(std::string_view symbol, const Placing& placing);
  void place(const std::shared_ptr<rt::DisplayObject>& screen, const Placing& placing);
  void unplace(rt::DisplayObject& screen);
  // What a creator does when the art lacks its screen: the player comes back to the village once the
  // screen that asked has gone, so no tap ever ends on an empty stage.
  void returnToVillage();
  // The treatment screens' creator, shared by the five.
  template <class Screen>
  void addTreatment(std::shared_ptr<Screen>& slot, void (codeIgniter::*destroy)());

  std::shared_ptr<introScreen> myIntroScreen;
  std::shared_ptr<playerSelectScreen> myPlayerSelectScreen;
  // The screens that are up, one of each kind.
  std::shared_ptr<villageScreen> myVillageScreen;
  std::shared_ptr<dressupScreen> myDressupScreen;
  std::shared_ptr<photoScreen> myPhotoScreen;
  std::shared_ptr<decorationScreen> myDecorationScreen;
  std::shared_ptr<spaScreen> mySpaScreen;
  std::shared_ptr<jacuzziScreen> myJacuzziScreen;
  std::shared_ptr<cleanupScreen> myCleanupScreen;
  std::shared_ptr<hairScreen> myHairScreen;
  std::shared_ptr<manicureAnimScreen> myManicureAnimScreen;
  std::shared_ptr<manicureScreen> myManicureScreen;
  std::shared_ptr<memoryGame> myMemoryGame;
  std::shared_ptr<miniGameScreen> myMiniGameScreen;
  std::shared_ptr<rt::Clip> myQuitConfirmScren;
  std::shared_ptr<rt::Clip> myRateScreen;
  bool shopIsOpen = false;
  bool rateScreenOpen = false;
  bool soundWasOn = false;
  rt::TimeoutId myTimer = 0;
  bool setUp_ = false;
  int garbageRequests_ = 0;
};

template <class Screen, class Make>
bool codeIgniter::addScreen(std::shared_ptr<Screen>& slot, std::string_view symbol, Make make,
                            Placing placing) {
  if (slot || !artHas(symbol, placing)) return false;
  slot = make();
  place(slot, placing);
  return true;
}

template <class Screen>
void codeIgniter::removeScreen(std::shared_ptr<Screen>& slot, bool collect) {
  if (!slot) return;
  unplace(*slot);
  slot.reset();
  if (collect) collectGarbage();
}

}  // namespace brisella
