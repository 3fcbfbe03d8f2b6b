/*
 * Checks how callers learn about the connection and how XML loads behave when replies fail. Work
 * handed to atConnection() runs at once when online and otherwise waits under its key for the next
 * connection, while listeners stay for later ones too. The fixture serves the base address before
 * summoning the controller, so its first probe finds the network up. The last fixture makes a
 * BaseNetworkController of its own that relies on timed probes.
 */
#include "game/vesk/wit/network/network_controller.hpp"

#include <gtest/gtest.h>

#include "support/phone_test.hpp"

namespace vesk {
namespace {

class NetworkControllerTest : public sim::PhoneTest {
 protected:
  NetworkControllerTest() {
    phone.web.serveText(NetworkController::BASE_URL, "ok");
    NetworkController::summon();
    advance(100);  // the first probe answers
  }
  void goOffline() {
    phone.setOnline(false);
    // Simulated time has to pass before the controller notices the change; going back online at
    // once would not show it a separate disconnection.
    advance(100);
  }
  void goOnline() {
    phone.setOnline(true);
    advance(100);
  }
};

TEST_F(NetworkControllerTest, CallsRunAtOnceOnlineAndOnceAtTheNextConnectionOffline) {
  ASSERT_TRUE(NetworkController::status());
  bool now = false;
  NetworkController::atConnection("k", [&] { now = true; });
  EXPECT_TRUE(now);
  // A call that ran at once is not filed, so it cannot run again at a later connection.
  EXPECT_EQ(NetworkController::filed("k"), 0u);

  goOffline();
  std::vector<std::string> order;
  int everyTime = 0;
  NetworkController::atConnection("k", [&] { order.push_back("first"); });
  NetworkController::atConnection("k", [&] { order.push_back("second"); });
  NetworkController::addConnectionListener("k", [&](rt::Event&) { ++everyTime; });
  EXPECT_TRUE(order.empty());
  goOnline();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  goOffline();
  goOnline();
  // The second reconnection adds nothing to order, since held calls are dropped once run, but it
  // does reach the listener again.
  EXPECT_EQ(order.size(), 2u);
  EXPECT_EQ(everyTime, 2);
}

TEST_F(NetworkControllerTest, RemovingAtAnIndexMovesTheLaterOnesDown) {
  int calls[3] = {};
  for (int& call : calls)
    NetworkController::addConnectionListener("k", [&calls, &call](rt::Event&) { ++call; });
  NetworkController::removeConnectionListenerAt("k", 0);
  // An index past the end and an unknown key are ignored, so the count stays at 2.
  NetworkController::removeConnectionListenerAt("k", 7);
  NetworkController::removeConnectionListenerAt("never", 0);
  EXPECT_EQ(NetworkController::filed("k"), 2u);
  // Once index 0 is gone, the second listener sits at 0 and the third at 1, so this leaves the
  // second alone.
  NetworkController::removeConnectionListenerAt("k", 1);  // the third one
  goOffline();
  goOnline();
  EXPECT_EQ(calls[0], 0);
  EXPECT_EQ(calls[1], 1);
  EXPECT_EQ(calls[2], 0);
}

TEST_F(NetworkControllerTest, ForcedXmlRetriesWithDoublingWaits) {
  const std::string address = "http://site.brisella.invalid/config.xml";
  std::vector<double> attempts;
  phone.web.handler = [&](const std::string& url) {
    // Other addresses get a 404 and stay out of attempts, so the times recorded belong to this
    // load.
    if (url != address) return sim::SimHttp::failure(404, "HTTP status 404");
    attempts.push_back(phone.nowMs());
    if (attempts.size() <= 10) return sim::SimHttp::failure(500, "HTTP status 500");
    rt::HttpReply good;
    good.status = 200;
    std::string xml = "<config><item/></config>";
    good.body.assign(xml.begin(), xml.end());
    return good;
  };
  int done = 0;
  NetworkController::forceLoadXML("cfg", address, [&](const XmlDocument& doc) {
    ++done;
    EXPECT_TRUE(doc->child("config"));
  });
  // Ten failures cost 250 + 500 + ... + 64000 + 64000 = 191750 ms of waiting, well within these
  // ten minutes.
  advance(10 * 60000);
  ASSERT_EQ(attempts.size(), 11u);
  std::vector<double> waits;
  for (std::size_t i = 1; i < attempts.size(); ++i) waits.push_back(attempts[i] - attempts[i - 1]);
  EXPECT_EQ(waits[0], 250);
  // Eight doublings take 250 ms to 64000 ms. That is past a minute, so the tenth wait repeats it
  // instead of doubling again.
  for (std::size_t i = 1; i < 9; ++i) EXPECT_EQ(waits[i], 2 * waits[i - 1]) << i;
  EXPECT_EQ(waits[9], waits[8]) << "the wait stops growing once it has reached a minute";
  EXPECT_EQ(done, 1);
}

TEST_F(NetworkControllerTest, AReplyThatIsNoXmlFailsOnceWithTwoLines) {
  phone.web.serveText("http://site.brisella.invalid/bad.xml", "<not closed");
  int failed = 0;
  NetworkController::control()->loadXML(
      "http://site.brisella.invalid/bad.xml", [](const XmlDocument&) { FAIL(); }, [&] { ++failed; });
  // Counted after the load is asked for but before time moves, so the two lines below come from
  // handling the reply.
  std::size_t before = phone.logLines.size();
  advance(100);
  EXPECT_EQ(failed, 1);
  ASSERT_EQ(phone.logLines.size(), before + 2);
  EXPECT_EQ(phone.logLines[before].rfind("!!!!~~~ ", 0), 0u);
  EXPECT_NE(phone.logLines[before + 1].find("XML is corrupt :)"), std::string::npos);
}

TEST(NetworkControllerClass, CannotBeMade) {
  // Construction throws; the object in use is reached through summon() and control().
  EXPECT_THROW(NetworkController(), std::logic_error);
}

}  // namespace
}  // namespace vesk

namespace vesk {
namespace {

// Does not summon the shared controller, so the probes counted here come from the one the test
// makes.
class FallbackProbeTest : public sim::PhoneTest {};

TEST_F(FallbackProbeTest, WithoutAMonitorTheAddressIsProbedEveryFiveSecondsAndNoticesFollow) {
  const std::string probe = "http://site.brisella.invalid/";
  int answers = 200;
  phone.web.handler = [&](const std::string&) {
    if (answers == 200) {
      rt::HttpReply ok;
      ok.status = 200;
      return ok;
    }
    // Status 0 stands for a request that got no HTTP answer, which the controller takes as being
    // offline.
    return sim::SimHttp::failure(0, "Error #2032: stream error");
  };
  auto controller = rt::make<BaseNetworkController>(probe, false);
  std::vector<std::string> notices;
  controller->addConnectionListener([&](rt::Event& e) { notices.push_back(e.type()); });
  controller->addDisconnectionListener([&](rt::Event& e) { notices.push_back(e.type()); });
  bool held = false;
  controller->atConnection([&] { held = true; });
  advance(100);
  EXPECT_TRUE(controller->netStatus());
  EXPECT_TRUE(held) << "a call held back in this mode is not stranded";
  answers = 0;
  advance(5000);
  EXPECT_FALSE(controller->netStatus());
  EXPECT_EQ(notices, (std::vector<std::string>{"event_connect", "event_disconnect"}));
  std::size_t probes = std::count(phone.web.requests.begin(), phone.web.requests.end(), probe);
  // Ten seconds hold two probes at the five second interval; failed probes do not stop the timer.
  advance(10000);
  EXPECT_EQ(std::count(phone.web.requests.begin(), phone.web.requests.end(), probe), probes + 2);
}

}  // namespace
}  // namespace vesk
