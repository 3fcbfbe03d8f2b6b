#pragma once
// RouletteManager: runs one daily pick at a time for the VORNStore facade that owns it. It asks the date
// service, compares the reply with the date of the last prize, and shows either the board of boxes or
// the countdown under it; when a prize is picked it keeps the new date and announces the prize, and
// when the pick ends it announces the close. Screens are switched one at a time by the facade's
// structure; popups lie on its display root.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/vesk/will/structure.hpp"
#include "runtime/net.hpp"
#include "runtime/object.hpp"

namespace brisella {

class InfoPopup;
class WaitPopup;
class TimeManager;
class VORNStore;
class RoulettePrizePopupContainer;
struct RouletteObject;

class RouletteManager : public rt::Object {
 public:
  static constexpr const char* waitText = "Please wait...";
  static constexpr const char* failureText =
      "Connection Failed \n Please check your connection and try again";
  // Pictures that tell a child who cannot read what the popups say.
  static constexpr const char* waitPicture = "waitPicture";
  static constexpr const char* offlinePicture = "offlinePicture";
  static constexpr const char* countdownPicture = "countdownPicture";

  RouletteManager();
  ~RouletteManager() override;

  std::vector<std::shared_ptr<RouletteObject>> elements;
  vesk::Structure* structure = nullptr;
  std::shared_ptr<rt::Clip> background;
  std::shared_ptr<rt::Clip> reward_background;
  std::shared_ptr<RoulettePrizePopupContainer> popup_container;
  std::optional<std::string> picked_reward_id;
  std::shared_ptr<TimeManager> timeManager;
  bool isActive = false;
  bool testing = false;  // skips the day rule; nothing in the game sets it

  void init(vesk::Structure& structure, std::vector<std::shared_ptr<RouletteObject>> elements);
  // Starts a pick: "Please wait..." and the date request.
  void call();
  // The countdown popup over the locked board.
  void pleaseWait();
  // Asks the date service again, as a pick does when its countdown has ended.
  void refresh();
  // The reward screen has the prize popup open: keeps the date and announces the prize.
  void prizePicked();
  void close();
  void saveDateAndClose();

  VORNStore* facade() const;

 private:
  void ask();
  void gotDate(const std::string& reply);
  void failed();
  void onFailureClosed();
  void onWaitClosed();
  void countdownEnded();
  void showTime();
  void onEmptyLoaded(rt::Event& event);
  void dropPopups();
  bool saveDate();
  void loadPick(bool enabled);

  std::shared_ptr<InfoPopup> waitingPopup_;
  std::shared_ptr<InfoPopup> failurePopup_;
  std::shared_ptr<WaitPopup> countdownPopup_;
  std::shared_ptr<rt::UrlLoader> request_;
  bool closing_ = false;
};

}  // namespace brisella
