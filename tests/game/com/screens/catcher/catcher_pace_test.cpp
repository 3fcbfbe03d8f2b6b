// The pace of the fight, set by the art: a child who swings at a creature half a second after it comes
// within reach clears the first stage nearly always and finds the sixth hard; one who does nothing loses.

#include <map>

#include "catcher_test.hpp"

namespace brisella {
namespace {

constexpr int reactionTicks = 12;  // about half a second at 24 frames a second
constexpr int longestStageTicks = 24 * 240;

enum class End { cleared, lost, unfinished };

class CatcherPace : public CatcherTest {
 protected:
  static constexpr double panelMs = 1500;  // a clear or game-over panel has come in

  bool inReach(const gameplay_1576::Enemy& enemy) {
    auto& body = field().hero().require<rt::Clip>("mc").require<rt::DisplayObject>("hitpoint");
    return enemy.clip->require<rt::DisplayObject>("hitpoint").hitTestObject(body);
  }

  // Plays the stage on show to its end with the arrow keys. A creature is noticed when it comes within
  // reach; the child swings toward it (by where it stands) once her reaction time has passed.
  End play(bool swings) {
    std::map<const rt::Clip*, int> noticed;
    for (int tick = 0; tick < longestStageTicks; ++tick) {
      auto* game = findField();
      if (!game) return End::unfinished;
      if (game->stageClear) return End::cleared;
      if (game->gameover) return End::lost;
      const gameplay_1576::Enemy* target = nullptr;
      for (auto* list : {&game->enemyLeftArr, &game->enemyRightArr}) {
        for (const auto& enemy : *list) {
          if (enemy.getHit || !inReach(enemy)) continue;
          auto [at, fresh] = noticed.try_emplace(enemy.clip.get(), tick);
          if (tick - at->second >= reactionTicks && !target) target = &enemy;
        }
      }
      if (swings && target && game->pose() == gameplay_1576::idle) {
        driver().key(target->clip->x() < game->hero().x() ? "left" : "right");
        noticed.erase(target->clip.get());
      }
      frame();
    }
    return End::unfinished;
  }

  // Plays `runs` times the stage, each from the stage panel that the last end's button leads to.
  int clears(int stage, int runs, bool swings = true) {
    enter();
    tap("opening/btn_play");
    int cleared = 0;
    for (int run = 0; run < runs; ++run) {
      frame();
      root().currentStage = stage;
      tap("ready_loading/btn_play");
      frame();
      End end = play(swings);
      EXPECT_NE(end, End::unfinished);
      if (end == End::cleared) ++cleared;
      wait(panelMs);
      if (prizePopup()) tap("ContainerPopupMc2");
      tap(end == End::cleared ? "stageclear_panel/btn_play" : "retry_panel/btn_retry");
    }
    return cleared;
  }
};

}  // namespace

// Enough runs that the share cleared hardly depends on the random stream the rest of the game draws
// from; over many runs she clears 97 in 100 of the first stage and about half of the sixth.
constexpr int paceRuns = 100;

TEST_F(CatcherPace, AChildWhoSwingsHalfASecondLateClearsTheFirstStageNearlyAlways) {
  EXPECT_GE(clears(1, paceRuns), paceRuns * 95 / 100);
}

TEST_F(CatcherPace, TheSixthStageIsHardForHer) {
  EXPECT_LE(clears(6, paceRuns), paceRuns * 3 / 5);
}

TEST_F(CatcherPace, AChildWhoDoesNothingLoses) {
  EXPECT_EQ(clears(1, 3, false), 0);
}

}  // namespace brisella
