// The tools that are tapped rather than held: the curlers with the dryer hood on the hair screen, and the
// bowl that the hands dip into on the hand-care screen.

#include <string>
#include <vector>

#include "game/clips/casca_1842.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/anim_engine.hpp"
#include "game/com/utils/special_slider.hpp"
#include "runtime/runtime.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr double hairSeconds = 1.5;
constexpr double yAnim = 300;   // how deep the hands go into the water
constexpr double timeAnim = 1;  // seconds each way
constexpr double scaleAnim = 1;
constexpr int dipPieces = 10;
constexpr int dipStars = 20;
constexpr int cascaFirstFrame = 2;
constexpr const char* bowlMask = "maskMainiBol";

// What the dip takes down with the hands, beside the towel's wet patch.
std::vector<std::string> dipped() {
  std::vector<std::string> names{"pers"};
  for (int i = 1; i <= dipPieces; ++i) {
    names.push_back("acetona" + std::to_string(i));
    names.push_back("cuticuleRemove" + std::to_string(i));
  }
  return names;
}

}  // namespace

// A tapped tool fires at a release while its page has not moved; otherwise it waits for a later release.
void animEngine::oneShotTest() {
  rt::Clip* current = page();
  // The page must lie strictly within oneShotSlack of its x at the press. Returning here leaves
  // myObject_ set, which is what lets a later release still fire the tool.
  if (!current || current->x() <= pressPageX_ - oneShotSlack || current->x() >= pressPageX_ + oneShotSlack)
    return;
  // From here the tool is spent, whether or not one of the two animations starts. startDip reads
  // myObject_, so the name is cleared last.
  animationType_ = 0;
  if (isState("hairScreen") && !bigudiuUsed_) startCurlers();
  if (isState("manicureAnimScreen") && canAddAnimation_) startDip();
  myObject_.clear();
}

void animEngine::startCurlers() {
  // Stays set through both cross-fades and the hood's descent, so another tap can't start a second
  // run over the first.
  bigudiuUsed_ = true;
  for (auto name : {"parDus", "parDefault", "parFinal"})
    rt::tween::to(require<rt::Clip>(name), hairSeconds, {.alpha = 0});
  rt::tween::to(require<rt::Clip>("parBigudiu"), hairSeconds,
                {.alpha = 1, .onComplete = rt::Action(*this, [this] {
                               auto& hood = require<rt::Clip>("casca");
                               // The hood is set moving only when the curlers are fully in view,
                               // and the listener goes on before it plays so that its signal can't
                               // be missed.
                               hood.addEventListener(casca_1842::cascaDown,
                                                     rt::Listener(this, &animEngine::onCascaDown));
                               hood.gotoAndPlay(cascaFirstFrame);
                             })});
}

void animEngine::onCascaDown(rt::Event& /*event*/) {
  // Taken off again because startCurlers adds it anew on each run.
  require<rt::Clip>("casca").removeEventListener(casca_1842::cascaDown,
                                                 rt::Listener(this, &animEngine::onCascaDown));
  for (auto name : {"parDus", "parDefault", "parBigudiu"})
    rt::tween::to(require<rt::Clip>(name), hairSeconds, {.alpha = 0});
  rt::tween::to(require<rt::Clip>("parFinal"), hairSeconds,
                {.alpha = 1, .onComplete = rt::Action(*this, [this] {
                               bigudiuUsed_ = false;
                               // The name is written out here because oneShotTest emptied
                               // myObject_ long before this fade ends.
                               actionDone("bigudiu");
                             })});
}

// Notes where each piece rests, for dipBack to return to. It has to run before the first dip:
// without an entry for "pers" dipDone is never called and canAddAnimation_ stays false. Pieces
// that the screen lacks are skipped.
void animEngine::storeRestingY() {
  std::vector<std::string> names = dipped();
  names.emplace_back("prosopRemove1");
  for (const auto& name : names) {
    if (auto* piece = getChildByName(name)) restY_.emplace_back(piece->self(), piece->y());
  }
}

void animEngine::startDip() {
  canAddAnimation_ = false;
  // The dip counts as done when it starts, unlike the curlers, which report at their end.
  actionDone(myObject_);
  dipHolder_ = rt::make<rt::Clip>();
  addChild(dipHolder_);
  auto& library = rt::Runtime::current().library();
  for (const auto& name : dipped()) {
    auto* piece = getChildByName(name);
    if (!piece) continue;
    // Each piece gets a bowl mask of its own. dipHolder_ keeps them together on the screen so that
    // dipDone can drop them at one stroke.
    auto mask = library.create(bowlMask);
    dipHolder_->addChild(mask);
    piece->setMask(mask.get());
  }
  std::vector<std::string> moving = dipped();
  // The towel's wet patch sinks with the hands but gets no mask, which is why dipped() leaves it
  // out.
  moving.emplace_back("prosopRemove1");
  for (const auto& name : moving) {
    auto* piece = getChildByName(name);
    if (!piece) continue;
    // The way down is relative to where the piece is now: from y 200 it goes to 500.
    rt::TweenVars down{.y = piece->y() + yAnim, .scale = scaleAnim};
    // Up to 22 pieces move together with the same duration, so one of them, "pers", carries the
    // callback and dipBack runs once per dip.
    if (name == "pers") down.onComplete = rt::Action(*this, [this] { dipBack(); });
    rt::tween::to(*piece, timeAnim, down);
  }
  for (int i = 1; i <= dipStars; ++i) {
    if (auto* star = getChildByName("starManicure" + std::to_string(i))) star->setVisible(false);
  }
}

void animEngine::dipBack() {
  // The wet patch is made opaque at the lowest point, before it rises with the hands.
  if (auto* towel = getChildByName("prosopRemove1")) towel->setAlpha(1);
  // The way up aims at the stored y instead of subtracting yAnim, so repeated dips can't shift a
  // piece. The references are weak, and a piece that is gone by now is passed over.
  for (auto& [weak, y] : restY_) {
    auto piece = weak.lock();
    if (!piece) continue;
    rt::TweenVars up{.y = y, .scale = scaleAnim};
    if (piece->name() == "pers") up.onComplete = rt::Action(*this, [this] { dipDone(); });
    rt::tween::to(*piece, timeAnim, up);
  }
}

void animEngine::dipDone() {
  canAddAnimation_ = true;
  for (const auto& name : dipped()) {
    // The pieces let go of their masks before the holder is emptied, so none is left masked by a
    // clip that has been removed.
    if (auto* piece = getChildByName(name)) piece->setMask(nullptr);
  }
  for (int i = 1; i <= dipStars; ++i) {
    if (auto* star = getChildByName("starManicure" + std::to_string(i))) star->setVisible(true);
  }
  if (dipHolder_) dipHolder_->removeChildren();
}

}  // namespace brisella
