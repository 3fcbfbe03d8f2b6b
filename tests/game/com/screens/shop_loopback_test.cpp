// The daily pick against a real date service: a small server on loopback answers the date, and the
// game reaches it through the desktop's own HTTP client, as a build with the service's address set does.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "shop_test.hpp"

namespace brisella {
namespace {

constexpr const char* serverDate = "8/45/30/20/9/2026";

class DateServer {
 public:
  DateServer() {
    server_.Get("/dailyreward/date_v2.php", [this](const httplib::Request&, httplib::Response& res) {
      ++asked;
      res.set_content(serverDate, "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~DateServer() {
    server_.stop();
    thread_.join();
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::atomic<int> asked = 0;

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

sim::PlayOptions onServer(const DateServer& server) {
  sim::PlayOptions options = withoutAds();
  options.site = server.base();
  return options;
}

class ShopOnLoopbackTest : public DateServer, public ShopTest {
 protected:
  ShopOnLoopbackTest() : ShopTest(onServer(*this)) {}
};

TEST_F(ShopOnLoopbackTest, ThePickTakesItsDayFromARealServer) {
  completeAllBut({"shoes"});
  openShop();
  startPick();
  EXPECT_EQ(asked, 1);
  ASSERT_TRUE(boardEnabled());
  pickBox(7);
  EXPECT_EQ(counter("shoes"), 6);
  EXPECT_EQ(storedDate(), dateOf(serverDate));
  endPick();
  startPick();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(countdown(), "Daily Reward\nWait:24:00:00");
}

}  // namespace
}  // namespace brisella
