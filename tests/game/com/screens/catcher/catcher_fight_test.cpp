// The fight and its ends, played by the buttons and the arrow keys: the coins that a cleared and a lost
// stage pay, the pause, the award tries, and the panels' next, retry and exit.

#include <cmath>

#include "catcher_test.hpp"
#include "game/document_statics.hpp"
#include "game/settings.hpp"

namespace brisella {
namespace {

class CatcherFight : public CatcherTest {
 protected:
  static constexpr double panelMs = 1500;
  static constexpr double groundY = 820;
  // Within reach of her wand for both kinds of creature, and not yet touching her.
  static constexpr double nearby = 150;
  // Where a pip bumps into her: its bumping box is at its front.
  static constexpr double bumping = 65;

  void SetUp() override {
    catcherGame::levelNumber = 1;
    enter();
    startStage();
  }
  // A creature of the kind on the side, standing still at that distance from the girl. The list holds it by
  // value, so it is found again by its clip.
  std::shared_ptr<rt::Clip> creature(int kind, const std::string& side, double distance = nearby) {
    kind == 1 ? field().setEnemy(side) : field().setEnemy2(side);
    auto& enemy = (side == "left" ? field().enemyLeftArr : field().enemyRightArr).back();
    enemy.clip->setX(field().hero().x() + (side == "left" ? -distance : distance));
    enemy.walkspeed = 0;
    return enemy.clip;
  }
  gameplay_1576::Enemy& of(const std::shared_ptr<rt::Clip>& clip) {
    for (auto* list : {&field().enemyLeftArr, &field().enemyRightArr})
      for (auto& enemy : *list)
        if (enemy.clip == clip) return enemy;
    throw std::logic_error("no such creature");
  }
  // One frame, noting what the field held before it: a clear is judged on the knock-outs and the best
  // combo of the frames before, as the creatures' step comes first in a frame.
  void step() {
    bool was = field().stageClear;
    std::pair<int, int> before{field().ko, field().maxcombo};
    frame();
    if (auto* after = findField(); after && after->stageClear && !was) atClear = before;
  }
  // Runs frames until the girl is idle again (a pose has ended), at most a second.
  void settle() {
    for (int i = 0; i < 24 && field().pose() != gameplay_1576::idle; ++i) step();
  }
  void strike(const std::string& key) {
    settle();
    driver().key(key);
    step();
  }
  std::pair<int, int> atClear{};
  // Sends creatures flying until both quotas are met, by the arrow keys. Strays that the clocks send may
  // bump her meanwhile: her hearts are topped up, as this is about what a clear pays.
  void clearStage() {
    for (int round = 0; round < 200 && !field().stageClear; ++round) {
      ASSERT_FALSE(field().gameover);
      field().hp = gameplay_1576::maxhp;
      std::string side = round % 2 == 0 ? "left" : "right";
      auto clip = creature(field().enemy1KO < field().enemy1Total ? 1 : 2, side);
      while (!of(clip).isDead && !field().stageClear) {
        of(clip).clip->setX(field().hero().x() + (side == "left" ? -nearby : nearby));
        of(clip).walkspeed = 0;
        strike(side);
        for (int i = 0; i < 30 && of(clip).getHit && !of(clip).isDead; ++i) step();
      }
    }
    ASSERT_TRUE(field().stageClear);
  }
  int coins() { return saved()["storedCoins"].get<int>(); }
};

}  // namespace

TEST_F(CatcherFight, AMissSaysOopsAndAStrikeSendsEveryCreatureInReachOnThatSideFlying) {
  strike("right");
  EXPECT_TRUE(field().pose() == gameplay_1576::miss || field().pose() == gameplay_1576::miss + 1)
      << "nothing there: a missed swing";
  EXPECT_EQ(field().combo, 0);
  EXPECT_GT(field().require<rt::Clip>("miss").currentFrame(), 1);
  auto a = creature(1, "left");
  auto b = creature(1, "left", 120);
  auto far = creature(1, "right");
  strike("left");
  EXPECT_TRUE(of(a).getHit && of(b).getHit) << "both on the left fly";
  EXPECT_FALSE(of(far).getHit) << "the one behind her does not";
  EXPECT_EQ(field().combo, 2);
  EXPECT_EQ(field().maxcombo, 1) << "the caption shows the second strike as 1";
}

TEST_F(CatcherFight, AGrumbleTakesTwoPuffsAndFliesBackToTheGround) {
  auto clip = creature(2, "right");
  field().criticalRate = 0;
  strike("right");
  auto& grumble = of(clip);
  EXPECT_EQ(grumble.hp, 3);
  double top = groundY;
  int ticks = 0;
  while (grumble.getHit && ticks < 60) {
    frame();
    ++ticks;
    top = std::min(top, grumble.clip->y());
  }
  EXPECT_EQ(grumble.clip->y(), groundY) << "she lands back on the ground line";
  EXPECT_NEAR(groundY - top, 102, 15);
  EXPECT_NEAR(ticks, 17, 2);
  EXPECT_EQ(grumble.clip->currentFrame(), 1) << "and walks on";
}

// A creature frozen against her during the pause costs no heart, however long the pause lasts.
TEST_F(CatcherFight, NoHeartIsLostWhilePaused) {
  int hearts = field().hp;
  ASSERT_TRUE(tap("button_pause"));
  EXPECT_TRUE(field().gamePause);
  creature(1, "right", bumping);
  wait(20000);
  EXPECT_EQ(field().hp, hearts);
  EXPECT_FALSE(field().gameover);
  driver().key("right");
  frame();
  EXPECT_EQ(field().pose(), gameplay_1576::idle) << "no swing while paused";
  ASSERT_TRUE(tap("btn_resume"));
  wait(2000);
  EXPECT_LT(field().hp, hearts) << "after the pause she is bumped again";
}

TEST_F(CatcherFight, ABumpTakesAHeartAtTheThirdFrameOfTheHurtPoseAndTheLastEndsTheStage) {
  int hearts = field().hp;
  auto pip = creature(1, "right", bumping);
  frame();
  EXPECT_EQ(field().pose(), gameplay_1576::hurt);
  EXPECT_EQ(field().hp, hearts);
  wait(3 * frameMs);
  EXPECT_EQ(field().hp, hearts - 1);
  pip->setX(2000);
  field().hp = 1;
  settle();
  creature(1, "left", bumping);
  frame();
  EXPECT_TRUE(field().gameover) << "the last heart goes at once";
  EXPECT_EQ(field().hero().require<rt::Clip>("mc").currentFrame(), gameplay_1576::knockedOut);
}

TEST_F(CatcherFight, ALostStagePaysItsKnockOutsTimesTheBestComboAndRetryReplaysIt) {
  field().criticalRate = 0;
  for (int i = 0; i < 3; ++i) {
    creature(1, "left");
    strike("left");
    wait(1000);
  }
  ASSERT_EQ(field().ko, 3);
  ASSERT_EQ(field().maxcombo, 2);
  field().hp = 1;
  creature(1, "right", bumping);
  wait(panelMs);
  ASSERT_TRUE(field().gameover);
  EXPECT_EQ(text("retry_panel/ko_txt"), "3");
  EXPECT_EQ(text("retry_panel/coins_txt"), "6");
  EXPECT_EQ(coins(), 3 * 2);
  EXPECT_EQ(saved()["bestRecord"], 0) << "a lost stage is no best";
  ASSERT_TRUE(tap("retry_panel/btn_retry"));
  frame();
  EXPECT_EQ(text("ready_loading/stage_txt"), "Stage\n1");
  startStage();
  ASSERT_TRUE(tap("button_pause"));
  ASSERT_TRUE(tap("pause_panel/btn_exit"));
  frame();
  EXPECT_NE(root().child<rt::Clip>("opening"), nullptr) << "the pause's exit goes to the title";
}

// The award is tried at the first, third, fifth... stage cleared in a run of the app.
TEST_F(CatcherFight, AClearedStagePaysItsBonusAndTheAwardIsTriedOnTheFirstAndThirdClear) {
  driver().date("12/0/0/1/0/2031");
  clearStage();
  auto [ko, best] = atClear;
  int combo = std::max(1, best);
  wait(panelMs);
  EXPECT_EQ(text("stageclear_panel/stagebonus_txt"), "50");
  EXPECT_EQ(text("stageclear_panel/maxcombo_txt"), std::to_string(best));
  EXPECT_EQ(text("stageclear_panel/coins_txt"), std::to_string((ko + 50) * combo));
  EXPECT_EQ(coins(), (ko + 50) * combo);
  EXPECT_EQ(saved()["bestRecord"], 1);
  EXPECT_EQ(catcherGame::levelNumber, 2);
  ASSERT_NE(prizePopup(), nullptr) << "the first clear gives today's item";
  back();
  EXPECT_EQ(prizePopup(), nullptr) << "the back key closes the prize";
  EXPECT_FALSE(root().require<rt::Clip>("confirmationScreen").visible()) << "and does not ask to leave";
  ASSERT_TRUE(tap("stageclear_panel/btn_play"));
  frame();
  EXPECT_EQ(text("ready_loading/stage_txt"), "Stage\n2");
  EXPECT_EQ(text("coin_bar/best_record_txt"), "Stage 1");
  for (int stage = 2; stage <= 3; ++stage) {
    // Tomorrow the award may give again: the third clear tries it, the second does not.
    driver().date("12/0/0/" + std::to_string(stage) + "/0/2031");
    startStage();
    clearStage();
    wait(panelMs);
    EXPECT_EQ(prizePopup() != nullptr, stage == 3) << "stage " << stage;
    if (stage == 3) tap("ContainerPopupMc2");
    tap("stageclear_panel/btn_play");
    frame();
  }
  EXPECT_EQ(saved()["bestRecord"], 3);
}

TEST_F(CatcherFight, ExitFromTheGameOverPanelGoesToTheTitleWithStageOne) {
  field().hp = 1;
  creature(1, "right", bumping);
  wait(panelMs);
  ASSERT_TRUE(tap("retry_panel/btn_exit"));
  frame();
  EXPECT_EQ(root().currentStage, 1);
  EXPECT_NE(root().child<rt::Clip>("opening"), nullptr);
  EXPECT_EQ(findField(), nullptr) << "the field and its steps are gone";
}

TEST_F(CatcherFight, AShareTapPaysEachTimeAndOpensTheDialogOfTheSettingsPercentEncoded) {
  struct Restore {
    Settings saved = Settings::current();
    ~Restore() { Settings::use(saved); }
  } restore;
  Settings custom = restore.saved;
  custom.share = {.dialog = "https://share.example/feed",
                  .appId = "42",
                  .link = "https://game.example/a b",
                  .picture = "https://game.example/icon.png",
                  .redirect = "https://share.example/"};
  Settings::use(custom);
  field().hp = 1;
  creature(1, "right", bumping);
  wait(panelMs);
  driver().events();
  tap("retry_panel/btn_fb");
  tap("retry_panel/btn_fb");
  EXPECT_EQ(coins(), 200);
  auto opened = driver().events().data["opened"];
  ASSERT_EQ(opened.size(), 2u);
  std::string address = opened[0];
  EXPECT_EQ(address.rfind("https://share.example/feed?app_id=42&display=popup&caption=", 0), 0u) << address;
  for (const char* part :
       {"description=I%20have%20reached%20stage%201%20in%20Kelvath.",
        "&link=https%3A%2F%2Fgame.example%2Fa%20b&picture=https%3A%2F%2Fgame.example%2Ficon.png",
        "&redirect_uri=https%3A%2F%2Fshare.example%2F"})
    EXPECT_NE(address.find(part), std::string::npos) << part << " in " << address;
  EXPECT_EQ(address.find(' '), std::string::npos);
}

}  // namespace brisella
