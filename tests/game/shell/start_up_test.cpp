/*
 * Checks the start of the game: how the visible area is computed from the screen size, and what a
 * fresh start leaves in the records, the tracker and the ad manager. The area is tested as a plain
 * function, the rest by building a whole game host. Two hosts in turn share one data directory to
 * show what outlives a restart.
 */
#include <gtest/gtest.h>

#include "game/ads/ad_manager.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/utils/elements_cookie.hpp"
#include "game/com/utils/pers_cookie.hpp"
#include "game/document_class.hpp"
#include "game/vesk/will/structure.hpp"
#include "runtime/records.hpp"
#include "support/game_host.hpp"
#include "support/temp_dir.hpp"

namespace brisella {
namespace {

TEST(StageSizeTest, TheVisibleAreaDependsOnlyOnTheScreensShape) {
  struct Case {
    int width, height;
    double wr, hr, sideShift, topShift;
  };
  for (const Case& c : {
           Case{720, 1280, 720, 1280, 0, 0},     // 9:16
           Case{1080, 1920, 720, 1280, 0, 0},    // 9:16, larger
           Case{1080, 2400, 720, 1600, 0, 160},  // taller
           Case{768, 1024, 960, 1280, 120, 0},   // 3:4
           Case{1536, 2048, 960, 1280, 120, 0},  // 3:4, larger
           Case{720, 1200, 768, 1280, 24, 0},    // 3:5
       }) {
    // The art's 720x1280 is fitted whole into the screen and the spare room is added in art units.
    // For 1080x2400 the scale is 1.5, giving 720x1600 and 160 above; for 768x1024 it is 0.8,
    // giving 960x1280 and 120 at each side.
    VisibleSize size = DocumentClass::measure(c.width, c.height);
    EXPECT_DOUBLE_EQ(size.wr, c.wr) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(size.hr, c.hr) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ((size.wr - 720) / 2, c.sideShift);
    EXPECT_DOUBLE_EQ((size.hr - 1280) / 2, c.topShift);
  }
}

TEST(StartUpTest, TheGameStartsMeasuredOnItsRecordsAndSendsThePlayerLevel) {
  // Declared before the host, so the directory is destroyed after it, and kept for the second host
  // below.
  sim::TempDir data;
  sim::GameHost host({.width = 768, .height = 1024, .dataDir = data.path()});
  EXPECT_DOUBLE_EQ(DocumentStatics::wr, 960);
  EXPECT_DOUBLE_EQ(DocumentStatics::hr, 1280);
  EXPECT_EQ(rt::records::read(elementsCookie::recordName()).size(), 37u);
  // 37 counters of 5 make 185, the same number that is sent as text for the player level.
  EXPECT_EQ(DocumentStatics::myFreeElements, 185);
  EXPECT_EQ(Repository::persSelected, 1);
  ASSERT_FALSE(host.phone.tracker.entries.empty());
  EXPECT_EQ(host.phone.tracker.entries.front().category, "Player Level: ");
  EXPECT_EQ(host.phone.tracker.entries.front().action, "185");
  EXPECT_EQ(host.phone.tracker.entries.front().property, Repository::TRACK_ID);
  EXPECT_EQ(host.runtime->stage().quality(), "low");
  EXPECT_TRUE(DocumentStatics::myAds->started());
  // Both reward stores start on the default date, and a later date outlives restarts.
  for (const char* store : {"VORN_STORE_MEMO", "VORN_STORE_ZUMBO"}) {
    auto date = rt::records::read(store + Repository::GAME_ID)["last_reward_date"];
    EXPECT_EQ(date["year"], 2000) << store;
    EXPECT_EQ(date["month"], 5);
    EXPECT_EQ(date["day"], 4);
  }
  ASSERT_TRUE(DocumentStatics::structure);
  DocumentStatics::structure->dataManager->saveData("last_reward_date", "later");
  // The first game is shut down before the second opens the same directory, so the later value can
  // only come from what was saved there.
  host.close();

  sim::GameHost again({.dataDir = data.path()});
  EXPECT_EQ(DocumentStatics::structure->dataManager->loadData("last_reward_date"), "later");
  // The second host has the default screen, so 720 in place of 960 shows that the static size is
  // measured anew at each start.
  EXPECT_DOUBLE_EQ(DocumentStatics::wr, 720);
}

TEST(StartUpTest, WithTrackingOffNothingIsSentAndWithAdsOffTheAdManagerIsNeverStarted) {
  sim::GameHost host({.ads = false, .tracking = false});
  EXPECT_TRUE(host.phone.tracker.entries.empty());
  // The manager exists even with ads off, so callers can still reach it; it is merely not started.
  ASSERT_TRUE(DocumentStatics::myAds);
  EXPECT_FALSE(DocumentStatics::myAds->started());
}

}  // namespace
}  // namespace brisella
