/*
 * Lets the player unlock a new item through a roulette of nine boxes. Joining the stage builds the
 * store and hooks up the unlock button; a tap then draws a random category that still has an item
 * in the art, and the board is filled with that one prize. The draw stays in myElement until the
 * pick event comes, when prizePicked raises that category's counter in the cookie. With the shop
 * state off or no store, the draw goes to Repository instead and no roulette runs. Leaving the
 * stage takes the roulette listeners off and closes it.
 */
#include "game/com/screens/shop_screen.hpp"

#include <cmath>

#include "game/com/data/repository.hpp"
#include "game/com/utils/elements_cookie.hpp"
#include "game/com/utils/prize_picture.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/document_statics.hpp"
#include "game/igniter_statics.hpp"
#include "game/vesk/force/events/special_event.hpp"
#include "game/vorn_store/roulette/roulette_object.hpp"
#include "game/vorn_store/roulette/roulette_prize_popup_container.hpp"
#include "game/vorn_store/vorn_store.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
namespace {

// The board of nine boxes, in the base area: three columns and three rows.
constexpr double boardX[] = {150, 354, 567};
constexpr double boardY[] = {616, 821, 1027};
// Has to match the two tables: setupRoulette reads them with k % 3 and k / 3, so a tenth box would
// read boardY[3], past its end.
constexpr int boxes = 9;
// The daily prize fills the stage of its card: a tall item stands on the plinth and a flat one is still
// big enough to know.
constexpr double dailyPrizeSide = 240;

}  // namespace

std::shared_ptr<shopScreen> shopScreen::create() {
  auto& art = rt::Runtime::current().library();
  // Without its symbol in the art the panel is a bare one, so onAddedToStage has to allow for a
  // missing button.
  std::shared_ptr<shopScreen> panel =
      art.has(symbol) ? art.create<shopScreen>(symbol) : rt::make<shopScreen>();
  // Buttons on a panel of this name keep the places the art gave them.
  panel->setName(symbol);
  return panel;
}

shopScreen::shopScreen() {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &shopScreen::onAddedToStage));
  addEventListener(rt::events::removedFromStage, rt::Listener(this, &shopScreen::onRemovedFromStage));
}

shopScreen::~shopScreen() = default;

void shopScreen::onAddedToStage() {
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &shopScreen::onAddedToStage));
  vornStore = rt::make<VORNStore>(static_cast<int>(Repository::GAME_WIDTH),
                                  static_cast<int>(Repository::GAME_HEIGHT), *this, Repository::GAME_ID);
  if (auto* button = getChildByName("unlockFreeBtn"))
    button->addEventListener(rt::events::tap, rt::Listener(this, &shopScreen::onUnlockTap));
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackScreen(Repository::GAME_ID + "/shop");
}

void shopScreen::onRemovedFromStage() {
  removeEventListener(rt::events::removedFromStage, rt::Listener(this, &shopScreen::onRemovedFromStage));
  if (!vornStore) return;
  // Both listeners go before closeRoulette, so closing it here can't call back into a panel that
  // is leaving.
  vornStore->removeEventListener(VORNStore::EVENT_ROULETT_PRIZE_PICK,
                                 rt::Listener(this, &shopScreen::prizePicked));
  vornStore->removeEventListener(VORNStore::EVENT_ROULETT_CLOSED, rt::Listener(this, &shopScreen::onClose));
  listeningForPrize_ = false;
  vornStore->closeRoulette();
  vornStore->removeAsChild();
}

// The counter holds the last number unlocked: a key "hat" with counter 4 gives "hat5".
std::string shopScreen::nextItemOf(int index) {
  const std::string& key = DocumentStatics::myCookieElements->myElements.at(index);
  return key + std::to_string(DocumentStatics::myCookieElements->counter(key) + 1);
}

bool shopScreen::inArt(const std::string& name) {
  return rt::Runtime::current().library().has(name);
}

int shopScreen::getRandomElementOf(std::size_t length) {
  return static_cast<int>(std::floor(rt::Runtime::current().random() * static_cast<double>(length)));
}

// Counts the categories that still have a next item, so 0 means nothing is left: of five keys with
// two used up it returns 3.
int shopScreen::checkUnloackedAll() {
  const auto& keys = DocumentStatics::myCookieElements->myElements;
  int left = static_cast<int>(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!inArt(nextItemOf(static_cast<int>(i)))) --left;
  }
  return left;
}

// Needs at least one category, as at() throws on an empty list. myNumber and myElement change even
// when nothing is left and the result is empty.
std::optional<std::string> shopScreen::pick() {
  const auto& keys = DocumentStatics::myCookieElements->myElements;
  myNumber = getRandomElementOf(keys.size());
  myElement = keys.at(myNumber);
  if (checkUnloackedAll() == 0) {
    rt::log("allElementsUnloacked");
    return std::nullopt;
  }
  // A category with a next item exists, so the draws end; each such category is as likely as another.
  while (!inArt(nextItemOf(myNumber))) {
    myNumber = getRandomElementOf(keys.size());
    myElement = keys.at(myNumber);
  }
  return nextItemOf(myNumber);
}

void shopScreen::onUnlockTap() {
  // The pick covers the button, but a press beside a dismissed "Please wait..." may still reach it.
  if (vornStore && vornStore->isRouletteReady && vornStore->isRouletteActive()) return;
  detetectElements();
}

void shopScreen::detetectElements() {
  if (!Repository::SHOP_STATE || !vornStore) {
    pickForAward();
    return;
  }
  auto prize = pick();
  if (!prize) return;
  setupRoulette(*prize);
  vornStore->structure->setVisible(true);
  // Closing the roulette without a pick leaves the prize listener on, so the flag keeps the next
  // start from adding it again.
  if (!listeningForPrize_) {
    vornStore->addEventListener(VORNStore::EVENT_ROULETT_PRIZE_PICK,
                                rt::Listener(this, &shopScreen::prizePicked));
    listeningForPrize_ = true;
  }
  vornStore->addEventListener(VORNStore::EVENT_ROULETT_CLOSED, rt::Listener(this, &shopScreen::onClose));
  vornStore->startRoulette();
}

// When nothing is left, Repository keeps the values of the earlier draw.
bool shopScreen::pickForAward() {
  auto prize = pick();
  if (!prize) return false;
  Repository::symbolName = *prize;
  Repository::myElement = myElement;
  Repository::myNumber = myNumber;
  return true;
}

void shopScreen::setupRoulette(const std::string& myObject) {
  auto& art = rt::Runtime::current().library();
  auto sky = art.create(skySymbol);
  auto nightSky = art.create(nightSkySymbol);
  auto item = prizeItem(myObject, myElement);
  std::shared_ptr<rt::Clip> picture = setFilter(*item);
  fitPrize(*picture, dailyPrizeSide);
  auto popup = art.create<RoulettePrizePopupContainer>(prizePopupSymbol);
  std::vector<std::shared_ptr<RouletteObject>> board;
  for (int k = 0; k < boxes; ++k) {
    // Box names count from 1 and places from 0: k = 5 is myBoxRulette6 at column 2, row 1, which
    // is (567, 821). All boxes share one prize and picture, so the box picked doesn't change what
    // is won.
    auto box = art.create<RouletteClip>("myBoxRulette" + std::to_string(k + 1));
    box->setPosition(boardX[k % 3], boardY[k / 3]);
    board.push_back(std::make_shared<RouletteObject>(myObject, box, picture));
  }
  vornStore->initialiseRoulette(std::move(board), sky, nightSky, popup);
}

void shopScreen::prizePicked(rt::Event& event) {
  vornStore->removeEventListener(VORNStore::EVENT_ROULETT_PRIZE_PICK,
                                 rt::Listener(this, &shopScreen::prizePicked));
  listeningForPrize_ = false;
  elementsCookie& cookie = *DocumentStatics::myCookieElements;
  // Saves the number nextItemOf put in the prize's name, so myElement must still be the category
  // drawn for this roulette.
  if (!cookie.saveData(myElement, cookie.counter(myElement) + 1)) return;  // unclaimed: the day is kept
  event.preventDefault();                                                  // the prize is taken
  DocumentStatics::myFreeElements += 1;
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackAction("Player Level: ",
                                                std::to_string(DocumentStatics::myFreeElements));
}

void shopScreen::onClose() {
  vornStore->structure->setVisible(false);
  vornStore->removeEventListener(VORNStore::EVENT_ROULETT_CLOSED, rt::Listener(this, &shopScreen::onClose));
}

}  // namespace brisella
