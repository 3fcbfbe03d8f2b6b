/*
 * Checks what the controller does around its screens: the rate panel, the promotion views, adding
 * and removing the title, and the app going to the background and back. Each test starts the whole
 * game and acts through dispatched events, taps or the runtime's active switch. Results are read
 * from the simulated phone, the static Repository volumes and the controller's request counters. A
 * second fixture repeats the start with ads switched off.
 */
#include <gtest/gtest.h>

#include "game/ads/ad_manager.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/more_games/cross_promotion.hpp"
#include "shell_test.hpp"

namespace brisella {
namespace {

class ControllerTest : public ShellTest {
 protected:
  // A 3:4 screen is wider than the 720 by 1280 art, so the visible area reaches past it on both
  // sides and the left edge is not at 0.
  ControllerTest() : ShellTest({.width = 768, .height = 1024}) {}
  int bannerRequests() const { return DocumentStatics::myAds->bannerRequests(); }
};

TEST_F(ControllerTest, TheRatePanelsYesOpensTheStorePageAndBothButtonsCloseIt) {
  for (const char* button : {"noBtn", "yesBtn"}) {
    SCOPED_TRACE(button);
    // Emptied on each pass, so the list compared below holds only what this button opened.
    host.phone.opened.clear();
    titleScreen()->dispatch("addRateScreen");
    titleScreen()->dispatch("addRateScreen");
    EXPECT_EQ(count(stage(), "rateScreen"), 1) << "a second request while it shows adds none";
    int banners = bannerRequests();
    ASSERT_TRUE(driver().tap(std::string("rateScreen/") + button).ok);
    EXPECT_FALSE(rateOpen());
    EXPECT_EQ(count(stage(), "rateScreen"), 0);
    // Closing the panel asks for the banner once, whichever button was tapped.
    EXPECT_EQ(bannerRequests(), banners + 1);
    EXPECT_EQ(host.phone.opened, std::string(button) == "yesBtn"
                                     ? std::vector<std::string>{Repository::GAME_URL}
                                     : std::vector<std::string>{});
  }
}

TEST_F(ControllerTest, MoreGamesBeforeThePanelIsReadyOpenTheStoreList) {
  // Called straight after the start without any wait, while the panel has not loaded yet; the
  // publisher's page opens in its place and showMG stays false.
  IgniterStatics::showMoreGamesFunction();
  EXPECT_EQ(host.phone.opened, std::vector<std::string>{Repository::PUBLISHER_URL});
  EXPECT_FALSE(Repository::showMG);
}

TEST_F(ControllerTest, ThePromotionViewsStartAtTheVisibleLeftEdge) {
  ASSERT_TRUE(IgniterStatics::myVorn);
  // At 768x1024 the visible width is 1024 * 0.8 scaled up to 960 units against 720 of art; half of
  // the surplus 240 lies on the left, which gives -120.
  EXPECT_DOUBLE_EQ(IgniterStatics::myVorn->interstitial->x(), -120);
  EXPECT_DOUBLE_EQ(IgniterStatics::myVorn->moreGames->x(), -120);
  EXPECT_EQ(IgniterStatics::myVorn->interstitial->xml_link, CrossPromotion::xml_plenkr2());
  EXPECT_EQ(IgniterStatics::myVorn->moreGames->xml_link, CrossPromotion::xml_plenkr2());
}

TEST_F(ControllerTest, AScreenAskedForTwiceComesOnceAndGoesOnce) {
  // The start-up has already added the title, so this is the second request and must leave one
  // clip.
  controller().addIntroScreen();
  EXPECT_EQ(count(controller(), introScreen::symbol), 1);
  controller().destroyIntro();
  controller().destroyIntro();
  EXPECT_EQ(titleScreen(), nullptr);
  // One removal makes two requests. The count starts at zero, so 4 here would mean that the second
  // destroyIntro ran the removal again.
  EXPECT_EQ(controller().garbageRequests(), 2) << "asked twice after removing it, once";
}

TEST_F(ControllerTest, TheBackgroundStopsFramesAndSoundAndTheForegroundRestoresThem) {
  host.phone.audio.add("buttonSound", 60000);
  FxSound::PlaySound("buttonSound", 1);
  // Channel ids run from 1 without gaps until the lookup gives null; the last match is the sound
  // started most recently. With no match the result is -1, which cannot be mistaken for a muted 0.
  auto volumeNow = [this] {
    const sim::SimSound::Channel* last = nullptr;
    for (std::uint64_t id = 1; host.phone.audio.channel(id); ++id)
      if (host.phone.audio.channel(id)->name == "buttonSound") last = host.phone.audio.channel(id);
    return last ? last->volume : -1;
  };
  struct Step {
    bool active;
    double fps, fx, music;
  };
  // Strictly by turns: a second deactivation does not count, so sound still returns afterwards.
  for (const Step& step : {Step{false, 0, 0, 0}, Step{false, 0, 0, 0}, Step{true, 24, 1, 0.3}}) {
    host.runtime->setActive(step.active);
    EXPECT_DOUBLE_EQ(stage().frameRate(), step.fps);
    EXPECT_DOUBLE_EQ(Repository::FX_VOLUME, step.fx);
    EXPECT_DOUBLE_EQ(Repository::MUSIC_VOLUME, step.music);
    EXPECT_DOUBLE_EQ(volumeNow(), step.fx);
  }
  // With sound off it stays off.
  Repository::FX_VOLUME = Repository::MUSIC_VOLUME = 0;
  // The volumes that come back are those found on leaving, here 0, while the frame rate still
  // returns to 24.
  host.runtime->setActive(false);
  host.runtime->setActive(true);
  EXPECT_DOUBLE_EQ(stage().frameRate(), 24);
  EXPECT_DOUBLE_EQ(Repository::FX_VOLUME, 0);
  EXPECT_DOUBLE_EQ(Repository::MUSIC_VOLUME, 0);
}

class NoAdsControllerTest : public ShellTest {
 protected:
  // Promotion stays on while ads are off, so the more-games panel has something to load and the
  // two settings can be told apart.
  NoAdsControllerTest() : ShellTest({.ads = false, .promotion = true}) {}
};

TEST_F(NoAdsControllerTest, WithAdsOffOnlyTheMoreGamesPanelIsPreparedAndNoBannerIsAskedFor) {
  constexpr double loading = 3000;  // the bundled site answers at once; the pictures decode in turns
  wait(loading);
  EXPECT_TRUE(IgniterStatics::myVorn->moreGames->isReady());
  EXPECT_EQ(IgniterStatics::myVorn->interstitial->length(), 0) << "the card never asked for its list";
  titleScreen()->dispatch("addRateScreen");
  driver().tap("rateScreen/noBtn");
  // With ads on, closing the rate panel asks for a banner; here the same steps must leave the
  // count at zero.
  EXPECT_EQ(DocumentStatics::myAds->bannerRequests(), 0);
}

}  // namespace
}  // namespace brisella
