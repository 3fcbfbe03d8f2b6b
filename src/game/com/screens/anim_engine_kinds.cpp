// What a tool does by its kind: its set-up at the press, its work on every held frame, and its release.
// Touch tests use the rectangles of the button's hit zone and of what it touches.

#include <string>

#include "game/com/data/repository.hpp"
#include "game/com/screens/anim_engine.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/special_slider.hpp"
#include "runtime/runtime.hpp"
#include "runtime/sound.hpp"
#include "runtime/stage.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr double wipeSeconds = 0.5;
constexpr double towelWipeSeconds = 1.5;  // the towel dries slowly
constexpr double wetSeconds = 1.5;
constexpr double creamFadeSeconds = 3;  // a cream that soaks in fades after the release
constexpr double trailGrowSeconds = 0.5;
constexpr double trailGrownScale = 1.5;
constexpr double trailGapMs = 80;
constexpr int animFirstFrame = 2;
constexpr const char* maskVoice = "voicemask";
constexpr const char* facialVoiceName = "facial";

std::string numbered(const std::string& stem, int i) {
  return stem + std::to_string(i);
}

// Frame 1 is the resting frame. Callers start the clip at frame 2 only while it rests, so touching
// a piece frame after frame does not restart an animation under way.
bool playsOn(const rt::Clip& clip) {
  return clip.currentFrame() == 1;
}

}  // namespace

rt::DisplayObject* animEngine::hitZone(rt::Clip& button) {
  return button.getChildByName("hitZone");
}

// A button without a hit zone touches nothing.
bool animEngine::touches(rt::Clip& button, const rt::DisplayObject& other) const {
  rt::DisplayObject* zone = hitZone(button);
  return zone && zone->hitTestObject(other);
}

bool animEngine::overSoundHolder(rt::Clip& button) const {
  auto* holder = getChildByName("soundHolder");
  return holder && touches(button, *holder);
}

// Pieces are numbered from 1 without gaps: with pieces 1, 2 and 4 the count is 2, and the fourth
// is never reached.
int animEngine::countPieces(const std::string& stem) const {
  int n = 0;
  while (getChildByName(numbered(stem, n + 1))) ++n;
  return n;
}

void animEngine::selectKind(const StepObject& row) {
  const std::string& tool = row.nume;
  if (hasSpecialAnimation_ == "removeObject") objectsToRemove_ = countPieces(tool);
  // Runs after the line above and replaces its count, so for kinds 1 to 3 the Remove pieces set
  // the range even when the row says removeObject.
  if (animationType_ >= 1 && animationType_ <= 3) objectsToRemove_ = countPieces(tool + "Remove");
  switch (animationType_) {
    case 1: {
      lastObject_ = tool;
      auto& layer = require<rt::Clip>(tool + "Mask");
      layer.setVisible(true);
      layer.setAlpha(1);
      // The dot holder is the mask, so the layer shows only where dots have been laid, although it
      // is fully opaque from the press on.
      layer.setMask(dotHolder());
      break;
    }
    case 2: {
      // The fade left from an earlier release must stop before this press: its completion empties
      // the holder and would wipe out the dots of the new hold.
      if (auto fading = tempObject_.lock()) rt::tween::killTweensOf(*fading);
      tempObject_.reset();
      emptyDots();
      auto& layer = require<rt::Clip>(tool + "Mask");
      layer.setVisible(true);
      layer.setAlpha(1);
      layer.setMask(dotHolder());
      break;
    }
    case 3:
      lastObject_ = tool;
      break;
    case 4:
      // Lets stepChanged know that a cream's layer may still be showing although the current kind
      // is no longer a cream.
      dusUsed_ = true;
      break;
    case 7:
      // Remembered so that the release can tell a tap from a swipe by how far the page has moved
      // since.
      if (rt::Clip* current = page()) pressPageX_ = current->x();
      break;
    default:  // kind 5 needs nothing of its own; an unknown kind arms nothing
      if (animationType_ != 5) return;
  }
  addMaskAnimatio();
}

// The rules of one held frame, in their order.
void animEngine::heldFrame(rt::Clip& button) {
  if (objectsToRemove_ > 0 && animationType_ != 5) wipe(button);
  // Comes before the washing, painting and touching below, because it may move the hit zone those
  // rules test.
  if (canFlip_) mirror(button);
  if (animationType_ == 4) {
    if (canFlip_) mirrorWhole(button);
    wash(button);
    if (isState("hairScreen")) wetLook();
    checkCounter();
  }
  if (animationType_ == 1 || animationType_ == 2) {
    checkCounter();
    paintDot(button);
    creamSoundAndVoice(button);
  }
  if (animationType_ == 5) {
    checkCounter();
    progress();
    facialVoice(button, true);
  }
  if (animationType_ == 4) facialVoice(button, true);
  if (hasSpecialAnimation_ == "trail") trail();
  if (hasSpecialAnimation_ == "removeObject") {
    touch(button);
    // Asked after wipe and touch have had their turn, so the frame that reaches the last piece can
    // complete the step. With no pieces at all the answer is yes on the first held frame.
    if (piecesDone()) actionDone(myObject_);
  }
  if (animationType_ == 3) {
    // On cleanupScreen time alone does not complete a kind-3 tool; it needs the removeObject rule
    // above.
    if (!isState("cleanupScreen")) checkCounter();
    facialVoice(button, false);
  }
}

void animEngine::wipe(rt::Clip& button) {
  const double seconds = myObject_ == "prosop" ? towelWipeSeconds : wipeSeconds;
  // On manicureAnimScreen a wiped piece stays visible at alpha 0 instead of being hidden.
  const bool keepShown = isState("manicureAnimScreen");
  for (int i = 1; i <= objectsToRemove_; ++i) {
    auto* piece = screenClip(numbered(myObject_ + "Remove", i));
    // Hidden pieces are skipped, so one that has finished its fade no longer sets off the tool's
    // animation.
    if (!piece || !piece->visible() || !touches(button, *piece)) continue;
    std::weak_ptr<rt::Clip> weak = piece->selfAs<rt::Clip>();
    rt::tween::to(*piece, seconds, {.alpha = 0, .onComplete = rt::Action(*this, [weak, keepShown] {
                                                  auto gone = weak.lock();
                                                  if (gone && !keepShown) gone->setVisible(false);
                                                })});
    if (playsOn(button)) button.gotoAndPlay(animFirstFrame);
  }
}

// A tool on the right half of the stage turns the other way; what the row's flags name follows it.
void animEngine::mirror(rt::Clip& button) {
  const bool left = button.x() + page()->x() <= Repository::GAME_WIDTH / 2;
  if (auto* drawn = button.child<rt::Clip>("objectDraged")) drawn->setScaleX(left ? 1 : orientation_);
  // Flips a value only while its sign is wrong for the side, so repeating it each frame is
  // harmless. With orientation -1, an x of 30 becomes -30 on the right half, stays -30 there, and
  // returns to 30 on the left. With orientation 1 nothing changes.
  auto flipped = [&](double value) { return (left ? value < 0 : value > 0) ? value * orientation_ : value; };
  if (hasAnimation_) {
    if (auto* anim = button.child<rt::Clip>("anim")) {
      anim->setX(flipped(anim->x()));
      anim->setScaleX(flipped(anim->scaleX()));
    }
  }
  if (rt::DisplayObject* zone = hitZone(button)) zone->setX(flipped(zone->x()));
  button.setRotation(left ? myAngle_ : -myAngle_);
}

void animEngine::mirrorWhole(rt::Clip& button) {
  const bool left = button.x() + page()->x() <= Repository::GAME_WIDTH / 2;
  // Complements mirror(): a tool lifted from the right of its page has orientation 1, which leaves
  // its parts unflipped, so the whole button is turned over on the left half. A tool from the left
  // keeps scale 1 here.
  button.setScaleX(left && orientation_ == 1 ? -1 : 1);
}

void animEngine::creamSoundAndVoice(rt::Clip& button) {
  if (!overSoundHolder(button)) {
    // Leaving the sound holder arms the loop again, so it starts once at each entry and not on
    // every held frame.
    canPlaySound_ = true;
    FxSound::StopSound(creamSound);
    return;
  }
  if (canPlaySound_) {
    FxSound::PlaySound(creamSound);
    canPlaySound_ = false;
  }
  // Unlike the loop, the voice is not armed again by leaving the holder but only by the release,
  // so a hold speaks once.
  if (canPlayVoice_) {
    playVoice(maskVoice, nextVoiceMask_);
    canPlayVoice_ = false;
  }
}

void animEngine::wetLook() {
  rt::tween::to(require<rt::Clip>("parDus"), wetSeconds, {.alpha = 1});
  for (auto name : {"parDefault", "parBigudiu", "parFinal"})
    rt::tween::to(require<rt::Clip>(name), wetSeconds, {.alpha = 0});
}

void animEngine::progress() {
  rt::Clip* anim = screenClip(myObject_ + "Anim");
  // One frame for each held frame, stopping at the last. The clip is not rewound here, so progress
  // carries over between holds while the hold counter starts again: a clip of 56 frames begun at 1
  // ends on the 55th held frame.
  if (anim && anim->currentFrame() < anim->totalFrames()) anim->gotoAndStop(anim->currentFrame() + 1);
}

void animEngine::facialVoice(rt::Clip& button, bool needsHolder) {
  // Shares its once-per-hold flag with the cream voice. Kind 3 passes false and so speaks on its
  // first held frame, wherever the tool is.
  if (!canPlayVoice_ || (needsHolder && !overSoundHolder(button))) return;
  playVoice(facialVoiceName, nextFacialVoice_);
  canPlayVoice_ = false;
}

// The numbered voices of a family in turn, back to the first after the highest the library holds.
void animEngine::playVoice(const std::string& family, int& next) {
  // With three voices, next is 4 after the third; that one does not exist, so it goes back to 1.
  // If number 1 is missing too, nothing plays.
  if (!rt::Sound::exists(numbered(family, next))) next = 1;
  if (!rt::Sound::exists(numbered(family, next))) return;
  FxSound::PlaySound(numbered(family, next), 1);
  ++next;
}

void animEngine::trail() {
  FxSound::PlaySound(trailSound);
  // At most one sparkle per 80 ms gap, however many frames are drawn in that time.
  if (!addTrail_) return;
  auto piece = rt::Runtime::current().library().create(myObject_ + "Trail");
  rt::Point at = pointer();
  piece->setPosition(at.x, at.y);
  piece->setAlpha(0);
  piece->setScale(0);
  if (!trailLayer_) trailLayer_ = rt::make<TrailLayer>();
  addChild(trailLayer_);  // on top of everything, also of what came since the last piece
  trailLayer_->addChild(piece);
  std::weak_ptr<rt::Clip> weak = piece;
  rt::tween::to(*piece, trailGrowSeconds,
                {.alpha = 1,
                 .scale = trailGrownScale,
                 .onComplete = rt::Action(*this, [this, weak] {
                   auto grown = weak.lock();
                   if (!grown) return;
                   rt::tween::to(*grown, trailGrowSeconds,
                                 {.alpha = 0, .scale = 0, .onComplete = rt::Action(*this, [weak] {
                                                            if (auto gone = weak.lock())
                                                              gone->removeFromParent();
                                                          })});
                 })});
  addTrail_ = false;
  // The id is kept so that deconstructAnim can cancel the wait; 0 means that none is pending.
  trailTimer_ = rt::setTimeout(*this, trailGapMs, [this] {
    trailTimer_ = 0;
    addTrail_ = true;
  });
}

void animEngine::touch(rt::Clip& button) {
  for (int i = 1; i <= objectsToRemove_; ++i) {
    auto* piece = screenClip(numbered(myObject_, i));
    if (!piece || !touches(button, *piece)) continue;
    if (playsOn(button)) {
      button.gotoAndPlay(animFirstFrame);
      if (rt::Sound::exists(myObject_ + "Mp3")) FxSound::PlaySound(myObject_ + "Mp3", 1);
      if (myObject_ == "shadowCos") FxSound::PlaySound(creamSound, 1);
    }
    // Plays on from the next frame, and the test keeps a finished piece on its last one: a
    // ten-frame piece standing on 4 goes on from 5.
    if (piece->currentFrame() < piece->totalFrames()) piece->gotoAndPlay(piece->currentFrame() + 1);
  }
}

// Every wipe piece has begun to fade and every touch piece has played to its end.
bool animEngine::piecesDone() const {
  // Both namings are checked for each number, and a piece that does not exist does not hold the
  // step back.
  for (int i = 1; i <= objectsToRemove_; ++i) {
    auto* wiped = screenClip(numbered(myObject_ + "Remove", i));
    // Any alpha below 1 is enough, so the step completes while the last piece is still fading.
    if (wiped && wiped->alpha() >= 1) return false;
    auto* touched = screenClip(numbered(myObject_, i));
    if (touched && touched->currentFrame() < touched->totalFrames()) return false;
  }
  return true;
}

void animEngine::releaseKind() {
  // Tested before the name, so a kind-7 release gets to oneShotTest even when no tool is current.
  if (animationType_ == 7) return oneShotTest();
  if (myObject_.empty() || !hasButton()) return;
  switch (animationType_) {
    // The tool stays current and its layer stays on the face; stepChanged fades that layer when
    // the page changes.
    case 1:
      canPlaySound_ = true;
      FxSound::StopSound(creamSound);
      break;
    case 2: {
      canPlaySound_ = true;
      FxSound::StopSound(creamSound);
      if (auto* layer = screenClip(myObject_ + "Mask")) {
        // Held weakly so that the next kind-2 press or a page change can find this fade and cut it
        // short.
        tempObject_ = layer->selfAs<rt::Clip>();
        rt::tween::to(*layer, creamFadeSeconds,
                      {.alpha = 0, .onComplete = rt::Action(*this, [this] { emptyDots(); })});
      }
      // Cleared only now, because the layer above was found by this name.
      myObject_.clear();
      break;
    }
    case 3:
    case 4:
    case 5:
      myObject_.clear();
      break;
    default:
      break;
  }
}

}  // namespace brisella
