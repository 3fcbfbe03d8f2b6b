// The promotion module's own parts on a simulated phone: its network watch and forced load, its tween
// engine and clips apart from the framework's, the version text of picture addresses, and the card's
// layout and choice of picture.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <gtest/gtest.h>

#include "game/more_games/cross_promotion.hpp"
#include "game/more_games/z_framework.hpp"
#include "game/more_games/z_network_controller.hpp"
#include "game/vesk/force/gist/core_clip.hpp"
#include "game/vesk/wit/animations/animator.hpp"
#include "support/phone_test.hpp"

namespace brisella::more_games {
namespace {

const std::string probe = "http://site.brisella.invalid/moregames/probe.xml";

class PromotionPartsTest : public sim::PhoneTest {
 protected:
  // The probe must be served before the watch is linked, and the 100 ms let its reply arrive, so
  // tests begin online.
  PromotionPartsTest() {
    Z_NetworkController::BASE_URL = probe;
    phone.web.serveText(probe, "<ok/>");
    Z_NetworkController::linkToNet();
    advance(100);
  }
  // Gives the network watch time to notice the change before the test goes on.
  void setOnline(bool on) {
    phone.setOnline(on);
    advance(100);
  }
};

TEST(PromotionVersionTest, TheVersionIsTheDottedPartAfterTheLastDashOfTheLastSegment) {
  struct Case {
    const char* url;
    const char* version;
  } cases[] = {
      {"http://h/x/promo-12.png", "-12"},
      {"http://h/x/promo-1.2.png", "-12"},
      {"http://h/x/promo.png", ""},
      {"http://h/x/promo-beta", ""},
      {"a-b-c.jpg", "-c"},
      {"http://h/x-1/promo.png", ""},
      {"http://h/x-1/", ""},
      {"promo-.png", ""},
  };
  // For promo-1.2.png the text from the last dash is -1.2.png; without its extension and inner
  // dots it is -12. A dash in a folder name does not count, and a name without an extension or
  // with nothing after the dash gives an empty version.
  for (const Case& c : cases) EXPECT_EQ(CrossPromotion::getVersion(c.url), c.version) << c.url;
}

TEST_F(PromotionPartsTest, WaitingCallsRunOnceInOrderAtTheNextConnectionAndAnOwnerCanDropItsOwn) {
  std::vector<std::string> ran;
  // While online the call runs at once, before atConnection returns.
  Z_AdvancedNetworkController::atConnection(this, [&] { ran.push_back("now"); });
  EXPECT_EQ(ran, std::vector<std::string>{"now"});

  setOnline(false);
  // Offline, the load is refused by its return value alone: neither callback may run.
  EXPECT_FALSE(Z_NetworkController::loadXML(
      probe, [](const XmlDocument&) { FAIL(); }, [](auto&) { FAIL(); }));
  int other = 0;
  Z_AdvancedNetworkController::atConnection(this, [&] { ran.push_back("first"); });
  Z_NetworkController::atConnection([&] { ran.push_back("second"); });
  // The address of the counter serves as a second owner, so its calls can be removed without
  // touching those of the test.
  Z_AdvancedNetworkController::atConnection(&other, [&] { ++other; });
  Z_AdvancedNetworkController::removeAllConnectionListeners(&other);
  Z_AdvancedNetworkController::removeConnectionListenerAt(this, 7);  // nothing there: nothing happens
  setOnline(true);
  // Calls keep the order they were added in, whether or not they name an owner.
  EXPECT_EQ(ran, (std::vector<std::string>{"now", "first", "second"}));
  EXPECT_EQ(other, 0);
  setOnline(false);
  setOnline(true);
  EXPECT_EQ(ran.size(), 3u) << "a call runs once";
}

TEST_F(PromotionPartsTest, AForcedLoadWaitsLongerAfterEachFailureUpToAMinuteAndAnUnreadableReplyEndsIt) {
  const std::string address = "http://site.brisella.invalid/moregames/config.xml";
  std::vector<double> attempts;
  // The probe keeps succeeding so that the phone counts as online; the config address fails ten
  // times and then answers.
  phone.web.handler = [&](const std::string& url) {
    if (url == probe) {
      rt::HttpReply ok;
      ok.status = 200;
      return ok;
    }
    attempts.push_back(phone.nowMs());
    if (attempts.size() <= 10) return sim::SimHttp::failure(500, "HTTP status 500");
    rt::HttpReply good;
    good.status = 200;
    std::string xml = "<config/>";
    good.body.assign(xml.begin(), xml.end());
    return good;
  };
  int done = 0;
  Z_AdvancedNetworkController::forceLoadXML(this, address, [&](const XmlDocument&) { ++done; });
  // Nine doubling waits add up to 127,750 ms and the tenth adds 64,000, so all eleven attempts fit
  // in this time.
  advance(400000);
  ASSERT_EQ(attempts.size(), 11u);
  EXPECT_EQ(done, 1);
  std::vector<double> waits;
  for (std::size_t i = 1; i < attempts.size(); ++i) waits.push_back(attempts[i] - attempts[i - 1]);
  constexpr double frameSlack = 60;  // timers end on a frame, replies come on the next turn
  // Waits run 250, 500, 1000 and so on up to 64,000 ms at index 8. That is past a minute, so the
  // next wait stays there instead of growing to 128,000.
  for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(waits[i], 250 * std::pow(2, i), frameSlack) << i;
  EXPECT_NEAR(waits[9], waits[8], frameSlack) << "the wait stays once it has passed a minute";

  phone.web.serveText(address, "<not closed");
  int broken = 0;
  Z_AdvancedNetworkController::forceLoadXML(&broken, address, [&](const XmlDocument&) { ++broken; });
  advance(10000);
  EXPECT_EQ(broken, 0);
  // Eleven requests came from the first load, so the broken reply adds just one.
  EXPECT_EQ(std::count(phone.web.requests.begin(), phone.web.requests.end(), address), 12)
      << "an unreadable reply is not asked again";
}

TEST_F(PromotionPartsTest, TheModulesTweenEngineAndClipsStandApartFromTheFrameworks) {
  auto moved = rt::make<rt::Clip>();
  stage().addChild(moved);
  Z_Animator::main().add(*moved, 100, {{"x", 50.0}});
  EXPECT_EQ(Z_Animator::main().getAnimationsNumber(), 1);
  EXPECT_EQ(vesk::Animator::main().getAnimationsNumber(), 0);
  // The module's engine is a kind of framework animator, so the test compares addresses to show
  // that the two main engines are separate objects.
  EXPECT_NE(static_cast<vesk::Animator*>(&Z_Animator::main()), &vesk::Animator::main());
  advance(200);
  EXPECT_DOUBLE_EQ(moved->x(), 50);
  EXPECT_EQ(Z_Animator::main().getAnimationsNumber(), 0);

  // Clearing a module clip's children cleans module clips, not framework ones.
  auto parent = rt::make<Z_CoreClip>();
  auto mine = rt::make<Z_CoreClip>();
  auto framework = rt::make<vesk::CoreClip>();
  auto other = rt::make<rt::Clip>();
  int heard = 0;
  rt::Listener count(*parent, [&](rt::Event&) { ++heard; });
  for (int i = 0; i < 3; ++i) mine->addEventListener("e" + std::to_string(i), count);
  // Enlisting records on the module clip a listener that sits on another object, so cleaning the
  // clip must also take it off that object.
  mine->enlistEvent(*other, "x", count);
  other->addEventListener("x", count);
  framework->addEventListener("f", count);
  parent->addChild(mine);
  parent->addChild(framework);
  parent->clearChildren();
  for (const char* type : {"e0", "e1", "e2"}) mine->dispatch(type);
  other->dispatch("x");
  framework->dispatch("f");
  // Five events are dispatched after the clearing: three on the module clip, one on the outside
  // clip and one on the framework clip, which alone is counted.
  EXPECT_EQ(heard, 1) << "only the framework clip still hears";
  EXPECT_TRUE(mine->eventList.empty());
  EXPECT_EQ(framework->eventList.size(), 1u);
}

// The card's layout and its choice of picture, from a configuration of three entries.
class CardTest : public PromotionPartsTest {
 protected:
  // Of the three entries, the first names an installed game, the second has a picture that is not
  // served, and only the third can be shown. Everything is served before the promotion is made, as
  // it is given the configuration address at once.
  void SetUp() override {
    const std::string base = "http://site.brisella.invalid/moregames/";
    phone.web.serveText(base + "cards.xml",
                        "<m><interstitial_portrait>"
                        "<banner image='" +
                            base +
                            "c0.png' apk='a.zero' link='l0'/>"
                            "<banner image='" +
                            base +
                            "dead.png' apk='a.one' link='l1'/>"
                            "<banner image='" +
                            base +
                            "c2.png' apk='a.two' link='l2'/>"
                            "</interstitial_portrait></m>");
    std::ifstream in(std::filesystem::path(BRISELLA_ASSETS_DIR) / "site/moregames/card_portrait_flower.png",
                     std::ios::binary);
    rt::HttpReply picture;
    picture.status = 200;
    picture.body.assign(std::istreambuf_iterator<char>(in), {});
    for (const char* name : {"c0.png", "c2.png"}) phone.web.serve(base + name, picture);
    phone.apps.apps = std::vector<std::string>{"a.zero"};
    promotion.emplace(stage(), "game", base + "cards.xml");
  }
  std::optional<CrossPromotion> promotion;
};

TEST_F(CardTest, ThePortraitCardCentresUnscaledAndSkipsDeadPicturesAndInstalledGames) {
  auto& card = *promotion->interstitial;
  int closes = 0;
  card.addEventListener(CrossPromotion::EVENT_CLOSE, rt::Listener(card, [&](rt::Event&) { ++closes; }));
  // Closing here must send no close event, neither at once nor after the time a closing takes.
  card.close();
  EXPECT_EQ(closes, 0);
  advance(500);
  EXPECT_EQ(closes, 0) << "a card never laid out has nothing to close";

  promotion->preloadInterstitial(720, 1280);
  advance(500);
  ASSERT_TRUE(card.isReady());
  EXPECT_TRUE(card.portrait);
  EXPECT_DOUBLE_EQ(card.baseScale, 1);
  // Whichever entry the search starts from, it passes the installed game and the dead picture and
  // settles on the third. From 2 it is there already; from 0 it skips two.
  for (int start : {0, 1, 2}) {
    ASSERT_TRUE(card.show(stage(), start));
    EXPECT_EQ(card.track_link, "l2") << start;
    advance(600);
    card.close();
    advance(400);
  }
  EXPECT_EQ(closes, 3);
  // Once closed, the container rests at the middle of the 720 wide screen.
  EXPECT_DOUBLE_EQ(card.container->x(), 360);
  card.show(stage(), 0);
  advance(600);
  // Centred at scale 1, margins of 110 and 190 leave a card of 500 by 900 on the 720 by 1280
  // screen.
  EXPECT_DOUBLE_EQ(card.container->x(), 110);
  EXPECT_DOUBLE_EQ(card.container->y(), 190);
}

}  // namespace
}  // namespace brisella::more_games

namespace brisella::more_games {
namespace {

TEST_F(CardTest, TheTimedLoaderOpensAReadyCardOnceAndASecondCallEndsAtOnce) {
  promotion->preloadInterstitial(720, 1280);
  advance(500);
  ASSERT_TRUE(promotion->interstitial->isReady());
  int ended = 0, secondEnded = 0;
  // The last argument is the loader's time in seconds.
  promotion->fakeLoaderInterstitial(
      stage(), [&] { ++ended; }, 1);
  // The first loader is still running, so this call starts none and runs its own callback before
  // returning.
  promotion->fakeLoaderInterstitial(stage(), [&] { ++secondEnded; });
  EXPECT_EQ(secondEnded, 1);
  advance(500);
  EXPECT_FALSE(promotion->interstitial->isActive()) << "the spinner shows for the whole second";
  // This makes 1100 ms in all, just past the loader's second, so the card is open by now.
  advance(600);
  ASSERT_TRUE(promotion->interstitial->isActive());
  EXPECT_EQ(ended, 0) << "the loader ends with the card";
  // The first callback waits for the card to close, so it runs once, during the time allowed after
  // this.
  promotion->interstitial->close();
  advance(400);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace brisella::more_games
