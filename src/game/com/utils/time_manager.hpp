#pragma once
// TimeManager: the date-service side of every once-a-day reward. It asks the service for the date,
// holds the server date beside the target (the stored date of the last reward plus one day), tells
// whether the wait is still on, and runs a one-second countdown with its HH:MM:SS text. The daily reward
// keeps one for its whole life; each mini-game award attempt makes a fresh one.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/vesk/wit/data/data_manager.hpp"
#include "game/vesk/wit/time/date_object.hpp"
#include "game/vesk/wit/utils/timer_object.hpp"
#include "runtime/callback.hpp"
#include "runtime/net.hpp"
#include "runtime/object.hpp"

namespace brisella {

class TimeManager : public rt::Object {
 public:
  static constexpr const char* rewardDateKey = "last_reward_date";
  static constexpr double tickMs = 1000;

  // The last reward date of a store that has never given one: midnight on 4 June 2000, long enough ago
  // that its first reward is always due.
  static nlohmann::json firstRewardDate();

  std::shared_ptr<vesk::DateObject> current_date;  // none until setDate
  vesk::DateObject target_date;
  std::shared_ptr<vesk::TimerObject> timetrack;  // the running countdown, or none

  // The date as the service's text gives it (read leniently: pieces that are no number count 0).
  static std::shared_ptr<vesk::DateObject> dateFromResult(std::string_view text);
  // Whether a reply is the service's date: six whole numbers joined by "/", white space around it
  // allowed. Anything else (a login page, an empty body) is no date.
  static bool isDateText(std::string_view text);

  // Sends the date request. `onReply` gets a reply that is a date; a transfer error and a reply that is
  // no date both go to `onFailure`. The caller keeps the loader: releasing it cancels the request.
  static std::shared_ptr<rt::UrlLoader> requestDate(const rt::Object& owner,
                                                    const std::function<void(const std::string&)>& onReply,
                                                    const std::function<void()>& onFailure);

  void setDate(std::shared_ptr<vesk::DateObject> cdate) { current_date = std::move(cdate); }
  // Target := the store's last reward date (the base date when it has none) plus one day.
  void aimAt(const vesk::DataManager& store);
  // The day since the last reward has not passed yet; reaching the target exactly allows the reward.
  bool hasTime() const;

  // Calls `fun` at once and after every second the server date moves on, until it passes the target:
  // then the countdown stops and `endFun` runs instead.
  void startTrackTime(rt::Action fun, rt::Action endFun);
  void endTrackTime();
  // The wait from the server date to the target as HH:MM:SS, whole days counted into the hours.
  std::string timeToWait_hms() const;

 private:
  void tick();
  rt::Action fun_, endFun_;
};

}  // namespace brisella
