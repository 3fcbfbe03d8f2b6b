#pragma once
// animEngine: the base of the treatment screens. A treatment is a table of steps, one per tool; the tools
// sit as buttons on the pages of the screen's paged slider. The player drags a tool up out of the slider
// onto the character and holds it there; while it is held it does its work by its kind (paints a cream,
// rinses, wipes or plays pieces on, moves a progress clip, leaves a trail), and its step completes after
// 55 held frames of one hold or by its own rule. A completed step shows its check mark; once all show,
// the way out starts to pulse. Nothing of a treatment is saved.
//
// A screen derived from it hands over its state, table and slider in its constructor (setUpTreatment);
// the engine starts when the screen joins the stage and ends with deconstructAnim, which the screen's
// leave path calls. The screen clip holds all of the engine's state; its art owns the pieces.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/com/data/step_object.hpp"
#include "runtime/callback.hpp"
#include "runtime/clip.hpp"
#include "runtime/timing.hpp"

namespace rt {
class Bitmap;
class BitmapData;
class Stage;
}  // namespace rt

namespace brisella {

class specialSlider;

// The layer of a tool's trail, on top of its screen: its sparkles take no taps and let every press
// through to what lies beneath them.
class TrailLayer : public rt::Container {
 public:
  rt::DisplayObject* hitTarget(rt::Point /*local*/) override { return nullptr; }
};

class animEngine : public rt::Clip {
 public:
  static constexpr int counterLimit = 55;     // held frames that complete a step
  static constexpr double pickupLift = 100;   // how far above the press the finger lifts a tool
  static constexpr double oneShotSlack = 10;  // a tapped tool fires while its page moved less than this
  static constexpr double pulseScale = 1.1;   // the way out's pulse once every step is done
  static constexpr double pulseSeconds = 0.5;
  // The tools' looping sounds; tear-down stops them.
  static constexpr const char* creamSound = "cremaMp3";
  static constexpr const char* showerSound = "dusMp3";
  static constexpr const char* trailSound = "liliacMp3";

  animEngine();
  ~animEngine() override;

  // Tear-down, from the screen's leave path: timers, tweens and listeners end, the tools fall silent and
  // every child goes.
  void deconstructAnim();

  // What the tests and the driver read.
  int totalChecks() const { return totalChecks_; }
  int counter() const { return counter_; }
  const std::string& currentTool() const { return myObject_; }
  specialSlider* slider() const { return mySlider_.get(); }
  // The cream dots in the holder, settled or not.
  int dotCount() const;

 protected:
  // The screen's hand-over, from its constructor: its state text, its table, and its slider made from the
  // library symbol with that many pages.
  void setUpTreatment(std::string_view gameState, const std::vector<StepObject>& table,
                      std::string_view sliderSymbol, int pages);
  // The screen's own clips that show the current character's frame.
  void showCharacter(std::initializer_list<std::string_view> names);
  // Drops the slider and the table once the screen has torn down.
  void dropTreatment();
  // The menu's back button, for the screen's leave path.
  rt::Clip& backButton() const;
  // Makes sure the screen holds the photo flare that the menu's photo button plays.
  void ensureFlare();
  bool isState(std::string_view state) const;

 private:
  struct Pose {
    double x, y, scaleX, scaleY, rotation;
  };

  // Start, press, pickup, following, release (anim_engine.cpp).
  void onJoinStage(rt::Event& event);
  void start();
  void countChecks();
  void listenToSlider(bool on);
  void onDownSlider(rt::Event& event);
  void checkAnimationType(const std::string& tool);
  void addMaskAnimatio();
  void detectFallow(rt::Event& event);
  void fallowMouse(rt::Event& event);
  void onUpSlider(rt::Event& event);
  void releaseButton();
  void stepChanged(rt::Event& event);
  void hideLastLayer();
  void stopWatching();

  // Counting, completing and the award (anim_engine.cpp).
  void checkCounter();
  void actionDone(const std::string& tool);
  void giveAward();
  void pulse(rt::DisplayObject& target);

  // What each kind does (anim_engine_kinds.cpp).
  void selectKind(const StepObject& row);
  void heldFrame(rt::Clip& button);
  void releaseKind();
  int countPieces(const std::string& stem) const;
  void wipe(rt::Clip& button);
  void mirror(rt::Clip& button);
  void mirrorWhole(rt::Clip& button);
  void paintDot(rt::Clip& button);
  void creamSoundAndVoice(rt::Clip& button);
  void wash(rt::Clip& button);
  void wetLook();
  void progress();
  void facialVoice(rt::Clip& button, bool needsHolder);
  void trail();
  void touch(rt::Clip& button);
  bool piecesDone() const;
  void playVoice(const std::string& family, int& next);
  void emptyDots();

  // The settled dots' picture (anim_engine_dots.cpp).
  static bool isDot(const rt::DisplayObject& child);
  rt::BitmapData& bakedDots();
  void drawBaked(rt::DisplayObject& dot);
  void bake(rt::DisplayObject& dot);
  void rebake();

  // The one-shot tools: curlers and the dip (anim_engine_sequences.cpp).
  void oneShotTest();
  void startCurlers();
  void onCascaDown(rt::Event& event);
  void startDip();
  void dipBack();
  void dipDone();
  void storeRestingY();

  // Lookups.
  rt::Clip* page() const;
  rt::Clip* toolButton() const;
  rt::Clip* screenClip(std::string_view name) const { return child<rt::Clip>(name); }
  rt::Container* dotHolder() const { return child<rt::Container>("maskHolder_mc"); }
  rt::Clip* eyes() const;
  static rt::DisplayObject* hitZone(rt::Clip& button);
  bool touches(rt::Clip& button, const rt::DisplayObject& other) const;
  bool overSoundHolder(rt::Clip& button) const;
  rt::Point pointer() const;
  rt::Point pointerIn(const rt::DisplayObject& space) const;
  bool hasButton() const { return toolButton() != nullptr; }

  std::vector<StepObject> myElementsArray_;
  std::shared_ptr<specialSlider> mySlider_;
  std::weak_ptr<rt::Stage> stage_;

  std::string myObject_;       // the current tool, "" for none
  int animationType_ = 0;      // kind of the last tool pressed, 0 for none
  std::string lastObject_;     // the last tool of kind 1 or 3 pressed
  bool dusUsed_ = false;       // the last tool pressed was a rinse
  int objectsToRemove_ = 0;    // pieces of the current tool
  int counter_ = 0;            // frames of the current hold
  int totalChecks_ = 0;        // check marks still hidden
  double initY_ = 0;           // pointer y at the press
  double orientation_ = 1;     // -1 when the tool was lifted from the left of its page
  double myAngle_ = 0;         // the row's dragRotation
  bool hasAnimation_ = false;  // animDraged
  bool hasAnimDown_ = false;
  bool canFlip_ = false;
  std::string hasSpecialAnimation_ = "none";
  bool canPlaySound_ = true;
  bool canPlayVoice_ = true;
  bool addMask_ = true;
  bool addTrail_ = true;
  bool bigudiuUsed_ = false;
  bool canAddAnimation_ = true;
  std::weak_ptr<rt::Clip> tempObject_;  // the kind-2 layer fading out
  int nextVoiceMask_ = 1;
  int nextFacialVoice_ = 1;
  double pressPageX_ = 0;  // the page's x at a kind-7 press
  rt::Point previous_;     // the pointer a frame ago
  bool watching_ = false;
  bool following_ = false;
  bool awarded_ = false;
  rt::TimeoutId trailTimer_ = 0;
  std::map<const rt::DisplayObject*, Pose> poses_;                          // resting poses of armed buttons
  std::vector<std::pair<std::weak_ptr<rt::DisplayObject>, double>> restY_;  // where the dip returns things
  std::shared_ptr<rt::Container> dipHolder_;
  std::shared_ptr<TrailLayer> trailLayer_;
  std::shared_ptr<rt::Bitmap> baked_;           // the settled dots, at the bottom of the dot holder
  double bakeScale_ = 1;                        // its pixels per stage unit
  std::set<const rt::DisplayObject*> washing_;  // dots shrinking away, never to be baked
};

}  // namespace brisella
