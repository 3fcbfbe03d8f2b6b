// A short seeded run of random play over the whole game, as it ships (ads and the promotion on): it
// reaches every screen that play can reach, no error escapes on the way, and from time to time the back
// key and the dialogs' buttons must lead home to the village or the title.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/game_host.hpp"

namespace {

constexpr std::uint64_t seed = 12;
constexpr int events = 10000;

TEST(Monkey, ASeededRunReachesEveryScreenAndNeverADeadEnd) {
  sim::GameHost host({.seed = seed, .promotion = true});
  host.runtime->onEscapedError = [](const std::string& line) { ADD_FAILURE() << line; };
  sim::Driver::Result run = host.driver->monkey(events);
  EXPECT_TRUE(run.ok) << run.error;
  std::set<std::string> visited = run.data["visited"];
  // The hair-care screen and the quiz are left out: no house leads there.
  for (const char* screen :
       {"introScreen", "villageScreen", "quitScreen", "playerSelectScreen", "dressupScreen", "photoScreen",
        "decorationGame", "decorationGameDone", "spaScreen", "jacuzziScreen", "cleanupScreen",
        "manicureAnimScreen", "manicureScreen", "memoryGame", "catcherGame"})
    EXPECT_TRUE(visited.contains(screen)) << screen << " never reached";
  EXPECT_FALSE(host.phone.exited) << "the monkey never confirms leaving the app";
}

}  // namespace
