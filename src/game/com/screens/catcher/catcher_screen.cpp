/*
 * Keeps the shared state of the catcher game and its saved record, driven by a script on each of
 * the three frames. The title visit starts a run afresh: it picks a background, empties the
 * character table, returns to stage 1 and reads the record, filling in missing entries. The stage
 * panel's visit then rebuilds the table from the fixed offers and the saved unlock flags. Changes
 * made through store and addCoins reach the file at once.
 */
#include "game/com/screens/catcher/catcher_screen.hpp"

#include <cmath>

#include "runtime/log.hpp"
#include "runtime/records.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
namespace {

// The rows below are filled in this order: {2, 3, 6, 5000} is power 2, speed 3, hp 6, price 5000.
struct Stats {
  int power, speed, hp, price;
};
// The three girls offered: the first is hers from the start.
constexpr std::array<Stats, 3> offered = {{{3, 2, 5, 3000}, {2, 3, 6, 5000}, {4, 2, 7, 7000}}};

}  // namespace

catcherScreen::catcherScreen() {
  setName("catcherScreen");
  addFrameScript(titleFrame, rt::Action(this, &catcherScreen::titleVisit));
  addFrameScript(frameOf(readyLabel), rt::Action(this, &catcherScreen::readyVisit));
  addFrameScript(frameOf(gameplayLabel), rt::Action(this, &catcherScreen::gameplayVisit));
}

int catcherScreen::randomRange(int min, int max) {
  // Relies on a random value from 0 up to but not including 1. For 3 to 6, a value of 0.99 gives
  // floor(3.96) + 3 = 6.
  return static_cast<int>(std::floor(rt::Runtime::current().random() * (max - min + 1))) + min;
}

void catcherScreen::titleVisit() {
  auto* title = child<rt::Clip>("opening");
  // Without the title or its background clip the range shrinks to 1 to 1, which gives background
  // 1.
  auto* backgrounds = title ? title->child<rt::Clip>("background_mc") : nullptr;
  currentBackground = randomRange(1, backgrounds ? backgrounds->totalFrames() : 1);
  characterArr = {};
  gotoAndStop(titleFrame);
  currentStage = 1;
  record_ = rt::records::read(recordName);
  if (!record_.is_object()) record_ = nlohmann::json::object();
  bool changed = false;
  if (!record_.contains("bestRecord")) record_["bestRecord"] = 0, changed = true;
  if (!record_.contains("storedCoins") || !record_["storedCoins"].is_number())
    record_["storedCoins"] = 0, changed = true;
  if (!record_.contains("selectedChar") || !record_["selectedChar"].is_number_integer()) {
    record_["selectedChar"] = 1, changed = true;
  }
  selectedChar = record_["selectedChar"].get<int>();
  // character(n) throws outside 1 to 5, so a saved 0 or 9 falls back to the first girl.
  if (selectedChar < 1 || selectedChar > characters) selectedChar = 1;
  if (changed) save();
}

void catcherScreen::readyVisit() {
  gotoAndStop(readyLabel);
  buildCharacters();
}

void catcherScreen::gameplayVisit() {
  gotoAndStop(gameplayLabel);
}

// Rows past the three offers keep empty stats and no price, but their unlock flags are read too.
void catcherScreen::buildCharacters() {
  characterArr = {};
  for (std::size_t i = 0; i < offered.size(); ++i) {
    auto& entry = characterArr.at(i);
    entry.performance_power = offered.at(i).power;
    entry.performance_speed = offered.at(i).speed;
    entry.performance_hp = offered.at(i).hp;
    entry.unlockCoins = offered.at(i).price;
  }
  characterArr.front().isUnlocked = true;
  for (int n = 2; n <= characters; ++n)
    character(n).isUnlocked = flag("char" + std::to_string(n) + "Unlocked");
}

// A missing key or a value of another type reads as 0, so callers need no check of their own.
double catcherScreen::number(const std::string& key) const {
  auto found = record_.find(key);
  return found != record_.end() && found->is_number() ? found->get<double>() : 0;
}

bool catcherScreen::flag(const std::string& key) const {
  auto found = record_.find(key);
  return found != record_.end() && found->is_boolean() && found->get<bool>();
}

void catcherScreen::store(const std::string& key, nlohmann::json value) {
  record_[key] = std::move(value);
  save();
}

// A negative amount spends coins. There is no floor at 0 here, so the caller compares the balance
// first, as unlockChar does.
void catcherScreen::addCoins(double coins) {
  store("storedCoins", number("storedCoins") + coins);
}

// Written at every change, not at the app's end: a killed app keeps what the player earned.
void catcherScreen::save() {
  if (!rt::records::write(recordName, record_)) rt::log("the catcher game's record was not written");
}

}  // namespace brisella
