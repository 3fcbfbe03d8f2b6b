/*
 * Carries a pick from call to its closed event through replies and listeners that arrive later.
 * refresh shows the waiting popup and sends the date request; gotDate then loads the board,
 * enabled or locked under a countdown, while failed shows a popup whose closing ends the pick. The
 * endings meet in close, which isActive lets through once a pick, and onEmptyLoaded announces the
 * close when the empty screen is in. init has to come before call, as structure is a bare pointer
 * that the manager does not own.
 */
#include "game/vorn_store/roulette/roulette_manager.hpp"

#include "game/com/utils/time_manager.hpp"
#include "game/vesk/will/screen/screen_manager.hpp"
#include "game/vesk/wit/utils/timekeeper.hpp"
#include "game/vorn_store/empty_screen.hpp"
#include "game/vorn_store/info_popup.hpp"
#include "game/vorn_store/roulette/screen/pick_screen.hpp"
#include "game/vorn_store/vorn_store.hpp"

namespace brisella {
namespace {

constexpr const char* screenPackage = "vorn_store.roulette.screen";

// Closes a popup that is open, once.
template <class P>
void closeOnce(std::shared_ptr<P>& popup) {
  if (!popup) return;
  // Taking the pointer out first leaves the member null, so whatever destroy sets off finds no
  // popup left to close.
  auto closing = std::move(popup);
  // Listeners go before destroy: otherwise EVENT_DESTROYED would reach onWaitClosed or
  // onFailureClosed and end a pick that only wants its popup gone, as in countdownEnded.
  closing->removeAllEventListeners();
  closing->destroy();
}

}  // namespace

RouletteManager::RouletteManager() : timeManager(rt::make<TimeManager>()) {
  vesk::Timekeeper::summon();
}

RouletteManager::~RouletteManager() = default;

VORNStore* RouletteManager::facade() const {
  if (!structure) return nullptr;
  // VORNStore's constructor puts its own pointer into extra. This form of any_cast gives null
  // instead of throwing when extra is empty or holds another type.
  auto* held = std::any_cast<VORNStore*>(&structure->extra);
  return held ? *held : nullptr;
}

void RouletteManager::init(vesk::Structure& on, std::vector<std::shared_ptr<RouletteObject>> boxes) {
  structure = &on;
  elements = std::move(boxes);
}

void RouletteManager::call() {
  // A pick that ends without a prize then reports no id, and not the one of the pick before.
  picked_reward_id.reset();
  isActive = true;
  structure->pillar->setMouseEnabled(true);
  refresh();
}

void RouletteManager::refresh() {
  closeOnce(waitingPopup_);
  waitingPopup_ = VORNStore::createInfopopup(*this, *structure->pillar, waitText, true);
  waitingPopup_->addPicture(waitPicture);
  waitingPopup_->show();
  ask();
}

void RouletteManager::ask() {
  request_ = TimeManager::requestDate(
      *this, [this](const std::string& reply) { gotDate(reply); }, [this] { failed(); });
}

void RouletteManager::gotDate(const std::string& reply) {
  request_.reset();
  // The date of the reply and the aim taken from the saved data both have to be in place before
  // hasTime is asked.
  timeManager->setDate(TimeManager::dateFromResult(reply));
  timeManager->aimAt(*structure->dataManager);
  closeOnce(waitingPopup_);
  // hasTime means that the wait still runs: the countdown goes up and the board loads locked
  // beneath it. With testing set the board comes up enabled all the same.
  if (timeManager->hasTime() && !testing) {
    pleaseWait();
    loadPick(false);
  } else {
    loadPick(true);
  }
}

// Without a date the day rule cannot be judged, so no board is loaded and closing this popup ends
// the pick.
void RouletteManager::failed() {
  request_.reset();
  closeOnce(waitingPopup_);
  failurePopup_ = VORNStore::createInfopopup(*this, *structure->pillar, failureText, true);
  failurePopup_->addPicture(offlinePicture);
  failurePopup_->createX();
  failurePopup_->addEventListener(vesk::Popup::EVENT_DESTROYED,
                                  rt::Listener(this, &RouletteManager::onFailureClosed));
  failurePopup_->show();
}

void RouletteManager::onFailureClosed() {
  // Let go before close, whose dropPopups would otherwise destroy a popup that is already
  // destroyed.
  failurePopup_.reset();
  close();
}

void RouletteManager::loadPick(bool enabled) {
  structure->screenManager->loadScreen(
      vesk::ScreenClass::of<VORNStore::PICKSCREEN_CLASS>("PickScreen", screenPackage),
      PickScreen::Parameter{this, enabled});
}

void RouletteManager::pleaseWait() {
  closeOnce(countdownPopup_);
  // The title stays blank until showTime first fills it.
  countdownPopup_ = VORNStore::createWaitPopup(*this, *structure->pillar, "", true);
  countdownPopup_->addPicture(countdownPicture);
  countdownPopup_->createX();
  countdownPopup_->addEventListener(vesk::Popup::EVENT_DESTROYED,
                                    rt::Listener(this, &RouletteManager::onWaitClosed));
  countdownPopup_->show();
  // Ends any earlier tracking, so that two countdowns do not run for one popup.
  timeManager->endTrackTime();
  timeManager->startTrackTime(rt::Action(this, &RouletteManager::showTime),
                              rt::Action(this, &RouletteManager::countdownEnded));
}

void RouletteManager::showTime() {
  if (countdownPopup_) countdownPopup_->changeTime(timeManager->timeToWait_hms());
}

void RouletteManager::onWaitClosed() {
  timeManager->endTrackTime();
  countdownPopup_.reset();
  close();
}

// The wait is over while its popup still shows: the popup closes and the pick asks again, so that the
// board comes up enabled under the player's eyes without the pick closing first.
void RouletteManager::countdownEnded() {
  closeOnce(countdownPopup_);
  refresh();
}

// Returns false when no date has come from the service or the save fails. prizePicked then gives
// no prize, while saveDateAndClose closes regardless.
bool RouletteManager::saveDate() {
  if (!timeManager->current_date) return false;
  return structure->dataManager->saveData(TimeManager::rewardDateKey, timeManager->current_date->toObject());
}

void RouletteManager::prizePicked() {
  // A pick closed before its prize popup opened (the host went away) gives nothing and keeps the day.
  if (!isActive || !facade()) return;
  vesk::DataManager& store = *structure->dataManager;
  // Read before saveDate overwrites it, so that it can be put back if the prize goes unclaimed.
  auto previous = store.loadData(TimeManager::rewardDateKey);
  if (!saveDate()) return;
  vesk::SpecialEvent prize(VORNStore::EVENT_ROULETT_PRIZE_PICK, picked_reward_id.value_or(""), false, true);
  // A false result from dispatchEvent counts as claimed and keeps the new date. A true one brings
  // the previous date back, or null if there was none, so the day's pick is not used up.
  bool claimed = !facade()->dispatchEvent(prize);
  // Date and unlock are kept together or not at all.
  if (!claimed) store.saveData(TimeManager::rewardDateKey, previous.value_or(nullptr));
}

void RouletteManager::saveDateAndClose() {
  // A pick that has already ended leaves the saved date alone.
  if (isActive) saveDate();
  close();
}

void RouletteManager::dropPopups() {
  closeOnce(waitingPopup_);
  closeOnce(failurePopup_);
  closeOnce(countdownPopup_);
}

void RouletteManager::close() {
  if (!isActive) return;
  // Cleared before the steps below, so that a call that comes back here through one of them
  // returns at the check above.
  isActive = false;
  request_.reset();  // a reply for a closed pick changes nothing
  timeManager->endTrackTime();
  dropPopups();
  structure->pillar->setMouseEnabled(false);
  // Listening starts before the load, so its end is caught however soon it comes.
  structure->screenManager->addEventListener(vesk::BaseScreenManager::FINISHED_LOAD_SCREEN,
                                             rt::Listener(this, &RouletteManager::onEmptyLoaded));
  structure->screenManager->loadScreen(vesk::ScreenClass::of<EmptyScreen>("EmptyScreen", "vorn_store"));
}

void RouletteManager::onEmptyLoaded(rt::Event&) {
  // An earlier screen of the pick may finish loading first.
  if (!dynamic_cast<EmptyScreen*>(structure->screenManager->currentScreen.get())) return;
  // Taken off before the event goes out, so that each close is announced once.
  structure->screenManager->removeEventListener(vesk::BaseScreenManager::FINISHED_LOAD_SCREEN,
                                                rt::Listener(this, &RouletteManager::onEmptyLoaded));
  // Listeners get a std::string, or an empty any when no box led to the reward screen, so they
  // have to test for a value before casting.
  std::any id = picked_reward_id ? std::any(*picked_reward_id) : std::any();
  vesk::SpecialEvent closed(VORNStore::EVENT_ROULETT_CLOSED, std::move(id));
  if (VORNStore* store = facade()) store->dispatchEvent(closed);
}

}  // namespace brisella
