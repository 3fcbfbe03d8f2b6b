// The memory game's once-a-day award, tried when the last level is won: the date service says whether a
// day has passed since the game's last award; if so one more item of a random category is unlocked and
// shown in a prize popup until the player taps it, and the day is stored with the unlock.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/com/data/repository.hpp"
#include "game/com/screens/memory_game.hpp"
#include "game/com/utils/elements_cookie.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/document_statics.hpp"
#include "game/igniter_statics.hpp"
#include "game/settings.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
namespace {

constexpr const char* rewardDateKey = "last_reward_date";
constexpr const char* popupSymbol = "ContainerPopupMc2";
constexpr const char* backdropSymbol = "bg";
constexpr double popupX = 360, popupY = 665;
constexpr double prizeSide = 160;  // the longer side of the prize picture
constexpr double glowMargin = 10;
constexpr rt::Glow prizeGlow{.color = 0xffffff, .alpha = 0.4, .blurX = 70, .blurY = 70, .strength = 2};

rt::Library& art() {
  return rt::Runtime::current().library();
}

// The next item of a category: the key followed by its counter plus one, when the art has it.
std::string nextItem(const std::string& key) {
  return key + std::to_string(DocumentStatics::myCookieElements->counter(key) + 1);
}

bool hasNextItem(const std::string& key) {
  return art().has(nextItem(key));
}

// Six whole numbers joined by "/": anything else (a login page, an empty body) is no date.
bool isDateText(std::string_view text) {
  int fields = 1;
  bool digit = false;
  for (char c : text) {
    if (c == '/') {
      if (!digit) return false;
      ++fields;
      digit = false;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
      return false;
    }
  }
  return fields == 6 && digit;
}

}  // namespace

int memoryGame::checkUnloackedAll() const {
  const auto& keys = DocumentStatics::myCookieElements->myElements;
  return static_cast<int>(std::count_if(keys.begin(), keys.end(), hasNextItem));
}

void memoryGame::giveAward() {
  if (checkUnloackedAll() == 0) return showFinalPanel();
  checkIfWaiting();
}

void memoryGame::checkIfWaiting() {
  currentDate_.reset();
  call();
  getTimeFromServer();
}

void memoryGame::call() {
  attemptActive_ = true;
}

void memoryGame::refresh() {
  attemptActive_ = false;
  checkIfWaiting();
}

void memoryGame::close() {
  attemptActive_ = false;
}

void memoryGame::getTimeFromServer() {
  dateLoader_ = rt::make<rt::UrlLoader>();
  dateLoader_->addEventListener(rt::events::complete, rt::Listener(this, &memoryGame::gotTimeFromServer));
  dateLoader_->addEventListener(rt::events::ioError, rt::Listener(this, &memoryGame::onNetworkError));
  dateLoader_->load(Settings::current().dateUrl());
}

void memoryGame::onNetworkError() {
  if (!myMemoryScreen || leaving_) return;
  showFinalPanel();
}

void memoryGame::gotTimeFromServer() {
  if (!myMemoryScreen || leaving_) return;  // the game has gone meanwhile
  std::string reply = dateLoader_ ? dateLoader_->data : "";
  if (!isDateText(reply)) return onNetworkError();
  vesk::DateObject now;
  now.getDateFromString(reply);
  vesk::DateObject target;
  target.fromObject(DocumentStatics::dataManager->loadData(rewardDateKey).value_or(nullptr));
  target.addDay(1);
  if (target.isNewerThan(now)) return showFinalPanel();
  currentDate_ = now;
  if (!pick()) return showFinalPanel();
  openPanel();
}

// A random category that has a next item, in the three fields of the pick.
bool memoryGame::pick() {
  const auto& keys = DocumentStatics::myCookieElements->myElements;
  if (checkUnloackedAll() == 0) return false;
  std::size_t n = 0;
  do {
    n = static_cast<std::size_t>(
        std::floor(rt::Runtime::current().random() * static_cast<double>(keys.size())));
  } while (!hasNextItem(keys[n]));
  Repository::symbolName = nextItem(keys[n]);
  Repository::myElement = keys[n];
  Repository::myNumber = static_cast<int>(n);
  return true;
}

void memoryGame::openPanel() {
  Repository::popupOpen = true;
  auto item = art().create(Repository::symbolName);
  auto picture = setFilter(*item);
  IgniterStatics::hideBanner();
  myBg = art().create(backdropSymbol);
  myPopup = art().create(popupSymbol);
  myPopup->setPosition(popupX, popupY);
  if (picture->height() >= picture->width()) {
    picture->setHeight(prizeSide);
    picture->setScaleX(picture->scaleY());
  } else {
    picture->setWidth(prizeSide);
    picture->setScaleY(picture->scaleX());
  }
  picture->setPosition(-picture->width() / 2, -picture->height() / 2);
  myPopup->addChild(picture);
  auto& transition = piece("transitionAnim");
  myMemoryScreen->addChildAt(myPopup, std::max(0, myMemoryScreen->getChildIndex(transition) - 1));
  myMemoryScreen->addChildAt(myBg, std::max(0, myMemoryScreen->getChildIndex(*myPopup) - 1));
  // The unlock and the day are stored together, before any tap, so closing the app keeps both.
  auto& cookie = *DocumentStatics::myCookieElements;
  const std::string& key = cookie.myElements.at(static_cast<std::size_t>(Repository::myNumber));
  cookie.saveData(Repository::myElement, cookie.counter(key) + 1);
  ++DocumentStatics::myFreeElements;
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackAction("Player Level: ",
                                                std::to_string(DocumentStatics::myFreeElements));
  myPopup->addEventListener(rt::events::tap, rt::Listener(this, &memoryGame::onClick));
  DocumentStatics::dataManager->saveData(rewardDateKey, currentDate_->toObject());
}

// The item drawn whole into a picture with a soft white glow around it.
std::shared_ptr<rt::Clip> memoryGame::setFilter(rt::Clip& symbol) {
  int w = std::max(1, static_cast<int>(std::ceil(symbol.width())));
  int h = std::max(1, static_cast<int>(std::ceil(symbol.height())));
  auto first = std::make_shared<rt::BitmapData>(w, h, true);
  first->draw(symbol, rt::Matrix::translation(w / 2.0, h / 2.0));
  // A drawing leaves out the drawn object's own glow, so the glowing holder goes into a frame.
  auto holder = rt::make<rt::Clip>();
  holder->addChild(rt::make<rt::Bitmap>(first, true));
  holder->setGlow(prizeGlow);
  auto frame = rt::make<rt::Clip>();
  frame->addChild(holder);
  auto second = std::make_shared<rt::BitmapData>(w + 2 * static_cast<int>(glowMargin),
                                                 h + 2 * static_cast<int>(glowMargin), true);
  second->draw(*frame, rt::Matrix::translation(glowMargin, glowMargin));
  auto result = rt::make<rt::Clip>();
  result->addChild(rt::make<rt::Bitmap>(second, true));
  return result;
}

void memoryGame::onClick() {
  closePopup();
  yesClicked();
}

void memoryGame::closePopup() {
  if (myPopup) {
    myPopup->removeEventListener(rt::events::tap, rt::Listener(this, &memoryGame::onClick));
    if (myPopup->parent()) myPopup->parent()->removeChild(*myPopup);
  }
  if (myBg && myBg->parent()) myBg->parent()->removeChild(*myBg);
  myPopup.reset();
  myBg.reset();
  IgniterStatics::myShopScreen.reset();
  IgniterStatics::showBanner();
  Repository::popupOpen = false;
}

}  // namespace brisella
