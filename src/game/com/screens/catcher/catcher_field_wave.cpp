// The creatures' step: the spawn clocks, walking, flying off after a strike and tumbling out.

#include <algorithm>

#include "game/com/screens/catcher/catcher_field.hpp"
#include "game/com/screens/catcher/catcher_screen.hpp"
#include "runtime/runtime.hpp"
#include "runtime/text.hpp"

namespace brisella {
namespace {

constexpr int kind1Hp = 3, kind2Hp = 6;
constexpr double leftSpawnX = -100, rightSpawnMargin = 100;
constexpr int walking = 1, flying = 2, standing = 3;

// Holds for as long as the clip sits on its last frame, so a timer clip gives one tick per pass if
// it plays on from there.
bool onLastFrame(const rt::Clip& clip) {
  return clip.currentFrame() == clip.totalFrames();
}

// The done count is capped, so 7 beaten of 6 asked still reads 6 / 6.
std::string count(int done, int total) {
  return "<b><i>" + std::to_string(std::min(done, total)) + " / " + std::to_string(total) + "</i></b>";
}

}  // namespace

void gameplay_1576::enemyWave() {
  showText("enemy1_txt", count(enemy1KO, enemy1Total));
  showText("enemy2_txt", count(enemy2KO, enemy2Total));
  if (enemy1KO >= enemy1Total && enemy2KO >= enemy2Total) {
    stageClearStep();
    // The clear step can end the run, so running_ is read again before the field is touched any
    // further.
    if (!running_) return;
  }
  if (gamePause) return;
  auto side = [] {
    return catcherScreen::randomRange(0, 1) == 1 ? std::string("left") : std::string("right");
  };
  bool clock = onLastFrame(piece("timer_mc"));
  if (enemy1KO < enemy1Total) {
    if (clock) setEnemy(side());
  } else {
    // With the first kind's quota met, the main clock sends the second kind instead, and this flag
    // silences the second clock so that the two don't both send it.
    enemy2WaveRush = true;
    if (clock) setEnemy2(side());
  }
  // While the first kind is still due, a tick here brings a second-kind creature one time in
  // three: only 1 out of 0, 1 and 2 counts.
  if (onLastFrame(piece("timer2_mc")) && !enemy2WaveRush && catcherScreen::randomRange(0, 2) == 1)
    setEnemy2(side());
  // One push is drawn per step for both sides. The bonus of the latest strike is added, so a
  // critical hit speeds up all creatures in flight until the next strike sets it anew.
  int p = catcherScreen::randomRange(300, 600);
  walk(enemyLeftArr, 1, p + criticalActivePower);
  walk(enemyRightArr, -1, p + criticalActivePower);
}

// Creatures walk toward the far edge; struck ones fly back toward their own. After the clear the ones on
// their feet stand still and cheer.
void gameplay_1576::walk(std::vector<Enemy>& list, int direction, int push) {
  for (auto& enemy : list) {
    auto& clip = *enemy.clip;
    // Tested first, so a creature in the air finishes its flight even after the game is over or
    // the stage is cleared. The target moves along with it: from the left side at x 200 with a
    // push of 400 it is -200.
    if (enemy.getHit) {
      gettingHit(enemy, clip.x() - direction * push);
    } else if (!gameover && !stageClear) {
      clip.setX(clip.x() + direction * enemy.walkspeed);
    } else if (clip.currentFrame() != standing) {
      clip.gotoAndStop(standing);
    }
  }
}

void gameplay_1576::setEnemy(const std::string& side) {
  spawn(1, side);
}

void gameplay_1576::setEnemy2(const std::string& side) {
  spawn(2, side);
}

// The name prefix records the kind, and gettingHit reads it to credit the right quota. The new
// creature stands at the hero's height, which is also the landing line. Adding to the list can
// move its elements, so no Enemy reference may be held across a spawn.
void gameplay_1576::spawn(int kind, const std::string& side) {
  ++produced_enemy;
  auto clip = rt::Runtime::current().library().create(kind == 1 ? "enemy" : "enemy2");
  clip->setName((kind == 1 ? "enemy1_" : "enemy2_") + std::to_string(produced_enemy));
  bool left = side == "left";
  clip->setScaleX(left ? -1 : 1);
  clip->setX(left ? leftSpawnX : stageWidth + clip->width() + rightSpawnMargin);
  clip->setY(hero().y());
  piece("enemy_loader").addChild(clip);
  Enemy enemy{
      .clip = clip, .walkspeed = catcherScreen::randomRange(3, 6), .hp = kind == 1 ? kind1Hp : kind2Hp};
  (left ? enemyLeftArr : enemyRightArr).push_back(std::move(enemy));
}

void gameplay_1576::hitEnemy(Enemy& enemy, int power) {
  playRandomSound();
  // The first strike of a combo shows no caption; the second shows 1, the third 2.
  ++combo;
  displayCombo = combo - 1;
  maxcombo = std::max(maxcombo, displayCombo);
  if (combo > 1) {
    auto& caption = piece("combo_mc");
    caption.require<rt::TextField>("combo_txt")
        .setHtmlText("<b><i>" + std::to_string(displayCombo) + "</i></b>");
    caption.setVisible(true);
    caption.gotoAndPlay(1);
  }
  // The rate is a percentage: at 15, rolls 1 to 15 are critical; at 0 none are.
  if (catcherScreen::randomRange(1, 100) <= criticalRate) {
    criticalActivePower = criticalBonus;
    piece("critical").gotoAndPlay(1);
    if (auto* holder = dynamic_cast<rt::Clip*>(parent())) holder->gotoAndPlay(1);  // the field shakes
  } else {
    criticalActivePower = 0;
  }
  enemy.hp -= power + criticalActivePower;
  // The speed is replaced, not added to, so a strike in mid-air starts the launch afresh.
  enemy.velocity = launchSpeed * objelasticity;
  enemy.getHit = true;
}

// Runs once per step for a struck creature. It covers 1/ballspeeding of the way to the target
// sideways, while gravity and friction shape the fall.
void gameplay_1576::gettingHit(Enemy& enemy, double targetX) {
  auto& clip = *enemy.clip;
  clip.setX(clip.x() + (targetX - clip.x()) / ballspeeding);
  enemy.velocity += gravity;
  enemy.velocity -= friction * enemy.velocity;
  clip.setY(clip.y() + enemy.velocity);
  if (clip.currentFrame() != flying) clip.gotoAndStop(flying);
  double ground = hero().y();
  // Only a creature with hp left lands and walks again; a beaten one passes the ground line and
  // falls on until it is hidden below fallenY.
  if (enemy.hp > 0 && clip.y() >= ground) {
    clip.setY(ground);
    enemy.getHit = false;
    clip.gotoAndStop(walking);
  }
  // A beaten creature comes through here on each later step, so isDead keeps it from being counted
  // twice.
  if (enemy.hp <= 0 && !enemy.isDead) {
    enemy.isDead = true;
    ++ko;
    if (ko >= 2) piece("slidehere").setVisible(false);
    if (clip.name().starts_with("enemy1_")) ++enemy1KO;
    if (clip.name().starts_with("enemy2_")) ++enemy2KO;
  }
  if (clip.y() > fallenY) clip.setVisible(false);
}

}  // namespace brisella
