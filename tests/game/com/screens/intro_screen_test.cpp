/*
 * Drives the title screen on the simulated phone and checks what it shows, plays and hands to the
 * shell. The fixture starts the game, and the tests reach the screen through the shell, except one
 * that builds its own to count the callbacks. While ads are on, a loader covers the buttons at
 * first, so tests wait it out before tapping. Expectations are read from the Repository statics,
 * the ad manager and the phone's recorded sounds, views and opened links.
 */
#include "game/com/screens/intro_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../shell/shell_test.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/com/data/repository.hpp"
#include "game/document_statics.hpp"

namespace brisella {
namespace {

constexpr double loaderMs = 5000;
constexpr double leaveMs = 3000;
const std::string music = "gameSoundMp3";

class TitleScreenTest : public ShellTest {
 protected:
  // The short wait runs before a test body, so the title screen is already up when the body first
  // looks at it.
  explicit TitleScreenTest(sim::PlayOptions options = {}) : ShellTest(std::move(options)) { wait(100); }

  // Dereferences without a check, so use it only while a title screen is up; a test for its
  // absence compares titleScreen() with nullptr.
  rt::Clip& title() { return *titleScreen(); }
  rt::Clip& piece(const std::string& name) { return title().require<rt::Clip>(name); }
  bool tap(const std::string& target) { return driver().tap(target).ok; }
  int bannerRequests() const { return DocumentStatics::myAds->bannerRequests(); }
  // The device channel of the sound's latest play.
  const sim::SimSound::Channel* channelOf(const std::string& sound) const {
    // Ids run from 1 and the loop ends at the first id without a channel. A later match replaces
    // an earlier one, and a sound never played gives null.
    const sim::SimSound::Channel* found = nullptr;
    for (std::uint64_t id = 1; const auto* channel = host.phone.audio.channel(id); ++id) {
      if (channel->name == sound) found = channel;
    }
    return found;
  }
};

TEST_F(TitleScreenTest, TheFirstEntryShowsAtOnceWithMusicAndALoaderThatWaitsForTheCard) {
  EXPECT_EQ(Repository::GAME_STATE, "introScreen");
  EXPECT_FALSE(Repository::firstIntro);
  EXPECT_EQ(piece("transitionAnim").currentFrame(), 1);
  EXPECT_FALSE(Repository::transitionIsOpen);
  EXPECT_EQ(host.phone.tracker.views(), std::vector<std::string>{Repository::GAME_ID + "/intro"});
  ASSERT_NE(channelOf(music), nullptr);
  EXPECT_GE(channelOf(music)->loops, sim::SimSound::endless);
  // The loader lies on top and keeps the screen's buttons from the finger.
  auto* loader = title().getChildAt(title().numChildren() - 1);
  EXPECT_EQ(sim::Finder::describe(*loader), "loadingHolder");
  EXPECT_FALSE(tap("soundBtn"));
  // Counted before the wait, so only a request made while the loader runs adds the one expected.
  int banners = bannerRequests();
  wait(loaderMs);
  EXPECT_EQ(count(title(), "loadingHolder"), 0);
  EXPECT_EQ(bannerRequests(), banners + 1);
  EXPECT_TRUE(tap("soundBtn"));
}

TEST_F(TitleScreenTest, TheSoundToggleTurnsTheMusicDownAndUpWhereItIs) {
  wait(loaderMs);
  const auto* playing = channelOf(music);
  ASSERT_TRUE(tap("soundBtn"));
  EXPECT_EQ(Repository::FX_VOLUME, 0);
  EXPECT_EQ(Repository::MUSIC_VOLUME, 0);
  EXPECT_EQ(piece("soundBtn").currentFrame(), 2);
  EXPECT_EQ(channelOf(music)->volume, 0);
  ASSERT_TRUE(tap("soundBtn"));
  EXPECT_EQ(Repository::FX_VOLUME, 1);
  // The setting returns to 0.3 while the device channel below returns to 1, so the two are
  // separate scales.
  EXPECT_EQ(Repository::MUSIC_VOLUME, 0.3);
  EXPECT_EQ(piece("soundBtn").currentFrame(), 1);
  EXPECT_EQ(channelOf(music), playing);
  EXPECT_EQ(playing->volume, 1);
  EXPECT_EQ(plays(music), 1);
}

TEST_F(TitleScreenTest, MoreGamesAndTheShopGoToTheShell) {
  wait(loaderMs);
  ASSERT_TRUE(tap("moreGamesBtn"));
  EXPECT_EQ(host.phone.opened, std::vector<std::string>{Repository::PUBLISHER_URL});
  int shopRequests = 0;
  title().addEventListener("addShopScreen", [&](rt::Event&) { ++shopRequests; });
  ASSERT_TRUE(tap("shopBtn"));
  EXPECT_EQ(shopRequests, 1);
}

TEST_F(TitleScreenTest, PlayCoversTheScreenAndLeavesOnceWhateverFollows) {
  wait(loaderMs);
  int made = 0, removed = 0;
  // A title screen of its own, above the shell's, to count its callbacks.
  auto screen = introScreen::create([&] { ++made; }, [&] { ++removed; });
  stage().addChild(screen);
  wait(loaderMs);
  auto tapped = driver().tap("introScreen/playBtn");
  ASSERT_TRUE(tapped.ok) << tapped.error;
  EXPECT_EQ(screen->require<rt::Clip>("transitionAnim").currentLabel(), "fadeIn");
  // Results are ignored here: the tap and the back press only have to leave both counts at 1.
  driver().tap("introScreen/playBtn");
  back();
  wait(leaveMs + 100);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(screen->numChildren(), 0);
}

TEST_F(TitleScreenTest, PlayHandsOverToTheShell) {
  wait(loaderMs);
  ASSERT_TRUE(tap("playBtn"));
  // At 1500 ms the curtain flag is set; the second wait brings the total to 3100 ms, past leaveMs.
  wait(leaveMs / 2);
  EXPECT_TRUE(Repository::transitionIsOpen);
  wait(leaveMs / 2 + 100);
  EXPECT_EQ(titleScreen(), nullptr);
}

TEST_F(TitleScreenTest, ALaterEntryUncoversTheScreenAndLeavesTheMusicRunning) {
  wait(loaderMs);
  const auto* playing = channelOf(music);
  controller().destroyIntro();
  controller().addIntroScreen();
  // One frame at 24 a second, about 42 ms, so the label is read while the curtain is still
  // opening.
  wait(1000.0 / 24);
  EXPECT_EQ(piece("transitionAnim").currentLabel(), "fadeOut");
  EXPECT_EQ(count(title(), "loadingHolder"), 1);
  EXPECT_EQ(plays(music), 1);
  EXPECT_EQ(channelOf(music), playing);
  EXPECT_FALSE(playing->stopped);
}

class TitleScreenWithoutAds : public TitleScreenTest {
 protected:
  TitleScreenWithoutAds() : TitleScreenTest({.ads = false}) {}
};

TEST_F(TitleScreenWithoutAds, HasNoLoaderAndAsksForNoBanner) {
  EXPECT_EQ(count(title(), "loadingHolder"), 0);
  // Runs past the time at which the screen with ads has asked for its banner, so a zero count is
  // meaningful.
  wait(loaderMs + 100);
  EXPECT_EQ(bannerRequests(), 0);
  EXPECT_TRUE(tap("soundBtn"));
}

}  // namespace
}  // namespace brisella
