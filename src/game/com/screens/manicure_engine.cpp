// The nail designer's hands and nails, and its three states: the hand view of one hand, the close-up of
// one nail and the finished view of both hands.

#include "game/com/screens/manicure_engine.hpp"

#include <array>
#include <cmath>
#include <string>

#include "game/com/data/repository.hpp"
#include "game/com/utils/public_methods.hpp"
#include "game/document_statics.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
namespace {

constexpr int characters = 3;

// Where the close-up puts the nail: the second hand's nails are drawn upside down, so a half turn shows
// them upright too.
struct CloseUp {
  double x, y, rotation;
};
constexpr std::array<CloseUp, 2> closeUps = {CloseUp{378, 506, 0}, CloseUp{350, 498, 180}};
constexpr double closeUpScale = 0.835;

// The finished view: both hands side by side, each nail on its finger. The little fingers of this layout
// reach past the stage's sides, so the whole layout is drawn a little smaller about the stage's middle.
struct Place {
  std::string_view name;
  double x, y, scale;
};
constexpr std::array<Place, 12> doneLayout = {{
    {"pers1", 219.85, 810.9, 0.67244},
    {"pers2", 501.2, 889.1, 0.689148},
    {"nail1", -12.05, 527, 0.108},
    {"nail2", 118.95, 455, 0.131},
    {"nail3", 213.4, 455, 0.148},
    {"nail4", 316.55, 488.3, 0.134},
    {"nail5", 396.45, 780.45, 0.123},
    {"nail6", 737, 609.2, 0.111},
    {"nail7", 606, 530, 0.129},
    {"nail8", 505.8, 530.3, 0.142},
    {"nail9", 404, 563.35, 0.134},
    {"nail10", 323.1, 861.35, 0.133},
}};

constexpr double doneFit = 0.88;
constexpr rt::Point doneFitCentre{360, 640};

// What stands on the tray at the foot of the screen keeps to the visible bottom on a taller screen.
constexpr std::array<std::string_view, 9> bottomRow = {"slider",  "sliderZoomOut", "sliderZoomIn",
                                                       "nextBtn", "backBtn",       "bgBtn",
                                                       "saveBtn", "sliderMask",    "sliderSecound"};
// The tray's groove, where the strips slide; the finished view opens no strip, so it has no groove.
constexpr std::string_view grooveName = "groove";

void showFrameOfCharacter(rt::Clip& clip) {
  clip.gotoAndStop(Repository::persSelected);
}

}  // namespace

manicureEngine::manicureEngine() {
  wireButtons();
  placeBottomRow();
  setupNails();
  setupHands();
  activaeManicure();
}

manicureEngine::~manicureEngine() = default;

void manicureEngine::wireButtons() {
  using rt::events::tap;
  piece("saveBtn").addEventListener(tap, rt::Listener(this, &manicureEngine::showScreenBeforeSave));
  piece("menuBtn")
      .require<rt::Clip>("photoBtn")
      .addEventListener(tap, rt::Listener(this, &manicureEngine::onMenuPhoto));
  piece("bgBtn").addEventListener(tap, rt::Listener(this, &manicureEngine::changeBg));
  piece("backBtn").addEventListener(tap, rt::Listener(this, &manicureEngine::activateNormalMode));
  piece("nextBtn").addEventListener(tap, rt::Listener(this, &manicureEngine::onNext));
  for (Bar which : {Bar::Hand, Bar::Nail}) {
    bar(which).addEventListener(tap, rt::Listener(this, &manicureEngine::onBarTap));
  }
}

void manicureEngine::makeCategoyInvisible(rt::Container& target, std::string_view category) {
  for (const auto& child : target.children()) {
    if (!dynamic_cast<rt::Clip*>(child.get())) continue;
    bool hide =
        category.empty() ? child->name() != "body" : publicMethods::getName2(child->name()) == category;
    if (hide) child->setVisible(false);
  }
}

// Every nail shows its character, rests where the art put it, and starts bare in form 1.
void manicureEngine::setupNails() {
  currentForm_ = 1;
  for (int n = 1; child<rt::Clip>("nail" + std::to_string(n)); ++n) {
    rt::Clip& one = nail(n);
    showFrameOfCharacter(one);
    rest_.push_back({one.x(), one.y(), one.scaleX(), one.scaleY(), one.rotation()});
    one.addEventListener(rt::events::tap, rt::Listener(this, &manicureEngine::onNailTap));
    for (auto category : {"tips", "gem", "stickNail"}) makeCategoyInvisible(one, category);
  }
  canvases_.resize(rest_.size());
  if (rest_.empty()) return;
  for (rt::Clip& first = nail(1); auto* mask = first.child<rt::Clip>("masks" + std::to_string(forms_ + 1));) {
    mask->setVisible(true);
    ++forms_;
  }
  for (int n = 1; n <= numberOfNails(); ++n) {
    showForm(n, 1);
    setupCanvas(n);
  }
}

void manicureEngine::setupHands() {
  for (int h = 1; h <= 2; ++h) {
    rt::Clip& one = hand(h);
    showFrameOfCharacter(one);
    makeCategoyInvisible(one);
    placed_.at(static_cast<std::size_t>(h - 1)).clear();
  }
  // The strips' window is a mask alone: hidden, it still masks, and it never shows between strips.
  auto& window = piece("sliderMask");
  window.setMouseEnabled(false);
  window.setVisible(false);
  auto& finger = piece("finger");
  if (finger.totalFrames() >= characters) showFrameOfCharacter(finger);
}

// A fresh canvas of bare nail, beneath the last form's mask, seen through the current form's mask.
void manicureEngine::setupCanvas(int n) {
  removeCanvas(n);
  rt::Clip& one = nail(n);
  auto pixels = std::make_shared<rt::BitmapData>(canvasWidth, canvasHeight, false, bareNail);
  auto canvas = rt::make<rt::Bitmap>(pixels);
  canvas->setName(canvasName);
  canvas->setPosition(-canvasWidth / 2.0, -canvasHeight / 2.0);
  auto* lastMask = one.child<rt::Clip>("masks" + std::to_string(forms_));
  one.addChildAt(canvas, lastMask ? one.getChildIndex(*lastMask) : 0);
  canvas->setMask(one.child<rt::Clip>("masks" + std::to_string(currentForm_)));
  canvases_.at(static_cast<std::size_t>(n - 1)) = canvas;
}

void manicureEngine::removeCanvas(int n) {
  auto& canvas = canvases_.at(static_cast<std::size_t>(n - 1));
  if (!canvas) return;
  canvas->setMask(nullptr);
  canvas->removeFromParent();
  canvas.reset();
}

void manicureEngine::showForm(int n, int form) {
  rt::Clip& one = nail(n);
  for (int k = 1; k <= forms_; ++k) {
    for (auto part : {"masks", "nailsOver"}) {
      if (auto* clip = one.child<rt::Clip>(part + std::to_string(k))) clip->setVisible(k == form);
    }
  }
}

void manicureEngine::activaeManicure() {
  piece("backBtn").setVisible(false);
  activateNormalMode();
  piece("saveBtn").setVisible(false);
  piece("bgBtn").setVisible(false);
  createSlider("form", Bar::Hand);
}

// The hand view: the current hand and its nails at rest, the hand bar, the menu. The close-up's own back
// button goes with the close-up.
void manicureEngine::activateNormalMode() {
  manicureState = "game";
  piece("menuBtn").setVisible(true);
  piece("nextBtn").setVisible(true);
  piece("backBtn").setVisible(false);
  stopPainting();
  removeSlider();
  piece("finger").setVisible(false);
  bar(Bar::Nail).setVisible(false);
  bar(Bar::Hand).setVisible(true);
  showHand(3 - currentHand_, false);
  showHand(currentHand_, true);
  for (int n = 1; n <= numberOfNails(); ++n) {
    const Pose& pose = rest_.at(static_cast<std::size_t>(n - 1));
    rt::Clip& one = nail(n);
    one.setPosition(pose.x, pose.y);
    one.setScaleX(pose.scaleX);
    one.setScaleY(pose.scaleY);
    one.setRotation(pose.rotation);
  }
  setNailsTappable(true);
  takeWholeTaps(bar(Bar::Hand));
  takeWholeTaps(bar(Bar::Nail));
}

void manicureEngine::takeWholeTaps(rt::Container& which) {
  for (const auto& child : which.children()) {
    if (auto* container = dynamic_cast<rt::Container*>(child.get())) container->setMouseChildren(false);
  }
}

// A hand and its five nails, shown or hidden together.
void manicureEngine::showHand(int h, bool on) {
  hand(h).setVisible(on);
  for (int n = firstNailOf(h); n < firstNailOf(h) + nailsPerHand && n <= numberOfNails(); ++n) {
    nail(n).setVisible(on);
  }
}

void manicureEngine::setNailsTappable(bool on) {
  for (int n = 1; n <= numberOfNails(); ++n) nail(n).setMouseEnabled(on);
}

void manicureEngine::onNailTap(rt::Event& event) {
  if (manicureState == "game") activateFingerMode(event);
}

void manicureEngine::activateFingerMode(rt::Event& tap) {
  auto* tapped = dynamic_cast<rt::Clip*>(tap.currentTarget());
  if (!tapped) return;
  int n = publicMethods::getNumber(tapped->name());
  clearRingPreview();
  piece("tapHere").setVisible(false);
  piece("nextBtn").setVisible(false);
  piece("menuBtn").setVisible(false);
  piece("moreGamesBtn").setVisible(true);
  piece("backBtn").setVisible(true);
  manicureState = "fingerMode";
  currentNail_ = n;
  removeSlider();
  piece("finger").setVisible(true);
  bar(Bar::Nail).setVisible(true);
  hand(1).setVisible(false);
  hand(2).setVisible(false);
  bar(Bar::Hand).setVisible(false);
  const CloseUp& pose = closeUps.at(n <= nailsPerHand ? 0 : 1);
  tapped->setRotation(pose.rotation);
  tapped->setPosition(pose.x, pose.y);
  tapped->setScale(closeUpScale);
  setNailsTappable(false);
  for (int other = 1; other <= numberOfNails(); ++other) nail(other).setVisible(other == n);
  currentCanvas_ = canvases_.at(static_cast<std::size_t>(n - 1));
}

void manicureEngine::onNext() {
  if (currentHand_ == 1) {
    changeHand();
  } else {
    activateDoneMenu();
  }
}

// The open strip stays, and acts on the second hand from now on.
void manicureEngine::changeHand() {
  clearRingPreview();
  piece("tapHere").setVisible(false);
  showHand(1, false);
  showHand(2, true);
  currentHand_ = 2;
}

void manicureEngine::activateDoneMenu() {
  removeSlider();
  clearRingPreview();
  stopPainting();
  setNailsTappable(false);
  for (auto name : {"nextBtn", "tapHere", "finger"}) piece(name).setVisible(false);
  bar(Bar::Hand).setVisible(false);
  bar(Bar::Nail).setVisible(false);
  piece("saveBtn").setVisible(true);
  piece("bgBtn").setVisible(true);
  if (auto* groove = piece("slider").child<rt::Clip>(grooveName)) groove->setVisible(false);
  manicureState = "done";
  layOutDone();
}

void manicureEngine::layOutDone() {
  showHand(1, true);
  showHand(2, true);
  for (const Place& place : doneLayout) {
    auto* clip = child<rt::Clip>(place.name);
    if (!clip) continue;
    clip->setPosition(doneFitCentre.x + (place.x - doneFitCentre.x) * doneFit,
                      doneFitCentre.y + (place.y - doneFitCentre.y) * doneFit);
    clip->setScale(place.scale * doneFit);
  }
  for (int n = 1; n <= numberOfNails(); ++n)
    nail(n).setRotation(rest_.at(static_cast<std::size_t>(n - 1)).rotation);
}

void manicureEngine::placeBottomRow() {
  bottomShift_ = std::abs(Repository::GAME_HEIGHT - DocumentStatics::hr) / 2;
  for (auto name : bottomRow) {
    if (auto* piece = child<rt::Clip>(name)) piece->setY(piece->y() + bottomShift_);
  }
}

void manicureEngine::changeBg() {
  auto& bg = piece("myBg");
  bg.gotoAndStop(bg.currentFrame() >= bg.totalFrames() ? 1 : bg.currentFrame() + 1);
}

}  // namespace brisella
