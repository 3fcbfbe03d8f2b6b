/*
 * Checks the effect and music players against a simulated phone that records each play and keeps
 * its channels open to inspection. The players are reached through static functions, so the
 * fixture resets the shared settings in Repository before it registers its sounds. The tests tell
 * plays asked for from plays started: one-shots start over, while loops that are running are left
 * alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/com/data/repository.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/sounds/music_sound.hpp"
#include "runtime/error.hpp"
#include "support/phone_test.hpp"

namespace brisella {
namespace {

class SoundPlayersTest : public sim::PhoneTest {
 protected:
  SoundPlayersTest() {
    Repository::reset();
    // The lengths in milliseconds matter to the tests: the effects are short enough to end within
    // a test, and the music is long enough not to.
    phone.audio.add("buttonSound", 300);
    phone.audio.add("liliacMp3", 300);
    phone.audio.add("gameSoundMp3", 60000);
  }
  std::vector<std::string>& played() { return phone.audio.played; }
  std::vector<std::string> playing() { return phone.audio.playingNow(); }
  // Volume of the name's latest play on the device.
  double volumeOf(const std::string& name) {
    // Goes from the highest id down, so the latest of several plays of a name is found first. Ids
    // above 64 aren't looked at; -1 means that no channel has the name.
    for (std::uint64_t id = 64; id > 0; --id) {
      const auto* channel = phone.audio.channel(id);
      if (channel && channel->name == name) return channel->volume;
    }
    return -1;
  }
};

TEST_F(SoundPlayersTest, AOneShotAskedAgainStartsOverWithoutStacking) {
  FxSound::PlaySound("buttonSound", 1);
  advance(100);
  FxSound::PlaySound("buttonSound", 1);
  EXPECT_EQ(played(), (std::vector<std::string>{"buttonSound", "buttonSound"}));
  EXPECT_EQ(playing(), std::vector<std::string>{"buttonSound"});
  // The clock is now at 350 ms. The first play would have ended at 300, while the second, started
  // at 100, runs until 400.
  advance(250);
  EXPECT_EQ(playing(), std::vector<std::string>{"buttonSound"}) << "the second play runs its full length";
}

TEST_F(SoundPlayersTest, ALoopAskedAgainKeepsRunningUntilStoppedThenStartsAfresh) {
  // Without a count the sound loops, and repeated requests, as from a moving finger, start it
  // once.
  for (int move = 0; move < 5; ++move) FxSound::PlaySound("liliacMp3");
  FxSound::PlaySound("liliacMp3", 1);  // a one-shot of a looping name changes nothing either
  EXPECT_EQ(played(), std::vector<std::string>{"liliacMp3"});
  FxSound::StopSound("liliacMp3");
  EXPECT_TRUE(playing().empty());
  FxSound::PlaySound("liliacMp3");
  EXPECT_EQ(played().size(), 2u);
  EXPECT_EQ(playing(), std::vector<std::string>{"liliacMp3"});
  // Stopping a name that has no channel must pass quietly.
  FxSound::StopSound("neverPlayed");
}

TEST_F(SoundPlayersTest, VolumesStartAtTheSharedSettingsAndReachRunningChannelsAtOnce) {
  EXPECT_EQ(FxSound::player().volume(), 1);
  EXPECT_EQ(MusicSound::player().volume(), 0.5);
  FxSound::PlaySound("gameSoundMp3");
  FxSound::SetVolume(0);
  EXPECT_EQ(volumeOf("gameSoundMp3"), 0);
  EXPECT_EQ(playing(), std::vector<std::string>{"gameSoundMp3"}) << "silenced music plays on";
  FxSound::PlaySound("buttonSound", 1);
  EXPECT_EQ(volumeOf("buttonSound"), 0);
  FxSound::SetVolume(1);
  // The loop is still running, so this request starts nothing; the volume has come back through
  // SetVolume.
  FxSound::PlaySound("gameSoundMp3");
  EXPECT_EQ(volumeOf("gameSoundMp3"), 1);
  EXPECT_EQ(played(), (std::vector<std::string>{"gameSoundMp3", "buttonSound"})) << "never restarted";
  // A value above 1 is refused before anything changes, so the volume stays at 1.
  EXPECT_THROW(FxSound::SetVolume(1.5), std::out_of_range);
  EXPECT_EQ(FxSound::player().volume(), 1);
  MusicSound::SetVolume(0.3);
  EXPECT_EQ(MusicSound::player().volume(), 0.3);
  EXPECT_EQ(FxSound::player().volume(), 1) << "each player has its own volume";
}

TEST_F(SoundPlayersTest, ANameTheLibraryLacksFailsAndIsTriedAgainNextTime) {
  EXPECT_THROW(FxSound::PlaySound("elemSelect99", 1), rt::ArtError);
  // The second call must fail as the first did: a failed start may not leave the name marked as
  // running.
  EXPECT_THROW(FxSound::PlaySound("elemSelect99", 1), rt::ArtError);
  EXPECT_TRUE(played().empty());
  FxSound::SetVolume(0.5);  // its silent channel takes the volume without harm
}

TEST_F(SoundPlayersTest, AStartWithSoundOffPlaysSilently) {
  // Both settings are changed before the test first uses a player, so the players have to take
  // their starting volume from here.
  Repository::FX_VOLUME = 0;
  Repository::MUSIC_VOLUME = 0;
  FxSound::PlaySound("buttonSound", 1);
  EXPECT_EQ(volumeOf("buttonSound"), 0);
  EXPECT_EQ(MusicSound::player().volume(), 0);
}

}  // namespace
}  // namespace brisella
