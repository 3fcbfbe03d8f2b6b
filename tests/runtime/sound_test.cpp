/*
 * Plays sounds of known length on a simulated phone, moves time on by hand, and checks which
 * channels complete, when, and what still plays. Listeners write each completion to a list the
 * fixture holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/error.hpp"
#include "runtime/sound.hpp"
#include "support/phone_test.hpp"

namespace {

using namespace rt;

class SoundTest : public sim::PhoneTest {
 protected:
  SoundTest() {
    phone.audio.add("pop", 300);
    phone.audio.add("music", 5000);
  }
  // Records the time at which the channel completes.
  void listen(SoundChannel& channel, const std::string& name) {
    // The name is captured by copy, as the listener runs after this call has returned.
    channel.addEventListener(events::soundComplete, [this, name](Event&) {
      ended.push_back(name + "@" + std::to_string(phone.nowMs()));
    });
  }
  std::vector<std::string> ended;
};

TEST_F(SoundTest, AFinitePlayCompletesAfterItsLoopsEvenWithoutTicks) {
  stage().setFrameRate(0);
  auto twice = Sound("pop").play(2, 0.5);
  auto stopped = Sound("pop").play(1);
  auto endless = Sound("music").play(sim::SimSound::endless);
  listen(*twice, "twice");
  listen(*stopped, "stopped");
  listen(*endless, "endless");
  advance(100);
  stopped->stop();
  EXPECT_TRUE(twice->playing());
  advance(60000);
  // Neither the stopped channel nor the endless one may report completion.
  ASSERT_EQ(ended.size(), 1u);
  double at = std::stod(ended[0].substr(ended[0].find('@') + 1));
  // Two loops of 300 ms end at 600; polling may notice that late, by less than one interval.
  EXPECT_GE(at, 600);
  EXPECT_LT(at, 600 + SoundChannel::completionPollMs);
  EXPECT_TRUE(endless->playing());
  EXPECT_EQ(phone.audio.played, (std::vector<std::string>{"pop", "pop", "music"}));
  EXPECT_EQ(phone.audio.playingNow(), std::vector<std::string>{"music"});
}

TEST_F(SoundTest, OnlyKnownSoundsCanBeMade) {
  EXPECT_TRUE(Sound::exists("pop"));
  EXPECT_FALSE(Sound::exists("nothing"));
  EXPECT_THROW(Sound("nothing"), ArtError);
}

TEST_F(SoundTest, AChannelSetsItsVolumeAndPlaysOnWhenReleased) {
  auto channel = Sound("music").play(3, 1);
  channel->setVolume(0.25);
  EXPECT_EQ(phone.audio.channel(1)->volume, 0.25);
  channel->setVolume(4);
  EXPECT_EQ(channel->volume(), 1);
  channel.reset();
  // Three loops of 5000 ms last 15000, so the music must still play at 1000 without this handle.
  advance(1000);
  EXPECT_EQ(phone.audio.playingNow(), std::vector<std::string>{"music"});
}

}  // namespace
