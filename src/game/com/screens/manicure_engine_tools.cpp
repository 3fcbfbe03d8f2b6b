// The nail designer's tools: the two bars of category buttons, the strip that a button opens, and what
// an item of each category does to the hand, its five nails or the nail close up.

#include <cmath>
#include <string>

#include "game/com/screens/manicure_engine.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/drag_strip.hpp"
#include "game/com/utils/public_methods.hpp"
#include "runtime/runtime.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr std::string_view buttonSuffix = "Btn";
constexpr std::string_view stripSuffix = "Slider";
constexpr const char* itemSound = "subcategorySound";
constexpr double previewAlpha = 0.5;

bool isPaint(std::string_view category) {
  return category == "matPaint" || category == "sparklePaint";
}

bool unnamed(std::string_view name) {
  return name.starts_with("instance");
}

void playItemSound() {
  FxSound::PlaySound(itemSound, 1);
}

}  // namespace

void manicureEngine::onBarTap(rt::Event& event) {
  auto* tapped = dynamic_cast<rt::DisplayObject*>(event.target());
  auto* from = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
  if (!tapped || !from) return;
  std::string name = tapped->name();
  if (name.ends_with(buttonSuffix)) name.resize(name.size() - buttonSuffix.size());
  createSlider(name, from == &bar(Bar::Hand) ? Bar::Hand : Bar::Nail);
}

// The category's strip comes in beneath the child just below the menu, seen through the strip's window.
void manicureEngine::createSlider(const std::string& category, Bar which) {
  category_ = category;
  stripBar_ = which;
  clearRingPreview();
  stopPainting();
  if (strip_) {
    removeChild(*strip_);
    strip_.reset();
  }
  restScale_.clear();
  pulsing_.clear();
  auto& library = rt::Runtime::current().library();
  std::string symbol = category + std::string(stripSuffix);
  if (!library.has(symbol)) return;
  strip_ = library.create(symbol);
  strip_->setPosition(0, 0);
  int menu = getChildIndex(piece("menuBtn"));
  addChildAt(strip_, menu > 0 ? menu - 1 : 0);
  strip_->setMask(&piece("sliderMask"));
  piece("sliderSecound").setAlpha(1);
  strip_->addEventListener(rt::events::press, rt::Listener(this, &manicureEngine::onStripPress));
  strip_->addEventListener(rt::events::tap, rt::Listener(this, &manicureEngine::onStripTap));
  if (isPaint(category) || category == "ring") startAnim();
}

void manicureEngine::removeSlider() {
  clearRingPreview();
  if (!strip_) return;
  rt::tween::killTweensOf(*strip_);
  for (const auto& item : strip_->children()) rt::tween::killTweensOf(*item);
  removeChild(*strip_);
  strip_.reset();
  restScale_.clear();
  pulsing_.clear();
  piece("sliderSecound").setAlpha(0);
}

// The strip's own child under the finger: null on the strip's own drawing, and for a drag of the strip,
// which is no tap at all.
rt::DisplayObject* manicureEngine::itemTapped(const rt::Event& event) const {
  for (auto* at = dynamic_cast<rt::DisplayObject*>(event.target()); at; at = at->parent()) {
    if (at->parent() == strip_.get()) return at;
  }
  return nullptr;
}

void manicureEngine::onStripPress(rt::Event& event) {
  if (auto* pointer = event.as<rt::PointerEvent>()) stripPressX_ = pointer->stageX();
}

// A finger that moved the strip along by more than a little dragged it, and chose nothing.
void manicureEngine::onStripTap(rt::Event& event) {
  auto* pointer = event.as<rt::PointerEvent>();
  if (!strip_ || !pointer || std::abs(pointer->stageX() - stripPressX_) > DragStrip::tapTolerance) return;
  rt::DisplayObject* item = itemTapped(event);
  bool named = item && !unnamed(item->name());
  int number = named ? publicMethods::getNumber(item->name()) : 0;
  if (category_ == "gem" || category_ == "stickNail") {
    playItemSound();
    if (named) decorateNail(number);
  } else if (category_ == "ring") {
    playItemSound();
    stopPulses();
    if (named) {
      pulse(*item);
      previewRing(number);
    }
  } else if (!named) {
    return;
  } else if (category_ == "form") {
    chooseForm(number);
  } else if (category_ == "tips") {
    chooseTips(number);
  } else if (category_ == "tattoo") {
    chooseTattoo(number);
  } else if (isPaint(category_)) {
    choosePaint(*item, number);
  }
}

// From the hand bar the hand's five nails take the form, from the nail bar the nail close up; either
// way they lose their tips and paint and keep their gems and stick-ons.
void manicureEngine::chooseForm(int form) {
  playItemSound();
  currentForm_ = form;
  if (stripBar_ == Bar::Hand) {
    int first = firstNailOf(currentHand_);
    for (int n = first; n < first + nailsPerHand && n <= numberOfNails(); ++n) {
      makeCategoyInvisible(nail(n), "tips");
      removeCanvas(n);
      showForm(n, form);
      setupCanvas(n);
    }
  } else if (currentNail_) {
    setupCanvas(*currentNail_);
    currentCanvas_ = canvases_.at(static_cast<std::size_t>(*currentNail_ - 1));
    makeCategoyInvisible(nail(*currentNail_), "tips");
    showForm(*currentNail_, form);
  }
}

void manicureEngine::chooseTips(int tips) {
  playItemSound();
  int first = firstNailOf(currentHand_);
  for (int n = first; n < first + nailsPerHand && n <= numberOfNails(); ++n) {
    rt::Clip& one = nail(n);
    removeCanvas(n);
    showForm(n, 0);
    makeCategoyInvisible(one, "tips");
    if (auto* design = one.child<rt::Clip>("tips" + std::to_string(tips))) design->setVisible(true);
  }
}

// A gem or a stick-on on the nail close up, at most one of each.
void manicureEngine::decorateNail(int number) {
  if (!currentNail_) return;
  rt::Clip& one = nail(*currentNail_);
  makeCategoyInvisible(one, category_);
  if (auto* design = one.child<rt::Clip>(category_ + std::to_string(number))) {
    design->setVisible(true);
    design->setAlpha(1);
  }
}

void manicureEngine::chooseTattoo(int tattoo) {
  playItemSound();
  rt::Clip& one = hand(currentHand_);
  makeCategoyInvisible(one, "tattoo");
  if (auto* design = one.child<rt::Clip>("tattoo" + std::to_string(tattoo))) {
    design->setVisible(true);
    design->setAlpha(1);
  }
}

std::vector<rt::Clip*> manicureEngine::ringSlots() const {
  std::vector<rt::Clip*> slots;
  rt::Clip& one = hand(currentHand_);
  for (int i = 1; auto* slot = one.child<rt::Clip>("ring" + std::to_string(i)); ++i) slots.push_back(slot);
  return slots;
}

// Every empty slot of the hand shows the ring faintly until the player taps one to put it there.
void manicureEngine::previewRing(int ring) {
  ring_ = ring;
  ringPreview_ = true;
  auto slots = ringSlots();
  auto& placed = placed_.at(static_cast<std::size_t>(currentHand_ - 1));
  placed.resize(slots.size(), false);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    rt::Clip& slot = *slots[i];
    slot.setVisible(true);
    slot.addEventListener(rt::events::tap, rt::Listener(this, &manicureEngine::onSlotTap));
    if (placed[i]) continue;
    makeCategoyInvisible(slot, "ring");
    if (auto* design = slot.child<rt::Clip>("ring" + std::to_string(ring))) design->setVisible(true);
    slot.setAlpha(previewAlpha);
  }
}

void manicureEngine::onSlotTap(rt::Event& event) {
  auto* slot = dynamic_cast<rt::Clip*>(event.currentTarget());
  if (!ringPreview_ || !slot) return;
  playItemSound();
  makeCategoyInvisible(*slot);
  slot->setAlpha(1);
  auto slots = ringSlots();
  auto& placed = placed_.at(static_cast<std::size_t>(currentHand_ - 1));
  placed.resize(slots.size(), false);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] == slot) placed[i] = true;
  }
  if (auto* design = slot->child<rt::Clip>("ring" + std::to_string(ring_))) design->setVisible(true);
}

void manicureEngine::clearRingPreview() {
  if (!ringPreview_) return;
  ringPreview_ = false;
  auto slots = ringSlots();
  auto& placed = placed_.at(static_cast<std::size_t>(currentHand_ - 1));
  placed.resize(slots.size(), false);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->removeEventListener(rt::events::tap, rt::Listener(this, &manicureEngine::onSlotTap));
    slots[i]->setAlpha(placed[i] ? 1 : 0);
  }
}

}  // namespace brisella
