// Putting an item on: the outfit rules that keep a dress and separates apart, a voice, a burst of stars,
// the category's tick, and the choice saved at once. Clearing a category takes its item off.

#include <string>

#include "game/com/data/repository.hpp"
#include "game/com/particle_effect/star_burst.hpp"
#include "game/com/screens/dressup_screen.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/pers_cookie.hpp"
#include "game/com/utils/public_methods.hpp"
#include "game/document_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/sound.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr int voices = 27;  // elemSelect1 to elemSelect27
constexpr std::string_view voicePrefix = "elemSelect";
constexpr std::string_view choiceSound = "elemSound";
constexpr std::string_view tickSound = "clingMp3";
constexpr std::string_view tickSymbol = "bifa";
constexpr std::string_view burstSymbol = "StarOn";
constexpr double awardScale = 1.1;
constexpr double pulseSeconds = 0.5;

void playOnce(std::string_view sound) {
  FxSound::PlaySound(std::string(sound), 1);
}

}  // namespace

void dressupScreen::choose(rt::Clip& item) {
  const std::string& name = item.symbolName();
  std::string key = publicMethods::getName2(name);
  int number = publicMethods::getNumber(name);
  rt::DisplayObject* worn = pers_->getChildByName(name);
  if (worn ? worn->visible() : choices().item(key) == number) return;  // already worn
  speak();
  playOnce(choiceSound);
  emptyCategory(key);
  applyOutfitRules(key);
  if (worn) {
    burstAt(*worn);
    worn->setVisible(true);
  }
  tick();
  save(key, number, mode_ == Mode::Dressup);
  choices().set(key, number);
}

// Every other choice of a visit speaks, the first among them.
void dressupScreen::speak() {
  if (elemSelectRepeat % 2 == 0) {
    int voice = 1 + static_cast<int>(rt::Runtime::current().random() * voices);
    std::string sound = std::string(voicePrefix) + std::to_string(voice);
    if (rt::Sound::exists(sound)) playOnce(sound);
  }
  ++elemSelectRepeat;
}

void dressupScreen::emptyCategory(const std::string& key) {
  for (const auto& child : pers_->children()) {
    if (dynamic_cast<rt::Clip*>(child.get()) && publicMethods::getName2(child->name()) == key)
      child->setVisible(false);
  }
  if (Repository::isPainted(key)) return;  // a painting is wiped by its holder, never saved
  save(key, 0, mode_ == Mode::Dressup);
  choices().set(key, 0);
}

// A dress takes the separates off; the first top or bottom after a dress brings item 1 of the other half.
void dressupScreen::applyOutfitRules(const std::string& key) {
  if (key == "dress") {
    emptyCategory("top");
    emptyCategory("bottom");
    hasBottom = false;
  } else if (key == "top" || key == "bottom") {
    emptyCategory("dress");
    if (!hasBottom) completeOutfit(key == "top" ? "bottom" : "top");
  }
}

void dressupScreen::completeOutfit(const std::string& key) {
  if (auto* first = pers_->getChildByName(key + "1")) first->setVisible(true);
  choices().set(key, 1);
  save(key, 1, true);
  hasBottom = true;
}

void dressupScreen::save(const std::string& key, int number, bool dressupList) const {
  std::string list = "myPers" + std::to_string(persIndex_) + (dressupList ? "Dressup" : "Makeup");
  DocumentStatics::myPersElements->saveData(list, key, number);
}

// The stars sparkle where the item sits on the character, above everything, and stay until the screen
// goes.
void dressupScreen::burstAt(const rt::DisplayObject& worn) {
  auto burst = rt::Runtime::current().library().create<StarOn>(burstSymbol);
  burst->setMouseEnabled(false);
  addChild(burst);
  double x = worn.x() * pers_->scaleX() + pers_->x();
  double y = worn.y() * pers_->scaleY() + pers_->y();
  burst->StartEmit(static_cast<int>(x), static_cast<int>(y));
  burst->StopEmit();
}

// The current category's button earns its tick once a visit; the last tick to earn sets the back
// button pulsing.
void dressupScreen::tick() {
  if (!currentButton_ || ticked_.contains(currentButton_)) return;
  ticked_.insert(currentButton_);
  --totalChecks;
  currentButton_->addChild(rt::Runtime::current().library().create(tickSymbol));
  playOnce(tickSound);
  if (totalChecks == 0 && !awardStarted_) {
    awardStarted_ = true;
    pulse(backButton(), 1, awardScale);
  }
}

void dressupScreen::pulse(rt::DisplayObject& target, double rest, double peak) {
  std::weak_ptr<rt::DisplayObject> held = target.self();
  rt::tween::to(target, pulseSeconds,
                {.scale = peak, .onComplete = rt::Action(*this, [this, held, rest, peak] {
                                  auto shown = held.lock();
                                  if (!shown) return;
                                  rt::tween::to(*shown, pulseSeconds,
                                                {.scale = rest,
                                                 .onComplete = rt::Action(*this, [this, held, rest, peak] {
                                                   if (auto again = held.lock()) pulse(*again, rest, peak);
                                                 })});
                                })});
}

void dressupScreen::clearCategory() {
  piece("suport").setVisible(false);
  removeTool();
  stopSwatch();
  std::string key = currentCategoryKey_ + persName_;
  emptyCategory(key);
  if (!Repository::isPainted(key)) return;
  if (rt::Clip* painting = holderOf(key)) painting->graphics().clear();
  choices().painted.insert_or_assign(key, rt::Drawing{});
}

}  // namespace brisella
