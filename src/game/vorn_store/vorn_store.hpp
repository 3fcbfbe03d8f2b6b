#pragma once
// VORNStore: the once-a-day reward component's facade. A host makes one with the game size, a parent
// container and the game identifier; hands it the boxes, the two backgrounds and the prize popup clip;
// starts and closes picks; and hears two events on it: a prize picked and a pick closed. The host owns
// the facade, the facade its display (a framework Structure put on the parent) and the one pick manager.
//
// The prize event is cancelable: the host claims the prize by preventing its default. A prize that no
// host claims is not given, and the pick's date is not kept either, so the day is not used up.

#include <memory>
#include <string>
#include <vector>

#include "game/vesk/will/structure.hpp"
#include "game/vesk/wit/data/data_manager.hpp"
#include "runtime/event.hpp"

namespace brisella {

class RouletteManager;
class RoulettePrizePopupContainer;
class InfoPopup;
class WaitPopup;
class PickScreen;
struct RouletteObject;

class VORNStore : public rt::EventDispatcher {
 public:
  static constexpr const char* EVENT_ROULETT_CLOSED = "event_roulette_close";
  static constexpr const char* EVENT_ROULETT_PRIZE_PICK = "event_roulette_prize_pick";
  static constexpr const char* recordPrefix = "VORN_STORE_";
  static constexpr const char* x_mark_class = "x_mark";
  static constexpr const char* popup_font = "Quicksand";
  // The classes the pick manager makes for the countdown popup and the pick screen.
  using WAIT_POPUP_CLASS = WaitPopup;
  using PICKSCREEN_CLASS = PickScreen;

  // Made with rt::make; puts its display on `parent` at once.
  VORNStore(int game_width, int game_height, rt::Container& parent, std::string game_id);
  ~VORNStore() override;

  std::string gameID;
  int width, height;
  bool landscape;
  vesk::DataManager dataManager;
  std::shared_ptr<vesk::Structure> structure;
  std::shared_ptr<RouletteManager> rouletteManager;
  std::vector<std::shared_ptr<RouletteObject>> roulette_array;
  bool isRouletteReady = false;

  void initialiseRoulette(std::vector<std::shared_ptr<RouletteObject>> roulette_array,
                          std::shared_ptr<rt::Clip> background, std::shared_ptr<rt::Clip> reward_background,
                          std::shared_ptr<RoulettePrizePopupContainer> popup_container);
  void startRoulette();
  void closeRoulette();
  bool isRouletteActive() const;
  void addAsChild(rt::Container& parent) const;
  void removeAsChild();
  void hardcodeSizes(int width, int height, double x, double y);
  void testingRoulette();

  // The popups and the X mark of a pick, put on `parent` unshown.
  static std::shared_ptr<InfoPopup> createInfopopup(RouletteManager& manager, rt::Container& parent,
                                                    const std::string& text, bool overlay = false);
  static std::shared_ptr<WaitPopup> createWaitPopup(RouletteManager& manager, rt::Container& parent,
                                                    const std::string& time, bool overlay = false);
  static std::shared_ptr<rt::DisplayObject> createX(RouletteManager& manager);
  // A text popup closed by its own tick: the tick sits beside the text and the popup closes when a
  // press on it is released.
  static std::shared_ptr<InfoPopup> createOkInfopopup(RouletteManager& manager, rt::Container& parent,
                                                      const std::string& text, bool overlay = false);
  // The tick, drawn at half size, with a clear hit zone over its whole extent.
  static std::shared_ptr<rt::Clip> createCheckMark();

 private:
  bool ready() const;
};

}  // namespace brisella
