#pragma once
// dressupScreen: the dress-up studio and the make-up studio, one screen for two houses of the village.
// The village names the mode (SCREEN_TYPE "dressup" or "makeup") before the shell opens the screen,
// which serves that mode until it leaves. It shows the current character dressed in her choices, a bar
// of category buttons and, after a category tap, a strip of that category's items, padlocked above the
// category's unlock counter. A tap on an item puts it on, with the rules that keep a dress and separates
// apart; in the four painted make-up categories the strip holds colour swatches and the player paints
// with a tool on the character's face. Every choice is saved at once; the paint lasts for the run.
//
// The shell creates the screen with its two callbacks and owns it; it listens on it for the shop and
// rate panels and sends it the device back key as backClicked.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "runtime/callback.hpp"
#include "runtime/clip.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class CustomSliderVertical;
class DrawingWarmup;
struct PersChoiceMap;
struct WidthRow;

class dressupScreen : public rt::Clip {
 public:
  static constexpr const char* symbol = "dressupScreen";
  static constexpr double leaveMs = 3000;  // the cover before the village comes

  // Makes the screen from the art with the shell's remover of it and its creator of the village, called
  // in the opposite order when the player leaves. Everything else starts when it is added to the display.
  static std::shared_ptr<dressupScreen> create(rt::Action onComplete, rt::Action gotoVillage);

  dressupScreen();
  ~dressupScreen() override;

  // Leaves for the village, from the menu's back button or the device back key; once.
  void backClicked();

 private:
  enum class Mode { Dressup, Makeup };
  struct ModeLook;
  const ModeLook& look() const;

  // Arrival.
  void onJoinStage(rt::Event& event);
  void placeBars();
  void placeCharacter();
  void bob(double fromY);
  void listen(bool on);
  void readItemsAhead();
  void onMoreGames();

  // The bar of categories.
  void onBarTap(rt::Event& event);
  void onMakeupPress(rt::Event& event);
  void selectCategory(rt::Clip& bar, rt::Clip& button);

  // The strip of items.
  void buildStrip(const std::string& bareKey);
  void addClearButton(double& height);
  rt::Clip& addItem(const std::string& symbolName, int number, const WidthRow& layout, double& height,
                    bool withClear);
  void lockItem(rt::Clip& item);
  void fillStrip();
  void onItemTap(rt::Event& event);
  void onSwatchTap(rt::Event& event);
  void onLockedTap(rt::Event& event);
  void onClearTap(rt::Event& event);
  bool stripTap(rt::Event& event) const;

  // Choosing and clearing.
  void choose(rt::Clip& item);
  void speak();
  void emptyCategory(const std::string& key);
  void applyOutfitRules(const std::string& key);
  void completeOutfit(const std::string& key);
  void burstAt(const rt::DisplayObject& worn);
  void tick();
  void pulse(rt::DisplayObject& target, double rest, double peak);
  void save(const std::string& key, int number, bool dressupList) const;
  void clearCategory();

  // Painting.
  void zoomFor(const std::string& bareKey);
  void pickPaint(rt::Clip& swatch);
  void pulseSwatch(rt::Clip& swatch);
  void stopSwatch();
  void bringOutTool();
  void loadBrush(rt::Clip& holder, const std::string& swatchSymbol);
  void arm(bool on);
  void onStagePress(rt::Event& event);
  void onToolMove(rt::Event& event);
  void follow(rt::Event& event);
  void stopFollowing();
  void onStageRelease(rt::Event& event);
  void removeTool();
  void placeToolAtFinger();
  rt::Point brushTip() const;
  rt::Clip* holderOf(std::string_view paintedKey) const;

  void leave();

  PersChoiceMap& choices() const;
  rt::Clip& piece(std::string_view name) const { return require<rt::Clip>(name); }
  CustomSliderVertical& strip() const;
  rt::Clip& bar() const;
  rt::Clip& backButton() const;

  rt::Action onComplete;
  rt::Action gotoVillage;

  Mode mode_ = Mode::Dressup;
  int persIndex_ = 1;
  std::string persName_;  // the letter after make-up keys; empty in the dress-up studio
  rt::Clip* pers_ = nullptr;
  double homeX_ = 0, homeY_ = 0;

  std::string currentCategoryKey_;  // the tapped button's name
  std::string currentCategory;      // the key with the letter
  rt::Clip* currentButton_ = nullptr;
  double pressX_ = 0;     // where the finger last pressed on the make-up bar
  double itemScale_ = 1;  // of the last item of the strip

  int totalChecks = 0;       // ticks still to earn before the back button pulses
  int elemSelectRepeat = 2;  // choices so far, offset so that the first one speaks
  bool hasBottom = false;    // the outfit is a top and a bottom, not a dress
  std::set<const rt::DisplayObject*> ticked_;
  bool awardStarted_ = false;

  // Painting: the tool while it is out, the swatch that pulses, the key painted.
  std::shared_ptr<rt::Clip> tool_;
  rt::Clip* pulsingSwatch_ = nullptr;
  std::string paintedKey_;
  bool waitingForMove_ = false;

  bool leaving_ = false;
  std::unique_ptr<DrawingWarmup> warmup_;
};

}  // namespace brisella
