// The mini-games' once-a-day award, carried by a stand-in game screen on the real game: one item a day
// per game, stored with its date, shown until a tap; and nothing at all when there is nothing to give.

#include "game/com/utils/item_award.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../screens/shop_test.hpp"
#include "game/com/utils/prize_picture.hpp"

namespace brisella {
namespace {

constexpr const char* memoStore = "VORN_STORE_MEMO";
constexpr const char* catcherStore = "VORN_STORE_ZUMBO";

class ItemAwardTest : public ShopTest {
 protected:
  ItemAwardTest() {
    screen = rt::make<rt::Clip>();
    cover = rt::make<rt::Clip>();
    screen->addChild(cover);
    stage().addChild(screen);
  }
  // An award as the memory game carries it: its popup goes in beneath the screen's cover.
  std::shared_ptr<ItemAward> award(const std::string& store) {
    ItemAward::Carrier carrier{
        vesk::DataManager(store + Repository::GAME_ID),
        [this](rt::DisplayObject& popup) { screen->addChildAt(popup.self(), screen->getChildIndex(*cover)); },
        [this] { ++none; }, [this] { ++tapped; }};
    return rt::make<ItemAward>(std::move(carrier));
  }
  static nlohmann::json dateIn(const std::string& store) {
    return rt::records::read(store + Repository::GAME_ID)[TimeManager::rewardDateKey];
  }
  // How many counters differ from `before`, and by how much in all.
  static std::pair<int, int> changes(const nlohmann::json& before) {
    int changed = 0, sum = 0;
    for (const std::string& key : DocumentStatics::myCookieElements->myElements) {
      int by = counter(key) - before[key].get<int>();
      if (by != 0) ++changed, sum += by;
    }
    return {changed, sum};
  }
  std::shared_ptr<rt::Clip> screen, cover;
  int none = 0, tapped = 0;
};

TEST_F(ItemAwardTest, TheFirstAwardUnlocksOneItemKeepsTheDateAndShowsThePrizeUntilATap) {
  nlohmann::json before = DocumentStatics::myCookieElements->playerCookieData;
  int level = DocumentStatics::myFreeElements;
  auto memory = award(memoStore);
  memory->giveAward();
  wait(100);
  ASSERT_TRUE(memory->showing());
  EXPECT_EQ(none, 0);
  EXPECT_TRUE(Repository::popupOpen);
  EXPECT_EQ(changes(before), (std::pair{1, 1}));
  EXPECT_EQ(Repository::symbolName, Repository::myElement + std::to_string(counter(Repository::myElement)));
  EXPECT_EQ(DocumentStatics::myCookieElements->myElements.at(Repository::myNumber), Repository::myElement);
  EXPECT_EQ(DocumentStatics::myFreeElements, level + 1);
  const auto& last = host.phone.tracker.entries.back();
  EXPECT_EQ(last.category + last.action, "Player Level: " + std::to_string(level + 1));
  EXPECT_EQ(dateIn(memoStore), dateOf(today));
  // On the screen beneath its cover, over its backdrop, at the popup's place.
  int at = screen->getChildIndex(*memory->myPopup);
  EXPECT_EQ(screen->getChildIndex(*memory->myBg), at - 1);
  EXPECT_EQ(screen->getChildIndex(*cover), at + 1);
  EXPECT_EQ(memory->myPopup->x(), ItemAward::popupX);
  EXPECT_EQ(memory->myPopup->y(), ItemAward::popupY);

  ASSERT_TRUE(tap("ContainerPopupMc2"));
  EXPECT_EQ(tapped, 1);
  EXPECT_FALSE(memory->showing());
  EXPECT_FALSE(Repository::popupOpen);
  EXPECT_EQ(screen->numChildren(), 1);
  EXPECT_EQ(IgniterStatics::myShopScreen, nullptr);
  EXPECT_EQ(changes(before), (std::pair{1, 1})) << "closing changes nothing";
}

TEST_F(ItemAwardTest, EachGameGivesOneAwardADayOnItsOwnDate) {
  auto memory = award(memoStore);
  memory->giveAward();
  wait(100);
  memory->closePopup();
  int level = DocumentStatics::myFreeElements;
  memory->giveAward();
  wait(100);
  EXPECT_EQ(none, 1) << "the same day";
  EXPECT_FALSE(memory->showing());
  EXPECT_EQ(DocumentStatics::myFreeElements, level);

  auto catcher = award(catcherStore);
  catcher->giveAward();
  wait(100);
  EXPECT_TRUE(catcher->showing()) << "the catcher game keeps a date of its own";
  EXPECT_EQ(DocumentStatics::myFreeElements, level + 1);
}

TEST_F(ItemAwardTest, WhenNothingCanBeGivenNothingChanges) {
  struct Case {
    std::string what;
    std::function<void()> before;
    bool release;  // the game goes before the reply
    int noAwards;
    bool asks;  // whether the date service is asked at all
  };
  // Everything unlocked comes last: it stays so.
  for (const Case& c : std::vector<Case>{
           {"offline", [this] { driver().network(false); }, false, 1, true},
           {"no date", [this] { driver().date("Welcome! Please sign in"); }, false, 1, true},
           {"records refused", [this] { host.phone.store.refuseWrites = true; }, false, 1, true},
           {"game gone", [] {}, true, 0, true},
           {"everything unlocked", [] { completeAllBut({}); }, false, 1, false}}) {
    SCOPED_TRACE(c.what);
    none = 0;
    c.before();
    nlohmann::json counters = DocumentStatics::myCookieElements->playerCookieData;
    std::size_t asked = host.phone.web.requests.size();
    auto memory = award(memoStore);
    memory->giveAward();
    if (c.release) memory.reset();
    wait(100);
    EXPECT_EQ(none, c.noAwards);
    EXPECT_FALSE(Repository::popupOpen);
    EXPECT_EQ(DocumentStatics::myCookieElements->playerCookieData, counters);
    EXPECT_EQ(dateIn(memoStore), dateOf("0/0/0/4/5/2000"));
    EXPECT_EQ(host.phone.web.requests.size() > asked, c.asks);
    driver().network(true);
    driver().date(today);
    host.phone.store.refuseWrites = false;
  }
}

// Decided: an award that comes while the shop is open picks for itself and leaves the shop working.
TEST_F(ItemAwardTest, AnAwardWhileTheShopIsOpenPicksForItselfAndLeavesTheShopWorking) {
  openShop();
  shopScreen* panel = shop();
  std::weak_ptr<shopScreen> held = IgniterStatics::myShopScreen;
  startPick();
  ASSERT_TRUE(boardEnabled());
  std::string shopChoice = panel->myElement;
  int shopCounter = counter(shopChoice);
  auto memory = award(memoStore);
  memory->giveAward();
  wait(100);
  ASSERT_TRUE(memory->showing());
  EXPECT_EQ(panel->myElement, shopChoice) << "the shop's prize stays the shop's";
  int awardRaised = Repository::myElement == shopChoice ? 1 : 0;
  memory->closePopup();
  EXPECT_EQ(shop(), panel) << "the shop keeps its panel";
  pickBox(6);
  EXPECT_EQ(counter(shopChoice), shopCounter + awardRaised + 1);
  endPick();
  back();
  wait(openMs);
  EXPECT_FALSE(shopOpen());
  EXPECT_TRUE(held.expired()) << "the shop's panel is gone with the shop";
}

// A painted item is only a pan of colour: its prize shows the category's tool beside a pot of that colour;
// a slight one lies on its category's stand.
TEST_F(ItemAwardTest, APaintedPrizeShowsItsToolBesideAPotOfItsColourAndASlightOneItsStand) {
  auto plain = prizeItem("top6", "top");
  auto* top = dynamic_cast<rt::Clip*>(plain.get());
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->symbolName(), "top6");

  auto painted = prizeItem("lipsA6", "lipsA");
  auto* picture = dynamic_cast<rt::Container*>(painted.get());
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->numChildren(), 2);
  auto* tool = dynamic_cast<rt::Clip*>(picture->getChildAt(1));
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->symbolName(), "lips");
  rt::Rect pot = picture->getChildAt(0)->getBounds(picture);
  rt::Rect held = tool->getBounds(picture);
  EXPECT_GT(held.x + held.width / 2, pot.x + pot.width / 2) << "the tool stands at the pot's right";
  EXPECT_GT(setFilter(*painted)->width(), pot.width) << "the picture holds both";

  // A pair of brows alone reads as a sleeping face: it lies across the glass of a hand mirror.
  auto brows = prizeItem("eyebrowsA1", "eyebrowsA");
  auto* onStand = dynamic_cast<rt::Container*>(brows.get());
  ASSERT_NE(onStand, nullptr);
  ASSERT_EQ(onStand->numChildren(), 2);
  EXPECT_EQ(dynamic_cast<rt::Clip*>(onStand->getChildAt(0))->symbolName(), "eyebrowsStand");
  EXPECT_EQ(dynamic_cast<rt::Clip*>(onStand->getChildAt(1))->symbolName(), "eyebrowsA1");
  rt::Rect mirror = onStand->getChildAt(0)->getBounds(onStand);
  rt::Rect pair = onStand->getChildAt(1)->getBounds(onStand);
  EXPECT_TRUE(mirror.contains({pair.x + pair.width / 2, pair.y + pair.height / 2}));
  EXPECT_GT(mirror.width, pair.width) << "the brows lie within the glass";
}

}  // namespace
}  // namespace brisella
