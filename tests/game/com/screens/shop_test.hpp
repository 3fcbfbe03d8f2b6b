#pragma once
// The shop panel and its daily pick on the simulated phone, opened from the title screen as a child
// opens it, with the bundled date service answering a date of the test's choosing.

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../shell/shell_test.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/shop_screen.hpp"
#include "game/com/utils/elements_cookie.hpp"
#include "game/com/utils/time_manager.hpp"
#include "game/document_statics.hpp"
#include "game/igniter_statics.hpp"
#include "game/vesk/will/screen/screen_manager.hpp"
#include "game/vorn_store/info_popup.hpp"
#include "game/vorn_store/roulette/roulette_manager.hpp"
#include "game/vorn_store/roulette/screen/pick_screen.hpp"
#include "game/vorn_store/vorn_store.hpp"
#include "runtime/records.hpp"

namespace brisella {

inline sim::PlayOptions withoutAds(sim::PlayOptions options = {}) {
  options.ads = false;
  return options;
}

class ShopTest : public ShellTest {
 protected:
  static constexpr const char* today = "10/30/0/15/6/2026";
  static constexpr double openMs = 800;      // a panel or a popup has come up
  static constexpr double prizeMs = 2500;    // a box flips, the board fades and the prize pops up
  static constexpr double closingMs = 2000;  // the prize goes and the pick ends

  explicit ShopTest(sim::PlayOptions options = withoutAds()) : ShellTest(std::move(options)) {
    driver().date(today);
    wait(100);
  }

  bool tap(const std::string& target) {
    auto result = driver().tap(target);
    if (!result.ok) ADD_FAILURE() << target << ": " << result.error;
    return result.ok;
  }
  void openShop() {
    tap("shopBtn");
    wait(openMs);
  }
  void startPick() {
    tap("unlockFreeBtn");
    wait(openMs);
  }
  void pickBox(int box) {
    tap("myBoxRulette" + std::to_string(box));
    wait(prizeMs);
  }
  // A tap anywhere ends a pick that gave its prize.
  void endPick() {
    tap("360,640");
    wait(closingMs);
  }
  shopScreen* shop() const { return IgniterStatics::myShopScreen.get(); }
  vesk::Structure& pickDisplay() { return *shop()->vornStore->structure; }

  // The shown object of the kind on the pick's display, if any.
  template <class T>
  T* shownOn(rt::Container& in) {
    for (const auto& child : in.children()) {
      if (auto* found = dynamic_cast<T*>(child.get()); found && found->shown()) return found;
      if (auto* inner = dynamic_cast<rt::Container*>(child.get()))
        if (T* deeper = shownOn<T>(*inner)) return deeper;
    }
    return nullptr;
  }
  template <class T>
  T* shown() {
    return shop() && shop()->vornStore ? shownOn<T>(pickDisplay()) : nullptr;
  }
  std::string countdown() {
    auto* popup = shown<WaitPopup>();
    return popup ? popup->titleText->text() : "";
  }
  // Whether the board takes presses on its boxes.
  bool boardEnabled() {
    auto* screen = dynamic_cast<PickScreen*>(pickDisplay().screenManager->currentScreen.get());
    return screen && screen->container->mouseChildren();
  }

  static int counter(const std::string& key) { return DocumentStatics::myCookieElements->counter(key); }
  // Every category complete but the ones named, as after a long time of play.
  static void completeAllBut(const std::vector<std::string>& open) {
    for (const std::string& key : DocumentStatics::myCookieElements->myElements)
      if (std::find(open.begin(), open.end(), key) == open.end())
        DocumentStatics::myCookieElements->saveData(key, 99);
  }
  static nlohmann::json storedDate() {
    return rt::records::read(VORNStore::recordPrefix + Repository::GAME_ID)[TimeManager::rewardDateKey];
  }
  static nlohmann::json dateOf(const std::string& text) {
    return TimeManager::dateFromResult(text)->toObject();
  }
};

}  // namespace brisella
