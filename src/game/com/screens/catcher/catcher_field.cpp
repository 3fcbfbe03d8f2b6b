// The play field's set-up, its input and the girl's step: poses, strikes landing and bumps that hurt.

#include "game/com/screens/catcher/catcher_field.hpp"

#include "game/com/data/repository.hpp"
#include "game/com/screens/catcher/catcher_screen.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/track_manager.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"
#include "runtime/text.hpp"

namespace brisella {
namespace {

constexpr int hurtFrame = 3;  // the hurt pose takes its heart here
constexpr double criticalFromPower = 10, criticalOffset = 15;

}  // namespace

gameplay_1576::gameplay_1576() {
  setName("gameplay_1576");
  // The set-up waits for frame 1 because root() climbs through the parents, which a field under
  // construction doesn't have yet.
  addFrameScript(1, rt::Action(this, &gameplay_1576::setUp));
  addEventListener(rt::events::removedFromStage, rt::Listener(this, &gameplay_1576::onRemoved));
}

gameplay_1576::~gameplay_1576() = default;

catcherScreen& gameplay_1576::root() const {
  // Holds only while the field sits in a holder directly inside a catcherScreen; it can't be
  // called before the field is added or after it is taken out.
  return *dynamic_cast<catcherScreen*>(parent()->parent());
}

rt::Clip& gameplay_1576::piece(std::string_view name) const {
  return require<rt::Clip>(name);
}

rt::Clip& gameplay_1576::hero() const {
  return piece("char");
}

// Three clips are nested here: the hero's frame picks the character, the frame of "mc" picks the
// pose, and "char_move" plays the movement within that pose. They are looked up on each call
// because a change of frame may bring in other children.
rt::Clip& gameplay_1576::poseClip() const {
  return hero().require<rt::Clip>("mc");
}

rt::Clip& gameplay_1576::charMove() const {
  return poseClip().require<rt::Clip>("char_move");
}

rt::DisplayObject& gameplay_1576::charBox() const {
  return poseClip().require<rt::DisplayObject>("hitpoint");
}

int gameplay_1576::pose() const {
  return poseClip().currentFrame();
}

// The frame changes first, since charMove() must find the movement clip of the new pose. Clearing
// hurtTaken_ lets each new hurt pose take one heart.
void gameplay_1576::setPose(int next) {
  poseClip().gotoAndStop(next);
  hurtTaken_ = false;
  charMove().gotoAndPlay(1);
}

void gameplay_1576::setUp() {
  stop();
  auto& r = root();
  int s = r.currentStage;
  hp = 0, criticalRate = 0, ko = enemy1KO = enemy2KO = 0;
  combo = displayCombo = maxcombo = criticalActivePower = 0;
  attacking = gamePause = gameover = stageClear = enemy2WaveRush = false;
  hitDirection.clear();
  produced_enemy = 0;
  enemyLeftArr.clear(), enemyRightArr.clear();
  canAdd = true;
  // The quotas grow with the stage: stage 1 asks for 5 and 1 creatures, stage 3 for 5 + 2 * 2 = 9
  // and 1 + 1 * 2 = 3.
  enemy1Total = 5 + enemy1StageIncrease * (s - 1);
  enemy2Total = 1 + enemy2StageIncrease * (s - 1);
  const auto& chosen = r.character(r.selectedChar);
  hp = chosen.performance_hp.value_or(maxhp);
  // A power of 2 gives 2 * 10 - 15 = 5, and a character without a power value gets -15.
  criticalRate = static_cast<int>(chosen.performance_power.value_or(0) * criticalFromPower - criticalOffset);
  // Gives stageClearStep a number to compare the stage with on the very first game.
  if (!r.record().contains("bestRecord")) r.store("bestRecord", 0);
  piece("background_mc").gotoAndStop(r.currentBackground);
  for (const char* shown : {"button_pause", "slidehere", "char"}) piece(shown).setVisible(true);
  for (const char* hidden : {"combo_mc", "gameover_mc", "stageclear_mc", "pause_panel"})
    piece(hidden).setVisible(false);
  Repository::showBanner = true;
  showText("stage_txt", "<b><i>Stage " + std::to_string(s) + "</i></b>");
  hero().gotoAndStop(r.selectedChar);
  piece("stageclear_mc").gotoAndStop(1);
  // Parked on their last frame, the captions look already played; a miss restarts its caption from
  // frame 1.
  for (const char* caption : {"critical", "miss"}) piece(caption).gotoAndStop(piece(caption).totalFrames());
  if (IgniterStatics::myTrackManager)
    IgniterStatics::myTrackManager->trackAction("Minigame_zumbo-attack: ", "Level " + std::to_string(s));
  hpUpdate(hp);
  velocity = 0;
  running_ = heroRunning_ = true;
  listen(true);
}

// Adds or removes the whole set of listeners. The same table serves both ways so that what was
// added is also taken off, and a repeated call with the same value does nothing.
void gameplay_1576::listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  struct Wire {
    const char* panel;
    const char* button;
    void (gameplay_1576::*handler)();
  };
  // A null panel means that the button lies on the field itself.
  static constexpr std::array<Wire, 9> wires = {{
      {"gameover_mc", "btn_retry", &gameplay_1576::retry},
      {"gameover_mc", "btn_exit", &gameplay_1576::exit},
      {"gameover_mc", "btn_fb", &gameplay_1576::fbShare},
      {"stageclear_mc", "btn_play", &gameplay_1576::nextStage},
      {"stageclear_mc", "btn_fb", &gameplay_1576::fbShare},
      {"pause_panel", "btn_resume", &gameplay_1576::resumeGame},
      {"pause_panel", "btn_exit", &gameplay_1576::exitGame},
      {nullptr, "btn_left", &gameplay_1576::onLeftMouseClick},
      {nullptr, "btn_right", &gameplay_1576::onRightMouseClick},
  }};
  for (const auto& wire : wires) {
    rt::Container* holder = this;
    if (wire.panel) {
      auto& panel = piece(wire.panel);
      // The cleared and lost clips keep their buttons one level deeper, in a panel of their own. A
      // clip with neither inner panel is searched directly.
      holder = panel.child<rt::Container>("stageclear_panel");
      if (!holder) holder = panel.child<rt::Container>("retry_panel");
      if (!holder) holder = &panel;
    }
    auto& button = holder->require<rt::DisplayObject>(wire.button);
    if (on) {
      button.addEventListener(rt::events::tap, rt::Listener(this, wire.handler));
    } else {
      button.removeEventListener(rt::events::tap, rt::Listener(this, wire.handler));
    }
  }
  auto& pause = piece("button_pause");
  auto& slider = piece("slider");
  auto& stage = rt::Runtime::current().stage();
  if (on) {
    pause.addEventListener(rt::events::tap, rt::Listener(this, &gameplay_1576::pauseGame));
    slider.addEventListener(rt::events::press, rt::Listener(this, &gameplay_1576::onSliderPress));
    // Releases are heard on the stage because the finger may have left the knob by then. The stage
    // isn't part of the field, so these two listeners must be removed when the field goes.
    stage.addEventListener(rt::events::release, rt::Listener(this, &gameplay_1576::drop));
    stage.addEventListener(rt::events::keyDown, rt::Listener(this, &gameplay_1576::onKeyDown1));
    addEventListener(rt::events::enterFrame, rt::Listener(this, &gameplay_1576::onFrame));
  } else {
    pause.removeEventListener(rt::events::tap, rt::Listener(this, &gameplay_1576::pauseGame));
    slider.removeEventListener(rt::events::press, rt::Listener(this, &gameplay_1576::onSliderPress));
    stage.removeEventListener(rt::events::release, rt::Listener(this, &gameplay_1576::drop));
    stage.removeEventListener(rt::events::keyDown, rt::Listener(this, &gameplay_1576::onKeyDown1));
    removeEventListener(rt::events::enterFrame, rt::Listener(this, &gameplay_1576::onFrame));
  }
}

// The field ends with the root's play frame: its steps and its keys go with it.
void gameplay_1576::onRemoved() {
  running_ = heroRunning_ = false;
  listen(false);
}

void gameplay_1576::onFrame() {
  tick();
}

// The two steps have separate switches because a lost stage stops the creatures at once while the
// girl still has to fly out of the field.
void gameplay_1576::tick() {
  if (running_) enemyWave();
  if (heroRunning_) charEnterFrame();
}

// Input.

void gameplay_1576::onKeyDown1(rt::Event& event) {
  auto* key = event.as<rt::KeyEvent>();
  if (!key || gamePause) return;
  if (key->key == rt::Key::Left) charAction(-1);
  if (key->key == rt::Key::Right) charAction(1);
}

void gameplay_1576::onLeftMouseClick() {
  if (!gamePause) charAction(-1);
}

void gameplay_1576::onRightMouseClick() {
  if (!gamePause) charAction(1);
}

void gameplay_1576::onSliderPress() {
  // drop() hears every release on the stage, and this flag tells it which one ends a drag of the
  // knob.
  dragging_ = true;
  piece("slider").startDrag();
}

void gameplay_1576::drop() {
  if (!dragging_) return;
  dragging_ = false;
  auto& slider = piece("slider");
  slider.stopDrag();
  // The distance is read before the knob snaps back. A knob let go at x 40 strikes right, one at
  // -40 left, and one at 0 does nothing.
  double dragPoint = slider.x() - startingPoint;
  slider.setPosition(startingPoint, 0);
  // The knob returns to its rest even during a pause; only the strike is held back.
  if (gamePause) return;
  if (dragPoint > 0) charAction(1);
  if (dragPoint < 0) charAction(-1);
}

void gameplay_1576::charAction(int direction) {
  int k = catcherScreen::randomRange(strike, strike + 1);
  // A strike starts from idle alone, so a running swing, miss or hurt pose plays out first.
  if (pose() != idle) return;
  // The sign of the scale mirrors her and also records the side: charEnterFrame reads it back to
  // choose the list to hit.
  hero().setScaleX(direction);
  bool facingRight = direction > 0;
  const auto& list = facingRight ? enemyRightArr : enemyLeftArr;
  bool reached = false;
  // The reach is that of the strike pose: take it before deciding.
  poseClip().gotoAndStop(k);
  for (const auto& enemy : list) reached = reached || inReach(enemy, facingRight, list);
  if (reached) {
    // Nothing is hit yet. The blows land in charEnterFrame while the strike pose is on show.
    attacking = true;
    setPose(k);
    return;
  }
  play("fightFX");
  attacking = false;
  combo = 0;
  piece("miss").gotoAndPlay(1);
  // Each strike pose has its miss pose two frames on: 2 goes with 4 and 3 with 5.
  setPose(k + 2);
}

bool gameplay_1576::inReach(const Enemy& enemy, bool facingRight, const std::vector<Enemy>& list) const {
  // The side is told by the list's address, so callers must pass the member vector itself; a copy
  // would count as the left side.
  bool sideFaced = (&list == &enemyRightArr) == facingRight;
  return sideFaced && enemy.clip->require<rt::DisplayObject>("hitpoint").hitTestObject(charBox());
}

// The girl's step.

void gameplay_1576::charEnterFrame() {
  auto& move = charMove();
  // A pose falls back to idle when its movement reaches the last frame. The knocked-out pose is
  // exempt and stays until the field ends.
  if (pose() != idle && move.currentFrame() == move.totalFrames() && pose() != knockedOut) setPose(idle);
  if (pose() != strike && pose() != strike + 1) attacking = false;
  auto& comboCaption = piece("combo_mc");
  if (comboCaption.currentFrame() == comboCaption.totalFrames()) {
    comboCaption.setVisible(false);
    comboCaption.gotoAndStop(1);
  }
  if (pose() == strike || pose() == strike + 1) {
    bool facingRight = hero().scaleX() > 0;
    // Tested on each tick of the swing, so a creature walking into reach midway is struck too,
    // while those marked getHit are passed over. hitEnemy gets a reference into the list being
    // walked and so must not add or erase entries.
    for (auto& enemy : facingRight ? enemyRightArr : enemyLeftArr) {
      if (!enemy.getHit && inReach(enemy, facingRight, facingRight ? enemyRightArr : enemyLeftArr))
        hitEnemy(enemy, attackPower);
    }
  }
  int p = catcherScreen::randomRange(100, 200);
  // A paused field costs no heart: nothing can bump into her, and the hurt pose waits with her.
  if (!attacking && !gamePause) {
    for (auto* list : {&enemyRightArr, &enemyLeftArr}) {
      for (auto& enemy : *list) {
        if (enemy.clip->require<rt::DisplayObject>("hitpoint_hurt").hitTestObject(charBox())) {
          // The side of the bump is kept because it later decides which way she is thrown: hit
          // from the right, she flies left.
          hitDirection = list == &enemyRightArr ? "right" : "left";
          hitChar();
        }
      }
    }
  }
  // The movement can stay on this frame for more than one tick, and hurtTaken_ limits the cost to
  // one heart per pose.
  if (pose() == hurt && charMove().currentFrame() == hurtFrame && !stageClear && !gamePause && !hurtTaken_) {
    hurtTaken_ = true;
    hp -= 1;
    hpUpdate(hp);
    playRandomSound();
  }
  // Ends the flight: with her step switched off she stops falling.
  if (hero().y() > fallenY) {
    heroRunning_ = false;
    hero().setVisible(false);
  }
  if (hp <= 0) {
    // The flag set in gameOverSteps lets it run once, while the flight below goes on each tick.
    if (!gameover && !stageClear) gameOverSteps();
    flyHero(hero().x() + (hitDirection == "right" ? -p : p));
  }
}

void gameplay_1576::hitChar() {
  if (pose() == hurt || stageClear || gameover) return;
  // The last heart goes at once, without a hurt pose, and charEnterFrame sees it in the same tick.
  // With more hearts left, the loss waits for frame 3 of the hurt pose.
  if (hp <= 1) {
    hp -= 1;
    return;
  }
  setPose(hurt);
}

void gameplay_1576::flyHero(double targetX) {
  auto& girl = hero();
  // She covers a fiftieth of the distance per tick, so a target 150 away moves her by 3.
  girl.setX(girl.x() + (targetX - girl.x()) / ballspeeding);
  // Starting from -27, the first tick gives -24 after gravity and -23.76 after friction, so she
  // rises before she falls.
  velocity += gravity;
  velocity -= friction * velocity;
  girl.setY(girl.y() + velocity);
}

void gameplay_1576::hpUpdate(int value) {
  auto& hearts = piece("hp_mc");
  for (int n = 1; n <= maxhp; ++n)
    hearts.require<rt::DisplayObject>("heart" + std::to_string(n)).setVisible(false);
  if (value < 1) return;
  // Capped at the seven hearts in the art, as a character's own hp may be higher: 9 shows seven.
  for (int n = 1; n <= std::min(hp, maxhp); ++n)
    hearts.require<rt::DisplayObject>("heart" + std::to_string(n)).setVisible(true);
}

void gameplay_1576::play(const std::string& sound) {
  // The volume works as a switch here: any value other than 1 is silent.
  if (Repository::FX_VOLUME == 1 && !Repository::stopSound) FxSound::PlaySound(sound, 1);
}

void gameplay_1576::playRandomSound() {
  auto i = static_cast<std::size_t>(rt::Runtime::current().random() * mySoundsList.size());
  // A draw of 0.6 gives 2.4 and so index 2. The min keeps the index in range should the draw ever
  // be 1.
  play(mySoundsList.at(std::min(i, mySoundsList.size() - 1)));
}

void gameplay_1576::showText(std::string_view name, const std::string& html) {
  require<rt::TextField>(name).setHtmlText(html);
}

}  // namespace brisella
