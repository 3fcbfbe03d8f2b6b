#pragma once
// ItemAward: the once-a-day item award of a mini-game, written once for the memory game and the catcher
// game. An attempt asks the date service and, when a day has passed since the game's last award and
// some item is still locked, unlocks the next item of a random category and shows it in the prize popup
// (ContainerPopupMc2 over the dimming backdrop bg) until the player taps it. The unlock and the new
// reward date are stored together, when the popup shows.
//
// The game that carries the award owns it (made with rt::make); an attempt belongs to it, so a reply
// that comes after the game has gone changes nothing. While the popup shows, Repository::popupOpen is
// set; it is cleared when the popup closes or the award goes.

#include <functional>
#include <memory>
#include <string>

#include "game/vesk/wit/data/data_manager.hpp"
#include "runtime/callback.hpp"
#include "runtime/clip.hpp"
#include "runtime/net.hpp"

namespace brisella {

class TimeManager;
class shopScreen;

class ItemAward : public rt::Object {
 public:
  static constexpr const char* popupSymbol = "ContainerPopupMc2";
  static constexpr const char* backdropSymbol = "bg";
  static constexpr double popupX = 360, popupY = 665;

  struct Carrier {
    // The game's own reward store ("VORN_STORE_MEMO" or "VORN_STORE_ZUMBO" + GAME_ID).
    vesk::DataManager store;
    // Puts the popup on the game's screen; the backdrop then goes in just beneath it.
    std::function<void(rt::DisplayObject& popup)> place;
    // The attempt ends without an award: nothing left, the day not over, or no date from the service.
    rt::Action noAward{};
    // A tap closed the popup (the memory game then leaves).
    rt::Action tapped{};
  };

  explicit ItemAward(Carrier carrier);
  ~ItemAward() override;

  // Starts an attempt. Another attempt may start before the first has its reply: the replies are handled
  // in turn, and the first that gives the award uses up the day.
  void giveAward();
  // How many categories still have a next item (0: everything is unlocked).
  static int checkUnloackedAll();
  // The tap on the popup: closes it, then `tapped`.
  void onClick();
  // Closes the popup without `tapped` (the back key in the catcher game).
  void closePopup();
  bool showing() const { return myPopup != nullptr; }
  // Clears the attempt's active mark and asks again / only clears it.
  void refresh();
  void close() { active_ = false; }

  std::shared_ptr<TimeManager> timeManager;
  std::shared_ptr<rt::Clip> myPopup;
  std::shared_ptr<rt::Clip> myBg;

 private:
  void checkIfWaiting();
  void call() { active_ = true; }
  void getTimeFromServer();
  void onNetworkError() const;
  void gotTimeFromServer(const std::shared_ptr<TimeManager>& asked, const std::string& reply);
  // Unlocks the picked item and keeps the date, both or neither.
  bool grant(const TimeManager& asked);
  void openPanel();
  void takeDown();
  shopScreen& picker();

  Carrier carrier_;
  bool active_ = false;
  std::shared_ptr<shopScreen> ownPicker_;  // a hidden panel made to pick with
  std::vector<std::shared_ptr<rt::UrlLoader>> requests_;
  std::shared_ptr<rt::DisplayObject> prize_;
};

}  // namespace brisella
