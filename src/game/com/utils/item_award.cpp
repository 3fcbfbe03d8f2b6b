/*
 * Grants one more item of a category when the server's time allows it, and shows the prize in a
 * popup. giveAward leads to a time request; its reply picks an item, saves the unlock and opens
 * the panel, while the other outcomes go to the carrier's noAward. The carrier also supplies the
 * store for the reward date, the popup's place and the tap callback. Repository::popupOpen and the
 * shared shop panel in IgniterStatics are set here and must be released with the popup.
 */
#include "game/com/utils/item_award.hpp"
#include "game/com/utils/dialog_backdrop.hpp"

#include <algorithm>

#include "game/com/data/repository.hpp"
#include "game/com/screens/shop_screen.hpp"
#include "game/com/utils/elements_cookie.hpp"
#include "game/com/utils/prize_picture.hpp"
#include "game/com/utils/time_manager.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/document_statics.hpp"
#include "game/igniter_statics.hpp"
#include "game/vesk/wit/utils/timekeeper.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
ItemAward::ItemAward(Carrier carrier) : carrier_(std::move(carrier)) {}

ItemAward::~ItemAward() {
  if (showing()) Repository::popupOpen = false;
  // Clears the shared panel only while it is still this award's own, so one put there by others
  // stays.
  if (ownPicker_ && IgniterStatics::myShopScreen == ownPicker_) IgniterStatics::myShopScreen.reset();
}

int ItemAward::checkUnloackedAll() {
  return shopScreen::checkUnloackedAll();
}

// A count of 0 ends the award here, before a time request is made.
void ItemAward::giveAward() {
  if (checkUnloackedAll() == 0) {
    if (carrier_.noAward) carrier_.noAward();
    return;
  }
  checkIfWaiting();
}

void ItemAward::checkIfWaiting() {
  timeManager = rt::make<TimeManager>();
  vesk::Timekeeper::summon();
  call();
  getTimeFromServer();
}

// Asks for the time again without the count test that giveAward makes first.
void ItemAward::refresh() {
  active_ = false;
  getTimeFromServer();
}

void ItemAward::getTimeFromServer() {
  if (!timeManager) timeManager = rt::make<TimeManager>();
  // Finished requests are dropped just before a new one joins, so the list keeps those still
  // loading.
  std::erase_if(requests_, [](const auto& request) { return !request->loading(); });
  // The reply goes to the manager that was current when it was asked for, even if checkIfWaiting
  // has since replaced it.
  std::shared_ptr<TimeManager> asked = timeManager;
  requests_.push_back(TimeManager::requestDate(
      *this, [this, asked](const std::string& reply) { gotTimeFromServer(asked, reply); },
      [this] { onNetworkError(); }));
}

void ItemAward::onNetworkError() const {
  if (carrier_.noAward) carrier_.noAward();
}

// The tests run in order and stop at the first that rules the award out. grant comes last because
// it writes to the records, and it needs the item that pickForAward has just chosen.
void ItemAward::gotTimeFromServer(const std::shared_ptr<TimeManager>& asked, const std::string& reply) {
  asked->setDate(TimeManager::dateFromResult(reply));
  asked->aimAt(carrier_.store);
  // Every step from here to the shown popup runs in this one delivery: no tap or tick falls between the
  // unlock and the stored date.
  if (asked->hasTime() || showing() || !picker().pickForAward() || !grant(*asked)) {
    if (carrier_.noAward) carrier_.noAward();
    return;
  }
  openPanel();
}

shopScreen& ItemAward::picker() {
  // The open shop keeps its own pick and its own choice: an award picks with a panel of its own then.
  auto& held = IgniterStatics::myShopScreen;
  if (held && !held->onStage()) return *held;  // a hidden picker that another award made
  ownPicker_ = rt::make<shopScreen>();
  // Fills the shared place only when it is empty, so an open shop's panel is not replaced.
  if (!held) held = ownPicker_;
  return *ownPicker_;
}

// Saves the counter and the reward date as a pair. If a counter of 4 is saved as 5 and the date is
// then refused, 4 is written back and the award fails.
bool ItemAward::grant(const TimeManager& asked) {
  elementsCookie& cookie = *DocumentStatics::myCookieElements;
  int before = cookie.counter(Repository::myElement);
  if (!cookie.saveData(Repository::myElement, before + 1)) return false;
  if (!carrier_.store.saveData(TimeManager::rewardDateKey, asked.current_date->toObject())) {
    cookie.saveData(Repository::myElement, before);  // not the one without the other
    return false;
  }
  // Raised only after both writes succeed, so a failed award leaves the player's level alone.
  DocumentStatics::myFreeElements += 1;
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackAction("Player Level: ",
                                                std::to_string(DocumentStatics::myFreeElements));
  return true;
}

void ItemAward::openPanel() {
  Repository::popupOpen = true;
  auto item = prizeItem(Repository::symbolName, Repository::myElement);
  prize_ = setFilter(*item);
  IgniterStatics::hideBanner();
  myBg = createDialog(backdropSymbol);
  myPopup = rt::Runtime::current().library().create(popupSymbol);
  myPopup->setPosition(popupX, popupY);
  fitPrize(*prize_, prizeSide);
  // Uses the size that fitPrize has just set: a prize of 100 by 80 goes to (-50, -40).
  prize_->setPosition(-prize_->width() / 2, -prize_->height() / 2);
  prize_->setMouseEnabled(false);
  myPopup->addChild(prize_);
  if (carrier_.place) carrier_.place(*myPopup);
  // The popup has a parent only once the carrier has placed it. Inserting the backdrop at the
  // popup's own index puts it directly beneath.
  if (auto* holder = myPopup->parent()) holder->addChildAt(myBg, holder->getChildIndex(*myPopup));
  myPopup->addEventListener(rt::events::tap, rt::Listener(*this, [this](rt::Event&) { onClick(); }));
}

// Does nothing when no popup is showing; otherwise a second call would bring the banner back and
// clear popupOpen again.
void ItemAward::takeDown() {
  if (!showing()) return;
  if (prize_) prize_->removeFromParent();
  if (myPopup) myPopup->removeFromParent();
  if (myBg) myBg->removeFromParent();
  prize_.reset();
  myPopup.reset();
  myBg.reset();
  if (ownPicker_ && IgniterStatics::myShopScreen == ownPicker_) IgniterStatics::myShopScreen.reset();
  ownPicker_.reset();
  IgniterStatics::showBanner();
  Repository::popupOpen = false;
}

void ItemAward::onClick() {
  if (!showing()) return;
  // Comes before the callback, so the carrier finds the popup gone and popupOpen false and can
  // open something else.
  takeDown();
  if (carrier_.tapped) carrier_.tapped();
}

// Closes as a tap does, but without calling the carrier's tapped.
void ItemAward::closePopup() {
  takeDown();
}

}  // namespace brisella
