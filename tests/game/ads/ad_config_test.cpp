// Reading the ad configuration and building the turn list from it.

#include "game/ads/ad_config.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "game/ads/interstitial_turns.hpp"

namespace brisella {
namespace {

// Checks how numbers and modes are read from the configuration's text, and then how network
// records become an ordered list of turns. The configuration tests feed short literals to the
// readers and compare the fields that come out. The turn list tests build four records with
// records() and pass them to generateInterstitialArray with a mode and a random function. Because
// the caller supplies the randomness, scripted draws or a seeded engine give the same result on
// each run.
TEST(AdConfigTest, NumbersReadAsTheConfigurationWritesThem) {
  struct Case {
    const char* text;
    std::int32_t integer;
    double seconds;
  };
  // Integers are cut toward zero (-2.5 gives -2) and held at 2147483647, while seconds never go
  // below 0. Text with a trailing letter counts as no number at all, so "3x" gives 0 and not 3.
  for (const Case& c :
       {Case{"2.9", 2, 2.9}, Case{" 7 ", 7, 7}, Case{"-3", -3, 0}, Case{"-2.5", -2, 0}, Case{"abc", 0, 0},
        Case{"3x", 0, 0}, Case{"", 0, 0}, Case{"nan", 0, 0}, Case{"99999999999", 2147483647, 99999999999}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(readInteger(c.text), c.integer);
    EXPECT_DOUBLE_EQ(readSeconds(c.text), c.seconds);
  }
}

TEST(AdConfigTest, TestModeIsOnOnlyForOneElementSayingExactlyTrue) {
  struct Case {
    const char* xml;
    bool on;
  };
  for (const Case& c :
       {Case{"<a><testMode>true</testMode></a>", true}, Case{"<a><testMode>TRUE</testMode></a>", false},
        Case{"<a><testMode>1</testMode></a>", false}, Case{"<a><testMode/></a>", false},
        Case{"<a><testMode>true</testMode><testMode>true</testMode></a>", false}, Case{"<a/>", false}}) {
    SCOPED_TRACE(c.xml);
    pugi::xml_document document;
    // A fragment that did not parse would also read as off, so parsing is asserted first.
    ASSERT_TRUE(document.load_string(c.xml));
    EXPECT_EQ(AdConfig::read(document).testing, c.on);
  }
}

TEST(AdConfigTest, EachBannerAddressIsReadOnlyInItsOwnModeAndMissingElementsReadEmpty) {
  pugi::xml_document document;
  // Both addresses are present but the mode is adMob, so the custom one must be dropped.
  ASSERT_TRUE(document.load_string(R"(<x><banner active="adMob" adMob="unit" custom="http://list"/></x>)"));
  AdConfig config = AdConfig::read(document);
  EXPECT_EQ(config.adMobBanner, "unit");
  EXPECT_EQ(config.customAdBannerLink, "");
  EXPECT_EQ(config.interstitialActive, "") << "no interstitial element";
  EXPECT_EQ(config.customPriority, 0);
  EXPECT_DOUBLE_EQ(config.interstitialInterval, 0);
}

// Each pair is a priority and a cap, in the fixed order adMob, adColony, adBuddiz, custom.
std::vector<AdNetworkRecord> records(std::int32_t adMobPriority, std::int32_t adMobCap,
                                     std::int32_t adColonyPriority, std::int32_t adColonyCap,
                                     std::int32_t adBuddizPriority, std::int32_t adBuddizCap,
                                     std::int32_t customPriority, std::int32_t customCap) {
  return {{adMobPriority, adMobCap, "adMob"},
          {adColonyPriority, adColonyCap, "adColony"},
          {adBuddizPriority, adBuddizCap, "adBuddiz"},
          {customPriority, customCap, "custom"}};
}

using Turns = std::vector<std::string>;

TEST(TurnListTest, TheThreeModesOrderTheSameTurns) {
  auto networks = records(1, 2, 0, 5, 2, 1, 3, 2);  // adColony has priority 0 and so no turns
  double draws[] = {0.9, 0.1, 0.5, 0.3, 0.7, 0.2, 0.6, 0.4, 0.8, 0.0};
  int next = 0;
  // The index runs on from one call to the next and wraps after ten draws, so the list never runs
  // out.
  auto random = [&] { return draws[next++ % 10]; };
  EXPECT_EQ(generateInterstitialArray("priority", networks, random),
            (Turns{"adMob", "adMob", "adBuddiz", "custom", "custom"}));
  // One turn per network in each round: adMob, adBuddiz and custom first, then adMob and custom,
  // as adBuddiz had a cap of 1.
  Turns alternating{"adMob", "adBuddiz", "custom", "adMob", "custom"};
  EXPECT_EQ(generateInterstitialArray("alternative", networks, random), alternating);
  Turns shuffled = generateInterstitialArray("random", networks, random);
  // True random draws could by chance repeat the alternating order; the scripted ones cannot vary.
  EXPECT_NE(shuffled, alternating);
  // Sorting leaves only how often each name occurs. It changes `alternating` too, so it has to
  // follow the comparison above.
  std::sort(shuffled.begin(), shuffled.end());
  std::sort(alternating.begin(), alternating.end());
  EXPECT_EQ(shuffled, alternating) << "the same turns in another order";
  EXPECT_TRUE(generateInterstitialArray("Priority", networks, random).empty()) << "an unknown mode has none";
}

TEST(TurnListTest, PrioritiesSortAsTextAndCapsRunOut) {
  auto random = [] { return 0.5; };
  EXPECT_EQ(generateInterstitialArray("priority", records(2, 1, 10, 1, 0, 3, 0, 0), random),
            (Turns{"adColony", "adMob"}))
      << "10 sorts before 2";
  // The minus sign sorts before the digits, and a negative priority still earns turns; only 0
  // takes a network out.
  EXPECT_EQ(generateInterstitialArray("priority", records(1, 1, -1, 1, 0, 0, 0, 0), random),
            (Turns{"adColony", "adMob"}))
      << "a negative priority sorts first";
  EXPECT_EQ(generateInterstitialArray("alternative", records(1, 3, 2, 1, 0, 0, 0, 0), random),
            (Turns{"adMob", "adColony", "adMob", "adMob"}));
  // Each record fails for one reason: a cap of 0, a negative cap, priority 0, and a cap of 0
  // again.
  EXPECT_TRUE(generateInterstitialArray("priority", records(1, 0, 2, -4, 0, 9, 3, 0), random).empty());
}

TEST(TurnListTest, ThePriorityAndRandomModesLogHowTheyBuildTheList) {
  auto networks = records(1, 2, 0, 5, 2, 1, 0, 0);
  double draws[] = {0.7, 0.2, 0.9, 0.4};
  int next = 0;
  auto random = [&] { return draws[next++ % 4]; };
  auto lines = [&](const char* mode) {
    Turns written;
    generateInterstitialArray(mode, networks, random,
                              [&](const std::string& line) { written.push_back(line); });
    return written;
  };
  EXPECT_EQ(lines("priority"),
            (Turns{"interstitialArrayObjects.length 2", "k 2", "k 2", "k 1", "k 1", "k 1"}))
      << "each cap, then the count still to append before each turn";
  // Both builds must start from the first draw, or the log would describe another shuffle than the
  // one compared.
  next = 0;
  Turns shuffled = generateInterstitialArray("random", networks, random);
  next = 0;
  Turns written = lines("random");
  ASSERT_EQ(written.size(), shuffled.size());
  for (std::size_t i = 0; i < shuffled.size(); ++i)
    EXPECT_EQ(written[i], "interstitialArrayFinal random " + shuffled[i]);
  EXPECT_TRUE(lines("alternative").empty());
}

TEST(TurnListTest, TheShuffleIsAUniformOrder) {
  // The fixed seed makes the counts below the same on each run.
  std::mt19937 engine(7);
  std::uniform_real_distribution<double> uniform(0, 1);
  auto random = [&] { return uniform(engine); };
  std::map<std::vector<std::size_t>, int> seen;
  constexpr int rounds = 6000, orders = 6;
  for (int i = 0; i < rounds; ++i) ++seen[shuffledOrder(3, random)];
  ASSERT_EQ(seen.size(), std::size_t{orders}) << "every order of three comes up";
  // Each order within a fifth of its fair share.
  constexpr double fair = static_cast<double>(rounds) / orders;
  // With 6000 rounds and 6 orders the fair share is 1000, so each count must lie between 800 and
  // 1200.
  for (auto& [order, times] : seen) EXPECT_NEAR(times, fair, fair / 5);
}

}  // namespace
}  // namespace brisella
