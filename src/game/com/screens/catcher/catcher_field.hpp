#pragma once
// gameplay_1576: the catcher game's play field, where a stage is fought. The girl stands on the grass
// in the middle; creatures of two kinds come in from both edges and walk toward her and on through her.
// She swings her wand to the left or the right (two buttons, a swipe knob, the arrow keys): a swing that
// reaches sends every creature in reach on that side flying off in a puff of stars, and one that has no
// bounce left tumbles out of the field. A creature that bumps into her while she is not swinging costs a
// heart. The stage is cleared when both quotas of tumbled creatures are met and lost with the last heart;
// coins are paid either way and the panels lead on.
//
// The art makes the field inside the root clip's holder `thegame`; the field lives until the root leaves
// its play frame. Its per-tick steps and its arrow keys end with it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.hpp"

namespace brisella {

class catcherScreen;

class gameplay_1576 : public rt::Clip {
 public:
  static constexpr double stageWidth = 720;
  static constexpr double ballspeeding = 50;
  static constexpr double objelasticity = -0.9;
  static constexpr double launchSpeed = 30;
  static constexpr double gravity = 3;
  static constexpr double friction = 0.01;
  static constexpr int maxhp = 7;
  static constexpr int attackPower = 3;
  static constexpr int criticalBonus = 800;
  static constexpr int enemy1StageIncrease = 2, enemy2StageIncrease = 1;
  static constexpr double fallenY = 900;  // below this a fighter has left the field
  static constexpr int stageBonus = 50;
  static constexpr int shareCoins = 100;
  static constexpr std::array<const char*, 4> mySoundsList = {"gotHitFX1", "gotHitFX2", "gotHitFX3",
                                                              "gotHitFX4"};

  enum Pose { idle = 1, strike = 2, miss = 4, hurt = 6, knockedOut = 7 };

  // A creature in the field.
  struct Enemy {
    std::shared_ptr<rt::Clip> clip;
    int walkspeed = 3;
    int hp = 3;
    bool getHit = false;
    double velocity = 0;
    bool isDead = false;
  };

  gameplay_1576();
  ~gameplay_1576() override;

  // The strike, -1 to the left, 1 to the right.
  void charAction(int direction);

  // What is in play, for the tests and the benchmark.
  int hp = 0;
  int criticalRate = 0;
  int enemy1Total = 0, enemy2Total = 0;
  int enemy1KO = 0, enemy2KO = 0, ko = 0;
  int combo = 0, displayCombo = 0, maxcombo = 0;
  int criticalActivePower = 0;
  bool attacking = false;
  std::string hitDirection;
  bool gamePause = false, gameover = false, stageClear = false;
  bool enemy2WaveRush = false;
  int produced_enemy = 0;
  std::vector<Enemy> enemyLeftArr, enemyRightArr;
  bool canAdd = true;
  double velocity = 0;  // the girl's, once she is knocked out

  int pose() const;
  rt::Clip& hero() const;
  // One tick of both steps, in their order (the field runs it on each frame).
  void tick();
  // Spawns a creature of kind 1 or 2 on "left" or "right" (the wave step's spawn).
  void setEnemy(const std::string& side);
  void setEnemy2(const std::string& side);
  bool running() const { return running_; }
  // The share dialog's address for a stage reached, its values percent-encoded.
  static std::string shareAddress(int stage);

 private:
  // Set-up and listening.
  void setUp();
  void listen(bool on);
  void onRemoved();
  void onFrame();
  void onKeyDown1(rt::Event& event);
  void onLeftMouseClick();
  void onRightMouseClick();
  void onSliderPress();
  void drop();
  catcherScreen& root() const;
  rt::Clip& piece(std::string_view name) const;
  rt::Clip& poseClip() const;
  rt::Clip& charMove() const;
  rt::DisplayObject& charBox() const;
  void setPose(int pose);

  // The fight.
  void enemyWave();
  void charEnterFrame();
  void spawn(int kind, const std::string& side);
  void walk(std::vector<Enemy>& list, int direction, int push);
  bool inReach(const Enemy& enemy, bool facingRight, const std::vector<Enemy>& list) const;
  void hitEnemy(Enemy& enemy, int power);
  void hitChar();
  void gettingHit(Enemy& enemy, double targetX);
  void flyHero(double targetX);
  void hpUpdate(int value);
  void playRandomSound();
  void play(const std::string& sound);
  void showText(std::string_view name, const std::string& html);

  // The end of a stage and the panels.
  void stageClearStep();
  void gameOverSteps();
  int multiplier() const { return maxcombo > 0 ? maxcombo : 1; }
  void nextStage();
  void retry();
  void exit();
  void fbShare();
  void pauseGame();
  void resumeGame();
  void exitGame();

  bool running_ = false;      // the wave step
  bool heroRunning_ = false;  // the character step
  bool listening_ = false;
  bool dragging_ = false;
  bool hurtTaken_ = false;                    // the hurt pose on show has taken its heart
  static constexpr double startingPoint = 0;  // the knob's rest
};

}  // namespace brisella
