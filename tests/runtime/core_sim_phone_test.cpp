// The simulated phone that every other test stands on.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/bitmap.hpp"
#include "support/phone_test.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace rt;
using Words = std::vector<std::string>;

TEST(SimPhone, TheSameSeedGivesTheSameRun) {
  // Each call builds its own phone, so two runs share nothing but the seed.
  auto draws = [](std::uint64_t seed) {
    sim::SimPhone phone({.seed = seed});
    constexpr int count = 100;
    std::vector<double> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i) values.push_back(phone.random());
    return values;
  };
  auto first = draws(7);
  EXPECT_EQ(first, draws(7));
  EXPECT_NE(first, draws(8));
  for (double v : first) {
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 1);
  }
}

// Base classes are built in the order they are listed, so the directory exists before PhoneTest is
// given its path. As a member of the fixture it would be built too late. Destruction runs the
// other way round, so the phone goes before its folder.
struct Folder {
  sim::TempDir dir;
};

class PhoneFolderTest : private Folder, public sim::PhoneTest {
 protected:
  PhoneFolderTest() : PhoneTest({.dataDir = dir.path()}) {}
  const std::filesystem::path& folder() { return dir.path(); }
};

TEST_F(PhoneFolderTest, GalleryPicturesAreFilesThatNeverOverwriteEachOther) {
  BitmapData shot(8, 4, false);
  PictureView view{shot.width(), shot.height(), shot.stride(), shot.data()};
  ASSERT_TRUE(phone.gallery().add(view, "photo", 90));
  ASSERT_TRUE(phone.gallery().add(view, "photo", 90));
  // An ASSERT, because the lines below index both pictures and must not run if one is absent.
  ASSERT_EQ(phone.photos.pictures.size(), 2u);
  EXPECT_EQ(phone.photos.pictures[0].file, folder() / "gallery" / "photo.png");
  EXPECT_EQ(phone.photos.pictures[1].file, folder() / "gallery" / "photo-2.png");
  EXPECT_TRUE(std::filesystem::exists(phone.photos.pictures[1].file));
  EXPECT_EQ(phone.photos.pictures[0].width, 8);
  // A gallery that refuses answers with false rather than an exception.
  phone.photos.refuse = true;
  EXPECT_FALSE(phone.gallery().add(view, "photo", 90));
}

class SimPhoneTest : public sim::PhoneTest {};

TEST_F(SimPhoneTest, NoticesAndRepliesArriveFromPollAtTheirTimes) {
  Words heard;
  AdMob& admob = *phone.admob();
  AdMob::Notices notices;
  // The handler asks for readiness while the notice is being delivered, so "interstitial ready"
  // shows that the state has already changed when the notice arrives.
  notices.received = [&](bool interstitial, int, int) {
    heard.push_back(std::string(interstitial ? "interstitial" : "banner") +
                    (admob.interstitialReady() ? " ready" : ""));
  };
  admob.setNotices(notices);
  // Receiving an ad only schedules it: neither the notice nor the ready state shows until the
  // phone is polled.
  phone.admobAds.receive(true);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(admob.interstitialReady());
  phone.settle();
  EXPECT_EQ(heard, Words{"interstitial ready"});

  // The reply is stamped 250, exactly the latency, though the clock is moved on by 1000. So the
  // clock still stood at 0 when the request was made, and the settling above took no virtual time.
  phone.web.latencyMs = 250;
  phone.web.serveText("http://site.test/a", "a");
  std::vector<double> answered;
  phone.http().get("http://site.test/a", [&](const HttpReply&) { answered.push_back(phone.nowMs()); });
  advance(1000);
  EXPECT_EQ(answered, std::vector<double>{250});

  phone.admobAds.bannerRefuses = true;
  EXPECT_THROW(admob.setBannerVisible(true), std::runtime_error);
}

TEST_F(SimPhoneTest, OnlyWebAndStoreAddressesOpen) {
  EXPECT_TRUE(phone.openUrl("https://example.com/game"));
  EXPECT_TRUE(phone.openUrl("market://search?q=pub:Example"));
  EXPECT_FALSE(phone.openUrl("file:///etc/passwd"));
  EXPECT_FALSE(phone.openUrl("/home/someone/notes.txt"));
  // Refused addresses leave no trace in the list, which holds only the two that opened.
  EXPECT_EQ(phone.opened, (Words{"https://example.com/game", "market://search?q=pub:Example"}));
}

TEST_F(SimPhoneTest, TheWallClockMovesWithTheVirtualOne) {
  std::tm start{};
  // std::tm counts years from 1900 and months from 0, so this is 4 May 2000, 23:59:30. Adding 45
  // seconds passes midnight and gives 00:00:15 on the 5th.
  start.tm_year = 2000 - 1900;
  start.tm_mon = 4;
  start.tm_mday = 4;
  start.tm_hour = 23;
  start.tm_min = 59;
  start.tm_sec = 30;
  phone.setLocalTime(start);
  advance(45000);
  std::tm now = phone.localTime();
  EXPECT_EQ(now.tm_mday, 5);
  EXPECT_EQ(now.tm_hour, 0);
  EXPECT_EQ(now.tm_sec, 15);
}

// A stand-in for a real HTTP implementation: it finishes a request after a few pumps, telling its whole
// body to the progress handler first.
class SlowHttp : public Http {
 public:
  using Http::get;
  std::uint64_t get(const std::string& url, Done done, Progress progress) override {
    // Ids start at 1, as the counter is raised before use. A request made with 3 pumps left is
    // answered during the third one.
    waiting[++last] = {url, std::move(done), std::move(progress), 3};
    return last;
  }
  // Erasing an id that is not waiting does nothing, so cancelling a finished request does no harm.
  void cancel(std::uint64_t id) override { waiting.erase(id); }
  void pump() {
    for (auto it = waiting.begin(); it != waiting.end();) {
      if (--it->second.pumpsLeft > 0) {
        ++it;
        continue;
      }
      HttpReply reply;
      reply.status = 200;
      reply.body.assign(it->second.url.begin(), it->second.url.end());
      // The handler is moved out because its entry is erased before it is called; by the time it
      // hears the reply, its request no longer counts as waiting.
      auto done = std::move(it->second.done);
      // Progress is optional, and calling an empty std::function would throw.
      if (it->second.progress) it->second.progress({reply.body.size(), reply.body.size()});
      it = waiting.erase(it);
      done(reply);
    }
  }
  struct Request {
    std::string url;
    Done done;
    Progress progress;
    int pumpsLeft;
  };
  // The map is ordered by id, so requests that finish in the same pump are answered in the order
  // they were made.
  std::map<std::uint64_t, Request> waiting;
  std::uint64_t last = 0;
};

TEST_F(SimPhoneTest, RealRequestsAreForwardedAndWaitedFor) {
  SlowHttp real;
  // The phone gets both the implementation and a way to drive it, since SlowHttp moves on only
  // when it is pumped.
  phone.setHttp(&real, [&] { real.pump(); });
  Words bodies;
  phone.http().get(
      "http://real.test/x", [&](const HttpReply& r) { bodies.push_back(r.text()); },
      [&](HttpProgress part) { bodies.push_back(std::to_string(part.loaded) + " bytes"); });
  // This one is cancelled before any pump, so its address must not turn up among the bodies.
  std::uint64_t dropped =
      phone.http().get("http://real.test/y", [&](const HttpReply& r) { bodies.push_back(r.text()); });
  phone.http().cancel(dropped);
  double before = phone.nowMs();
  phone.settle();
  EXPECT_EQ(bodies, (Words{"18 bytes", "http://real.test/x"}));
  EXPECT_EQ(phone.nowMs(), before);  // waiting for them takes no virtual time
  EXPECT_TRUE(real.waiting.empty());
  phone.setHttp(nullptr);
}

}  // namespace
