#pragma once
// villageScreen: the village hub, the screen the player comes back to from every activity. A panorama
// of houses scrolls sideways under the finger; the current character walks a path to five of the houses
// while the two others stand by, all three in their saved outfits. Five houses send her walking first,
// five lead away at once behind the cover, the shop house opens the shop panel, and the mini-game house
// opens a chooser of the two mini-games. The shell creates a new village for every visit with its
// thirteen callbacks and owns it; leaving always calls one creator and then `destroyParent`. What lasts
// from visit to visit (scroll position, the walker's house) lives in Repository.

#include <memory>
#include <string>
#include <string_view>

#include "runtime/callback.hpp"
#include "runtime/clip.hpp"
#include "runtime/stage.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class Trailer;

class villageScreen : public rt::Clip {
 public:
  static constexpr const char* symbol = "villageScreen";
  static constexpr const char* pannelSymbol = "chooseGamePannel";

  // The panorama follows the finger only toward targets strictly inside these bounds.
  static constexpr double panoramaLeftmost = -1400, panoramaRightmost = 0;
  static constexpr double followSeconds = 0.2;    // one tween a tick, so the panorama lags a little
  static constexpr double tapTolerance = 20;      // horizontal units between press and tap, both included
  static constexpr double tutorialFromX = -1100;  // the first visit sweeps from here to finalPosition
  static constexpr double finalPosition = 0;
  static constexpr double tutorialSeconds = 1.5;
  static constexpr double msPerCoverFrame = 900.0 / 30;  // the start waits this long per curtain frame
  static constexpr double directLeaveMs = 3000;
  static constexpr double walkSeconds = 3.3;
  static constexpr double coverAfterArrivalMs = 400;
  static constexpr double leaveAfterArrivalMs = 3000;
  static constexpr double trailAfterCoverMs = 700;
  static constexpr double collectAfterReleaseMs = 250;  // the garbage collection after a drag or a tap

  // The shell's creators and the village's own remover, in the order the shell hands them over.
  // `addHairScreen` and `addMiniGameScreen` are kept but no house leads there.
  struct Callbacks {
    rt::Action addSpaScreen, addJacuzziScreen, addPlayerSelectScreen, addCleanupScreen, addHairScreen,
        addDressupScreen, addPhotoScreen, addManicureAnimScreen, addMiniGameScreen, addDecorationScreen,
        addMemoryGame, addCatcherGame, destroyParent;
  };

  // Makes the village from the art; it takes "villageScreen" as the game's state at once. Everything
  // else starts when it is added to the display.
  static std::shared_ptr<villageScreen> create(Callbacks callbacks);

  villageScreen();

  // Turns the house taps off. The village calls it when it starts leaving; the shell calls it before it
  // removes the village on the way to the title screen.
  void destroyVillage();

  // The frame of a label in the clip; when several labels share the name the last wins; -1 when none.
  static int getFrameByLabel(const rt::Clip& clip, std::string_view label);

 private:
  // Arrival.
  void onJoinStage();
  void onLeaveStage();
  void showCharacters();
  void placePanorama();
  void turnInputOn();

  // Scrolling.
  void onPanoramaPress(rt::Event& event);
  void follow();
  void onRelease();
  double pointerX(rt::Point stagePoint) const;

  // Taps on the houses.
  void tapsOn();
  void onTap(rt::Event& event);
  void walkHouseTapped(std::string_view house, bool restsThere);
  void miniGameHouseTapped();
  void directHouseTapped(const rt::Action& creator);
  void startAtOnce(std::string_view house);
  void playHouseSound();

  // The walk and what follows it.
  void showPath();
  void startGameFunction();
  void leaveAfterArrival(const rt::Action& creator);
  void startTranz();
  void removeTrail();
  void leave(const rt::Action& creator);

  // The mini-game chooser.
  void openPannel();
  void closeMiniPannel();
  void addMiniGame(rt::Event& event);
  void connectPannel(bool on);

  rt::Clip& container() const { return require<rt::Clip>("container"); }
  rt::Clip& myPath() const { return container().require<rt::Clip>("myPath"); }
  rt::Clip& myPers() const { return myPath().require<rt::Clip>("myPers"); }
  rt::Clip& transitionAnim() const { return require<rt::Clip>("transitionAnim"); }

  Callbacks callbacks_;
  double myX = 0;    // the pointer x at the last press on the panorama
  double prevX = 0;  // panorama x minus pointer x at that press
  bool following_ = false;
  bool leaving_ = false;  // a house has been chosen: no tap starts anything more
  std::weak_ptr<rt::Stage> releaseStage_;
  std::shared_ptr<Trailer> myTrail_;
  std::shared_ptr<rt::Clip> myPannel_;
};

}  // namespace brisella
