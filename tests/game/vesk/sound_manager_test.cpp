/*
 * Plays named sounds through a SoundManager on a simulated phone and judges the result by the
 * phone's list of sounds started. Time moves only through advance, so lengths of 300 and 1000 ms
 * fix what sounds at a given moment. A repeated start shows as a second entry of the same name.
 */
#include "game/vesk/wit/sound/sound_manager.hpp"

#include <gtest/gtest.h>

#include "game/vesk/wit/sound/sound_object.hpp"
#include "support/phone_test.hpp"

namespace vesk {
namespace {

class SoundManagerTest : public sim::PhoneTest {
 protected:
  SoundManagerTest() {
    phone.audio.add("a", 300);
    phone.audio.add("b", 300);
    phone.audio.add("c", 300);
    phone.audio.add("music", 1000);
  }
  std::shared_ptr<SoundManager> manager = rt::make<SoundManager>();
  std::vector<std::string>& played() { return phone.audio.played; }
};

TEST_F(SoundManagerTest, AnEffectPlaysOnceAtATimeUnlessOverwritten) {
  auto a = std::make_shared<rt::Sound>("a");
  manager->play(a);
  manager->play(a);
  EXPECT_EQ(played().size(), 1u);
  manager->play(a, true);
  EXPECT_EQ(played().size(), 2u);
  // Both starts of a happen before time moves, so 400 ms outlasts its 300 ms; stop then has
  // nothing to halt and answers NaN.
  advance(400);
  EXPECT_FALSE(manager->playing(a.get()));
  EXPECT_TRUE(std::isnan(manager->stop(a.get())));
}

TEST_F(SoundManagerTest, AQueuePlaysInTurnAndClearingStopsIt) {
  auto queue = rt::make<SoundObject>();
  for (const char* name : {"a", "b", "c"}) queue->addSound(name);
  manager->play(*queue);
  // 300 ms of a and 50 ms of b: the clear lands while b sounds and c still waits.
  advance(350);
  EXPECT_EQ(played(), (std::vector<std::string>{"a", "b"}));
  queue->clear();
  advance(1000);
  EXPECT_EQ(played(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(phone.audio.playingNow(), std::vector<std::string>{});
}

TEST_F(SoundManagerTest, MusicLoopsAndMutingResumesItWhereItStopped) {
  manager->addMusic("music");
  advance(1100);
  EXPECT_EQ(std::count(played().begin(), played().end(), "music"), 2) << "it started again from its start";
  advance(200);  // 300 ms into the second play
  manager->setMute(true);
  manager->play(std::make_shared<rt::Sound>("a"));
  EXPECT_EQ(std::count(played().begin(), played().end(), "a"), 0) << "no effect starts while muted";
  advance(5000);
  manager->setMute(false);
  EXPECT_NEAR(manager->musicChannel()->position(), 300, 1);
  EXPECT_EQ(manager->volume(), 1);
}

}  // namespace
}  // namespace vesk
