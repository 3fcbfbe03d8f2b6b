// The daily-reward component on its own, hosted by a test: what it announces, and that a prize it
// announces is kept, with its date, only when the host claims it.

#include "game/vorn_store/vorn_store.hpp"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../shell/shell_test.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/utils/time_manager.hpp"
#include "game/vorn_store/info_popup.hpp"
#include "game/vorn_store/roulette/roulette_manager.hpp"
#include "game/vorn_store/roulette/roulette_object.hpp"
#include "game/vorn_store/roulette/roulette_prize_popup_container.hpp"
#include "runtime/records.hpp"

namespace brisella {
namespace {

constexpr const char* gameId = "test.pick";
constexpr const char* today = "9/15/0/2/3/2026";

// Hosts a store on an otherwise empty clip and writes what it announces into heard, in order of
// arrival. The claim flag is read when a prize is announced, so a test sets it before the pick.
class VornStoreTest : public ShellTest {
 protected:
  VornStoreTest() : ShellTest(quiet()) {
    driver().date(today);
    host_ = rt::make<rt::Clip>();
    stage().addChild(host_);
    facade = rt::make<VORNStore>(720, 1280, *host_, gameId);
    facade->addEventListener(VORNStore::EVENT_ROULETT_PRIZE_PICK, [this](rt::Event& e) {
      heard.push_back("prize " + std::any_cast<std::string>(e.as<vesk::SpecialEvent>()->parameter));
      // Preventing the default is how the host claims the prize; without it the stored date stays
      // as it was.
      if (claim) e.preventDefault();
    });
    facade->addEventListener(VORNStore::EVENT_ROULETT_CLOSED, [this](rt::Event& e) {
      auto& id = e.as<vesk::SpecialEvent>()->parameter;
      // The parameter may be empty, and any_cast would throw on an empty any, so that case is
      // written as null.
      heard.push_back("closed " + (id.has_value() ? std::any_cast<std::string>(id) : std::string("null")));
    });
  }
  static sim::PlayOptions quiet() {
    sim::PlayOptions options;
    options.ads = false;
    return options;
  }
  // Gives the store nine boxes that all hold dress7, so the expected prize does not depend on
  // which box is tapped.
  void prepare() {
    rt::Library& art = host.runtime->library();
    auto picture = rt::make<rt::Clip>();
    std::vector<std::shared_ptr<RouletteObject>> boxes;
    for (int k = 1; k <= 9; ++k) {
      auto box = art.create<RouletteClip>("myBoxRulette" + std::to_string(k));
      // Boxes count from 1 and fill rows of three: box 6 gets column 2 and row 1, and so stands at
      // (560, 821).
      const int column = (k - 1) % 3, row = (k - 1) / 3;
      box->setPosition(150 + 205 * column, 616 + 205 * row);
      boxes.push_back(std::make_shared<RouletteObject>("dress7", box, picture));
    }
    facade->initialiseRoulette(boxes, art.create("sky_class"), art.create("nightsky_class"),
                               art.create<RoulettePrizePopupContainer>("ContainerPopupMc"));
  }
  // Plays one whole round: start, tap a box, then tap a bare point on the screen, with waits for
  // each stage to finish. A failed ASSERT here returns from this helper only, and the calling test
  // goes on to its own checks.
  void pickABox() {
    prepare();
    facade->startRoulette();
    wait(800);
    ASSERT_TRUE(driver().tap("myBoxRulette3").ok);
    wait(2500);
    ASSERT_TRUE(driver().tap("100,300").ok);
    wait(2000);
  }
  // Reads the saved record itself instead of asking the store, so the tests see what was really
  // kept.
  static nlohmann::json stored() {
    return rt::records::read(std::string(VORNStore::recordPrefix) + gameId)[TimeManager::rewardDateKey];
  }

  std::shared_ptr<rt::Clip> host_;
  std::shared_ptr<VORNStore> facade;
  std::vector<std::string> heard;
  bool claim = true;
};

TEST_F(VornStoreTest, BeforeItIsReadyAPickOnlySaysSo) {
  facade->startRoulette();
  facade->closeRoulette();
  wait(500);
  auto& log = host.phone.logLines;
  // Starting and closing each log the line once, hence two.
  EXPECT_EQ(std::count(log.begin(), log.end(), "##! Call initialiseRoulette first !"), 2);
  const auto& asked = host.phone.web.requests;
  EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                          [](const std::string& url) { return url.find("date_v2") != std::string::npos; }),
            0);
  EXPECT_TRUE(heard.empty());
}

TEST_F(VornStoreTest, AClaimedPrizeKeepsItsDateAndIsAnnouncedBeforeTheClose) {
  pickABox();
  EXPECT_EQ(heard, (std::vector<std::string>{"prize dress7", "closed dress7"}));
  EXPECT_EQ(stored(), TimeManager::dateFromResult(today)->toObject());
  EXPECT_FALSE(facade->isRouletteActive());
}

TEST_F(VornStoreTest, APrizeNobodyClaimsLeavesTheDayAsItWas) {
  claim = false;
  // Taken before the round, so the later comparison holds whatever the record contained at that
  // time.
  nlohmann::json before = stored();
  pickABox();
  EXPECT_EQ(heard.front(), "prize dress7");
  EXPECT_EQ(stored(), before);
}

TEST_F(VornStoreTest, AnOkPopupClosesWhenAPressOnItsTickIsReleased) {
  auto tick = VORNStore::createCheckMark();
  EXPECT_DOUBLE_EQ(tick->scaleX(), 0.5);
  prepare();
  auto popup =
      VORNStore::createOkInfopopup(*facade->rouletteManager, *facade->structure->pillar, "Done!", true);
  bool closed = false;
  popup->addEventListener(vesk::Popup::EVENT_DESTROYED, [&](rt::Event&) { closed = true; });
  popup->show();
  wait(800);
  // The driver takes a point as text in stage coordinates, so the button is measured against the
  // stage and its middle cut to whole pixels. The width check first makes sure that there is a
  // button of some size to hit.
  rt::Rect box = popup->okButton->getBounds(&stage());
  ASSERT_GT(box.width, 10);
  std::string middle =
      std::to_string(int(box.x + box.width / 2)) + "," + std::to_string(int(box.y + box.height / 2));
  auto pressed = driver().press(middle);
  ASSERT_TRUE(pressed.ok) << pressed.data.dump();
  wait(300);
  EXPECT_FALSE(closed) << "a press alone keeps the popup";
  ASSERT_TRUE(driver().release().ok);
  wait(800);
  EXPECT_TRUE(closed);
  // Closing also takes the popup out of the display tree; the local pointer keeps the object alive
  // for this check.
  EXPECT_EQ(popup->parent(), nullptr);
}

}  // namespace
}  // namespace brisella
