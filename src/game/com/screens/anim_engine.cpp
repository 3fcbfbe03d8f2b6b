/*
 * Runs a treatment screen from its arrival on the stage to its tear-down. A press on a tool's
 * button looks up the tool's row and arms a frame watch; once the pointer has risen far enough,
 * the watch gives way to a per-frame follow that moves the button and applies the rules of its
 * kind. The release puts the button back and settles the kind. Check marks are counted at the
 * start and counted down as steps complete, and the last one starts the pulse. Button, check mark
 * and layer are found by the current tool's name plus a suffix, so that name may be cleared only
 * after the last lookup.
 */
#include "game/com/screens/anim_engine.hpp"

#include <algorithm>
#include <cmath>

#include "game/com/data/repository.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/special_slider.hpp"
#include "game/document_statics.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr std::string_view buttonSuffix = "Btn";
constexpr std::string_view checkSuffix = "Bifa";
constexpr std::string_view layerSuffix = "Mask";
constexpr std::string_view animSuffix = "Anim";
constexpr std::string_view hairLayers[] = {"parDus", "parBigudiu", "parFinal"};
constexpr double pageFadeSeconds = 0.3;  // a page change fades the last cream away
constexpr double wetSeconds = 1.5;
constexpr const char* checkSound = "clingMp3";
constexpr int animFirstFrame = 2;

// The shower loop is chosen by tool name and not by kind, both at the pickup and at the release,
// so another tool that needs the loop has to be listed here.
bool isShower(const std::string& tool) {
  return tool == "dus1" || tool == "dus2" || tool == "dus3";
}

}  // namespace

animEngine::animEngine() {
  // The start waits for the stage because start() reads stage(), and because the derived
  // constructor must first have made the slider through setUpTreatment.
  addEventListener(rt::events::addedToStage, rt::Listener(this, &animEngine::onJoinStage));
}

animEngine::~animEngine() = default;

void animEngine::setUpTreatment(std::string_view gameState, const std::vector<StepObject>& table,
                                std::string_view sliderSymbol, int pages) {
  // GAME_STATE is static and is what isState() reads, so the state branches in this class follow
  // the screen that set it last.
  Repository::GAME_STATE = std::string(gameState);
  myElementsArray_ = table;
  mySlider_ = rt::Runtime::current().library().create<specialSlider>(sliderSymbol);
  mySlider_->maxSteps = pages;
}

void animEngine::showCharacter(std::initializer_list<std::string_view> names) {
  for (auto name : names) {
    if (rt::Clip* clip = screenClip(name)) clip->gotoAndStop(Repository::persSelected);
  }
}

// Call this after deconstructAnim: listenToSlider returns at once without a slider, and its
// listeners would then stay registered.
void animEngine::dropTreatment() {
  mySlider_.reset();
  myElementsArray_.clear();
}

rt::Clip& animEngine::backButton() const {
  return require<rt::Clip>("menuBtn").require<rt::Clip>("backBtn");
}

bool animEngine::isState(std::string_view state) const {
  return Repository::GAME_STATE == state;
}

// The photo button plays the screen's flare and takes its picture when the flare is done; a screen whose
// art forgot the flare gets the long one, just beneath the curtain.
void animEngine::ensureFlare() {
  if (child<rt::Clip>("blitzEfect")) return;
  auto flare = rt::Runtime::current().library().create("Symbol34_1561");
  flare->setName("blitzEfect");
  auto* cover = getChildByName("transitionAnim");
  // Inserting at the cover's own index pushes the cover one place up, which leaves the flare
  // directly beneath it. Without a cover the flare goes on top.
  addChildAt(flare, cover ? getChildIndex(*cover) : numChildren());
}

void animEngine::onJoinStage(rt::Event& /*event*/) {
  // Dropped at the first arrival, so that joining the stage again does not run start() and count
  // the checks a second time.
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &animEngine::onJoinStage));
  start();
}

void animEngine::start() {
  require<rt::Clip>("transitionAnim").gotoAndPlay("fadeOut");
  canPlaySound_ = canPlayVoice_ = true;
  dusUsed_ = false;
  auto& tray = require<rt::DisplayObject>("bgSlider");
  // Half the height difference is added whichever height is larger: 800 against 700 moves the tray
  // by 50.
  tray.setY(tray.y() + std::abs(Repository::GAME_HEIGHT - DocumentStatics::hr) / 2);
  for (auto name : hairLayers) {
    if (rt::Clip* layer = screenClip(name)) layer->setAlpha(0);
  }
  auto& menu = require<rt::DisplayObject>("menuBtn");
  // With the menu at index 5 the slider goes in at 4, so it lies below the menu and below the
  // child that was just under the menu. The max keeps the index valid when the menu is at 0.
  addChildAt(mySlider_, std::max(0, getChildIndex(menu) - 1));
  stage_ = stage()->selfAs<rt::Stage>();
  listenToSlider(true);
  // The release is heard on the stage and not on the slider, because a tool is normally let go
  // over the character.
  stage()->addEventListener(rt::events::release, rt::Listener(this, &animEngine::onUpSlider));
  for (const StepObject& row : myElementsArray_) {
    // Only kinds 1 and 2 must have a layer in the art. It stays hidden until its tool is pressed,
    // already on the frame of the selected character.
    if (row.animationType != 1 && row.animationType != 2) continue;
    auto& layer = require<rt::Clip>(row.nume + std::string(layerSuffix));
    layer.setVisible(false);
    layer.gotoAndStop(Repository::persSelected);
  }
  countChecks();
  if (auto* stars = mySlider_->child<rt::Container>("grup2")) {
    if (auto* star = stars->getChildByName("steaBifa")) star->setVisible(false);
  }
  if (rt::Clip* towel = screenClip("prosopRemove1")) towel->setAlpha(0);
  if (isState("manicureAnimScreen")) storeRestingY();
  require<rt::Clip>("moreGamesBtn").addEventListener(rt::events::tap, rt::Listener(*this, [](rt::Event&) {
                                                       IgniterStatics::showMoreGamesFunction();
                                                     }));
}

// Hides each check mark and adds it to the number still to earn. A tool without a mark on any page
// is not counted, so the award does not wait for it: three marks on page 1 and two on page 2 give
// 5.
void animEngine::countChecks() {
  for (int p = 1; p <= mySlider_->maxSteps; ++p) {
    auto& group = mySlider_->require<rt::Clip>("grup" + std::to_string(p));
    for (const StepObject& row : myElementsArray_) {
      auto* check = group.getChildByName(row.nume + std::string(checkSuffix));
      if (!check) continue;
      check->setVisible(false);
      check->setMouseEnabled(false);
      ++totalChecks_;
    }
  }
}

void animEngine::listenToSlider(bool on) {
  if (!mySlider_) return;
  if (on) {
    mySlider_->addEventListener(rt::events::press, rt::Listener(this, &animEngine::onDownSlider));
    mySlider_->addEventListener(specialSlider::CHANGED_STEP, rt::Listener(this, &animEngine::stepChanged));
  } else {
    mySlider_->removeEventListener(rt::events::press, rt::Listener(this, &animEngine::onDownSlider));
    mySlider_->removeEventListener(specialSlider::CHANGED_STEP, rt::Listener(this, &animEngine::stepChanged));
  }
}

// Looked up afresh at each call from the slider's step number, so the result changes with the page
// and should not be kept across a step change.
rt::Clip* animEngine::page() const {
  if (!mySlider_) return nullptr;
  return mySlider_->child<rt::Clip>("grup" + std::to_string(mySlider_->stepNumber));
}

// Searches the current page only: a tool whose button is on another page gives null, as does an
// empty name.
rt::Clip* animEngine::toolButton() const {
  rt::Clip* current = page();
  if (!current || myObject_.empty()) return nullptr;
  return current->child<rt::Clip>(myObject_ + std::string(buttonSuffix));
}

rt::Clip* animEngine::eyes() const {
  auto* pers = child<rt::Container>("pers");
  auto* holder = pers ? pers->child<rt::Container>("eyes") : nullptr;
  return holder ? holder->child<rt::Clip>("ochi") : nullptr;
}

rt::Point animEngine::pointer() const {
  auto stage = stage_.lock();
  return stage ? globalToLocal(stage->pointer()) : rt::Point{};
}

// Used for the dragged button, whose position is relative to its page and not to the screen.
rt::Point animEngine::pointerIn(const rt::DisplayObject& space) const {
  auto stage = stage_.lock();
  return stage ? space.globalToLocal(stage->pointer()) : rt::Point{};
}

void animEngine::onDownSlider(rt::Event& event) {
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &animEngine::fallowMouse));
  following_ = false;
  // Further presses are ignored until the release, where onUpSlider listens again.
  mySlider_->removeEventListener(rt::events::press, rt::Listener(this, &animEngine::onDownSlider));
  auto* pressed = dynamic_cast<rt::DisplayObject*>(event.target());
  const std::string name = pressed ? pressed->name() : "";
  rt::Clip* current = page();
  // A tool is a direct child of the current page whose name is longer than the suffix: dus1Btn
  // gives dus1, while a bare Btn is no tool.
  if (name.size() > buttonSuffix.size() && name.ends_with(buttonSuffix) && current &&
      current->getChildByName(name)) {
    checkAnimationType(name.substr(0, name.size() - buttonSuffix.size()));
  } else {
    // A press beside the tools leaves no current tool, so the release finds no button to put back.
    // The kind of the earlier tool stays as it was.
    myObject_.clear();
  }
}

void animEngine::checkAnimationType(const std::string& tool) {
  myObject_ = tool;
  animationType_ = 0;
  dusUsed_ = false;
  hasAnimDown_ = false;
  objectsToRemove_ = 0;
  const StepObject* chosen = nullptr;
  // The loop runs through the whole table, so if a name occurs twice the later row's values apply.
  for (const StepObject& row : myElementsArray_) {
    if (row.nume != tool) continue;
    chosen = &row;
    animationType_ = row.animationType;
    myAngle_ = row.dragRotation;
    hasAnimation_ = row.animDraged;
    hasAnimDown_ = row.animDown;
    canFlip_ = row.flip;
    hasSpecialAnimation_ = row.specialAnimation;
    if (row.animBtn) {
      if (auto* anim = page()->child<rt::Clip>(tool + std::string(animSuffix)))
        anim->gotoAndPlay(animFirstFrame);
    }
  }
  // A tool without a row keeps kind 0 and is never armed.
  if (!chosen) return;
  rt::Clip* button = toolButton();
  if (hasAnimDown_ && button) {
    auto& down = button->require<rt::Clip>("animDown");
    // The animation rests on its last frame while the tool is held; releaseButton plays it again
    // from frame 1.
    down.gotoAndStop(down.totalFrames());
  }
  selectKind(*chosen);
}

// Records the button's pose while it still rests in its page, then begins to watch for the lift.
// The pose has to be taken before the first followed frame, since releaseButton returns the button
// to it.
void animEngine::addMaskAnimatio() {
  if (rt::Clip* button = toolButton()) {
    poses_[button] = {button->x(), button->y(), button->scaleX(), button->scaleY(), button->rotation()};
  }
  initY_ = pointer().y;
  watching_ = true;
  addEventListener(rt::events::enterFrame, rt::Listener(this, &animEngine::detectFallow));
}

void animEngine::detectFallow(rt::Event& /*event*/) {
  // The pointer must rise by more than pickupLift: after a press at y 700 the tool is picked up at
  // 599, not at 600. A smaller move leaves the button in its page.
  if (pointer().y >= initY_ - pickupLift) return;
  if (rt::Clip* closed = eyes()) closed->gotoAndStop("closed");
  rt::Clip* button = toolButton();
  // Taken before the button first follows the pointer, because afterwards its x no longer tells
  // which side of the page it came from.
  if (button) orientation_ = button->x() < 0 ? -1 : 1;
  stopWatching();
  following_ = true;
  // Starting from the present pointer keeps the first followed frame from measuring its movement
  // from an older hold.
  previous_ = pointer();
  addEventListener(rt::events::enterFrame, rt::Listener(this, &animEngine::fallowMouse));
  if (button) {
    button->setRotation(myAngle_);
    if (hasAnimation_) button->require<rt::Clip>("anim").gotoAndPlay(animFirstFrame);
  }
  mySlider_->stopSlider();
  if (isShower(myObject_)) FxSound::PlaySound(showerSound);
}

void animEngine::stopWatching() {
  watching_ = false;
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &animEngine::detectFallow));
}

void animEngine::fallowMouse(rt::Event& /*event*/) {
  if (rt::Clip* button = toolButton()) {
    // A button was found, so the page it was looked up on exists and can be dereferenced.
    rt::Point at = pointerIn(*page());
    // The button moves first, so that the touch tests in heldFrame see its hit zone at the new
    // place.
    button->setPosition(at.x, at.y);
    heldFrame(*button);
  }
  // Updated after heldFrame, because paintDot compares the pointer with the previous frame's to
  // see whether the finger has moved.
  previous_ = pointer();
}

void animEngine::onUpSlider(rt::Event& /*event*/) {
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &animEngine::fallowMouse));
  following_ = false;
  listenToSlider(true);
  // Holds do not add up: 40 frames, a release and 40 more complete nothing.
  counter_ = 0;
  canPlayVoice_ = true;
  FxSound::StopSound(trailSound);
  if (isShower(myObject_)) FxSound::StopSound(showerSound);
  if (rt::Clip* open = eyes()) open->gotoAndPlay("open");
  // The button goes back before releaseKind, which clears the tool's name for several kinds; after
  // that toolButton() would find nothing.
  releaseButton();
  releaseKind();
}

void animEngine::releaseButton() {
  rt::Clip* button = toolButton();
  if (!button) return;
  if (auto* drawn = button->child<rt::Clip>("objectDraged")) {
    drawn->setScaleX(1);
    drawn->setRotation(0);
  }
  if (hasAnimDown_) {
    if (auto* down = button->child<rt::Clip>("animDown")) {
      down->gotoAndPlay(1);
      down->setRotation(0);
      down->setScaleX(1);
    }
  }
  if (hasAnimation_) {
    if (auto* anim = button->child<rt::Clip>("anim")) anim->gotoAndStop(1);
  }
  // These neutral values remain only for a button that was never armed; a recorded pose overrides
  // them below.
  button->setRotation(0);
  button->setScaleX(1);
  for (const StepObject& row : myElementsArray_) {
    if (row.nume != myObject_ || !row.animBtn) continue;
    if (auto* anim = page()->child<rt::Clip>(row.nume + std::string(animSuffix))) anim->gotoAndStop(1);
  }
  auto pose = poses_.find(button);
  if (pose == poses_.end()) return;
  button->setPosition(pose->second.x, pose->second.y);
  button->setScaleY(pose->second.scaleY);
  button->setScaleX(pose->second.scaleX);
  button->setRotation(pose->second.rotation);
}

void animEngine::stepChanged(rt::Event& /*event*/) {
  stopWatching();
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &animEngine::fallowMouse));
  following_ = false;
  if (isState("hairScreen")) {
    rt::tween::to(require<rt::Clip>("parDus"), wetSeconds, {.alpha = 1});
    for (auto name : {"parDefault", "parFinal", "parBigudiu"})
      rt::tween::to(require<rt::Clip>(name), wetSeconds, {.alpha = 0});
  }
  if (myObject_ == "mainiInApa" || myObject_ == "bigudiu") myObject_.clear();
  // A kind-2 layer may still be in its slow fade after the release. That tween is stopped so that
  // its completion cannot empty the holder later, under dots laid on the new page.
  if (auto fading = tempObject_.lock()) {
    rt::tween::killTweensOf(*fading);
    rt::tween::to(*fading, pageFadeSeconds, {.alpha = 0, .onComplete = rt::Action(*this, [this] {
                                                           emptyDots();
                                                           tempObject_.reset();
                                                         })});
  }
  // After a rinse the current kind is 4, so dusUsed_ is what still leads to the layer of the tool
  // named in lastObject_.
  if (animationType_ == 1 || dusUsed_) hideLastLayer();
  bigudiuUsed_ = false;
}

// Fades the layer out and then readies it for its next use: no mask, hidden, alpha back at 1. A
// kind-3 tool also sets lastObject_, and if it has no layer nothing happens here.
void animEngine::hideLastLayer() {
  rt::Clip* layer = screenClip(lastObject_ + std::string(layerSuffix));
  if (lastObject_.empty() || !layer) return;
  std::weak_ptr<rt::Clip> weak = layer->selfAs<rt::Clip>();
  rt::tween::to(*layer, pageFadeSeconds, {.alpha = 0, .onComplete = rt::Action(*this, [this, weak] {
                                                        dusUsed_ = false;
                                                        if (auto faded = weak.lock()) {
                                                          faded->setMask(nullptr);
                                                          faded->setVisible(false);
                                                          faded->setAlpha(1);
                                                        }
                                                        // The dots are the layer's mask, so they may go only
                                                        // once the fade is over; emptied earlier, the cream
                                                        // would vanish at once.
                                                        emptyDots();
                                                      })});
}

void animEngine::checkCounter() {
  // The 55th held frame completes the step. The count then starts again, and a second completion
  // in the same hold ends at the visible check in actionDone.
  if (++counter_ < counterLimit) return;
  counter_ = 0;
  actionDone(myObject_);
}

void animEngine::actionDone(const std::string& tool) {
  rt::Clip* current = page();
  auto* check = current ? current->getChildByName(tool + std::string(checkSuffix)) : nullptr;
  // A visible check means the step is already done, so each mark lowers the total once however
  // often this is called.
  if (!check || check->visible()) return;
  FxSound::PlaySound(checkSound, 1);
  check->setVisible(true);
  if (--totalChecks_ == 0) giveAward();
}

void animEngine::giveAward() {
  awarded_ = true;
  rt::DisplayObject& target =
      isState("manicureAnimScreen") ? require<rt::DisplayObject>("manicureBtn") : backButton();
  pulse(target);
}

// Up and back down, without end: only the tear-down's stop of every tween ends it.
void animEngine::pulse(rt::DisplayObject& target) {
  // The tweens hold the target weakly, so the pulse does not keep it alive and ends by itself once
  // it is gone. One cycle lasts a second, half up to 1.1 and half back to 1.
  std::weak_ptr<rt::DisplayObject> weak = target.self();
  rt::tween::to(target, pulseSeconds,
                {.scale = pulseScale, .onComplete = rt::Action(*this, [this, weak] {
                                        auto again = weak.lock();
                                        if (!again) return;
                                        rt::tween::to(
                                            *again, pulseSeconds,
                                            {.scale = 1, .onComplete = rt::Action(*this, [this, weak] {
                                                           if (auto more = weak.lock()) pulse(*more);
                                                         })});
                                      })});
}

void animEngine::deconstructAnim() {
  rt::clearTimeout(trailTimer_);
  trailTimer_ = 0;
  // Stops every running tween, not just this screen's, before the children go, so that no
  // completion works on a screen already emptied.
  rt::tween::killAll();
  stopWatching();
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &animEngine::fallowMouse));
  following_ = false;
  listenToSlider(false);
  if (auto stage = stage_.lock())
    stage->removeEventListener(rt::events::release, rt::Listener(this, &animEngine::onUpSlider));
  // A tool still in the hand when the screen leaves gets no release: its sounds end here.
  for (const char* sound : {creamSound, showerSound, trailSound}) FxSound::StopSound(sound);
  removeChildren();
}

}  // namespace brisella
