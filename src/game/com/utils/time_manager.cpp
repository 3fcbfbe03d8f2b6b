/*
 * Checks and requests the server's date, then counts it forward against a target. The date and the
 * target have to be set, through setDate and aimAt, before hasTime or the countdown can mean
 * anything. startTrackTime enlists a timer whose tick advances current_date and calls one of the
 * two stored actions.
 */
#include "game/com/utils/time_manager.hpp"

#include <fmt/format.h>

#include "game/settings.hpp"
#include "game/vesk/wit/utils/timekeeper.hpp"

namespace brisella {
namespace {

constexpr int dateFields = 6;
constexpr std::int64_t hoursPerDay = 24;

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\r\n\f\v";
  auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

nlohmann::json TimeManager::firstRewardDate() {
  vesk::DateObject date;
  // Months count from 0 here, so 5 is June.
  date.setDate(0, 0, 0, 4, 5, 2000);
  return date.toObject();
}

std::shared_ptr<vesk::DateObject> TimeManager::dateFromResult(std::string_view text) {
  auto date = std::make_shared<vesk::DateObject>();
  date->getDateFromString(text);
  return date;
}

bool TimeManager::isDateText(std::string_view text) {
  text = trimmed(text);
  int fields = 0;
  std::size_t start = 0;
  // Runs while start equals the size too, so a trailing "/" yields an empty last piece and is
  // refused, as is empty text.
  while (start <= text.size()) {
    std::size_t end = std::min(text.find('/', start), text.size());
    std::string_view piece = text.substr(start, end - start);
    constexpr std::size_t longestField = 9;  // keeps every field inside 32 bits
    if (piece.empty() || piece.size() > longestField ||
        piece.find_first_not_of("0123456789") != std::string_view::npos)
      return false;
    ++fields;
    start = end + 1;
  }
  return fields == dateFields;
}

std::shared_ptr<rt::UrlLoader> TimeManager::requestDate(
    const rt::Object& owner, const std::function<void(const std::string&)>& onReply,
    const std::function<void()>& onFailure) {
  auto loader = rt::make<rt::UrlLoader>();
  rt::UrlLoader* raw = loader.get();
  // The listener holds a plain pointer because a shared one would make the loader keep itself
  // alive, and releasing it would no longer cancel the request.
  loader->addEventListener(rt::events::complete, rt::Listener(owner, [raw, onReply, onFailure](rt::Event&) {
                             if (isDateText(raw->data)) {
                               onReply(raw->data);
                             } else {
                               onFailure();
                             }
                           }));
  loader->addEventListener(rt::events::ioError,
                           rt::Listener(owner, [onFailure](rt::Event&) { onFailure(); }));
  loader->load(Settings::current().dateUrl());
  return loader;
}

void TimeManager::aimAt(const vesk::DataManager& store) {
  vesk::DateObject last;
  last.fromObject(store.loadData(rewardDateKey).value_or(nullptr));
  last.addDay(1);
  target_date = last;
}

bool TimeManager::hasTime() const {
  // False also when no date has been set, so false alone does not prove that the wait is over.
  return current_date && target_date.isNewerThan(*current_date);
}

void TimeManager::startTrackTime(rt::Action fun, rt::Action endFun) {
  fun_ = std::move(fun);
  endFun_ = std::move(endFun);
  vesk::TimerOptions options;
  options.onIntervalDone = rt::Action(this, &TimeManager::tick);
  timetrack = std::make_shared<vesk::TimerObject>(tickMs, 0, std::move(options));
  vesk::Timekeeper::enlist(timetrack);
  if (fun_) fun_();
}

void TimeManager::tick() {
  if (!current_date) return;
  // Advances the shared object itself, so whoever passed it to setDate sees it move.
  current_date->addSeconds(1);
  // Strictly newer: with a target of 12:00:00 the tick that reaches it still redraws, showing
  // 00:00:00, and the one to 12:00:01 ends the countdown.
  if (current_date->isNewerThan(target_date)) {
    endTrackTime();
    // The timer is stopped first and the action is called through a copy, so it may start a new
    // countdown, which overwrites endFun_, while it runs.
    if (auto end = endFun_) end();
    return;
  }
  if (auto redraw = fun_) redraw();
}

void TimeManager::endTrackTime() {
  // Calling this with no countdown running does nothing.
  if (!timetrack) return;
  vesk::Timekeeper::kill(*timetrack);
  timetrack.reset();
}

std::string TimeManager::timeToWait_hms() const {
  auto [seconds, minutes, hours, days] =
      target_date.getDifference(current_date ? *current_date : vesk::DateObject{});
  // A wait of 1 day, 2 hours, 3 minutes and 4 seconds reads 26:03:04.
  return fmt::format("{:02}:{:02}:{:02}", hours + days * hoursPerDay, minutes, seconds);
}

}  // namespace brisella
