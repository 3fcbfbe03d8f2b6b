#pragma once
// manicureEngine: the nail designer behind the hand-care house. It shows the current character's two
// hands one after the other, each with five nails. In the hand view the player gives the hand's nails a
// form or tips and puts rings and a tattoo on the hand; a tap on a nail brings it close up, where it is
// shaped, painted with a patterned brush and decorated with a gem and a stick-on; the next button goes
// on to the second hand and then to a finished view of both hands, where the background can be changed
// and pictures are taken. Everything lives in the screen: nothing is saved, and leaving discards it.
//
// The engine builds the whole designer in its constructor. The screen class manicureScreen derives from
// it and adds arrival and the way out; the shell owns the screen.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/bitmap.hpp"
#include "runtime/clip.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class manicureEngine : public rt::Clip {
 public:
  static constexpr int nailsPerHand = 5;
  // A nail's paint canvas: opaque pixels in the bare nail's colour on the box about the nail's origin.
  static constexpr int canvasWidth = 300;
  static constexpr int canvasHeight = 600;
  static constexpr std::uint32_t bareNail = 0xffffd1c1;
  static constexpr double brushRadius = 50;  // canvas pixels
  static constexpr double noticeMs = 3000;   // the saved-picture notice stays, then fades

  enum class Bar { Hand, Nail };

  manicureEngine();
  ~manicureEngine() override;

  // "game" (the hand view), "fingerMode" (one nail close up) or "done" (both hands, finished).
  std::string manicureState = "game";

  // The hand view at construction, and back to it from the close-up.
  void activaeManicure();
  void activateNormalMode();
  // The close-up of the nail that the tap landed on.
  void activateFingerMode(rt::Event& tap);
  // Both hands side by side; there is no way back to editing.
  void activateDoneMenu();
  // The save button of the finished view: the flare, then the picture.
  void showScreenBeforeSave();

  // A nail's paint canvas, a bitmap of this name inside the nail while the nail can be painted.
  static constexpr const char* canvasName = "canvas";

 protected:
  // Drops the brush and stops following the stage; the screen calls it when it leaves.
  void stopPainting();
  rt::Clip& piece(std::string_view name) const { return require<rt::Clip>(name); }

 private:
  int numberOfNails() const { return static_cast<int>(rest_.size()); }

  struct Pose {
    double x, y, scaleX, scaleY, rotation;
  };

  // Construction and the states.
  void wireButtons();
  void placeBottomRow();
  void setupNails();
  void setupHands();
  void setupCanvas(int nail);
  void removeCanvas(int nail);
  void showForm(int nail, int form);
  void onNailTap(rt::Event& event);
  void onNext();
  void changeHand();
  void changeBg();
  void showHand(int hand, bool on);
  void setNailsTappable(bool on);
  void layOutDone();
  void takeWholeTaps(rt::Container& bar);

  // Bars and strips.
  void onBarTap(rt::Event& event);
  void createSlider(const std::string& category, Bar bar);
  void removeSlider();
  void onStripPress(rt::Event& event);
  void onStripTap(rt::Event& event);
  rt::DisplayObject* itemTapped(const rt::Event& event) const;
  void chooseForm(int form);
  void chooseTips(int tips);
  void decorateNail(int number);
  void chooseTattoo(int tattoo);
  void previewRing(int ring);
  void onSlotTap(rt::Event& event);
  void clearRingPreview();
  std::vector<rt::Clip*> ringSlots() const;

  // Paint.
  void choosePaint(rt::DisplayObject& item, int number);
  void startAnim();
  void pulse(rt::DisplayObject& item);
  void stopPulses();
  void pulseHalf(const std::weak_ptr<rt::DisplayObject>& item, bool growing);
  void followStage(bool on);
  void onStagePress(rt::Event& event);
  void onStageRelease(rt::Event& event);
  void render(rt::Event& event);

  // Pictures.
  void onMenuPhoto();
  void startFlare();
  void saveClicked();
  std::vector<rt::DisplayObject*> controlsForPicture();
  void showNotice(bool saved);

  rt::Clip& nail(int n) const { return require<rt::Clip>("nail" + std::to_string(n)); }
  rt::Clip& hand(int n) const { return require<rt::Clip>("pers" + std::to_string(n)); }
  rt::Clip& bar(Bar which) const { return piece(which == Bar::Hand ? "sliderZoomOut" : "sliderZoomIn"); }
  static int firstNailOf(int hand) { return (hand - 1) * nailsPerHand + 1; }
  // Hides the child clips of one category (by the art's naming rule), or every one but `body`.
  static void makeCategoyInvisible(rt::Container& target, std::string_view category = {});

  int currentHand_ = 1;
  std::optional<int> currentNail_;
  int forms_ = 0;
  int currentForm_ = 1;
  std::vector<Pose> rest_;                             // each nail's pose in the hand view
  std::vector<std::shared_ptr<rt::Bitmap>> canvases_;  // each nail's paint, none while it shows tips
  std::weak_ptr<rt::Bitmap> currentCanvas_;

  double bottomShift_ = 0;  // how far the tray and its bars came down to the visible bottom
  std::string category_;    // of the open strip
  Bar stripBar_ = Bar::Hand;
  std::shared_ptr<rt::Clip> strip_;
  double stripPressX_ = 0;                                // where the finger last pressed on the strip
  std::map<const rt::DisplayObject*, double> restScale_;  // the open strip's pulsing items
  std::map<const rt::DisplayObject*, bool> pulsing_;

  int ring_ = 0;  // the ring being placed while the preview lasts
  bool ringPreview_ = false;
  std::array<std::vector<bool>, 2> placed_;  // per hand, per slot: a ring was put there

  std::shared_ptr<rt::Clip> brush_;  // a disc of the chosen pattern, while painting is ready
  bool drawing_ = false;

  bool flareArmed_ = false;
  std::vector<std::weak_ptr<rt::Clip>> notices_;
};

}  // namespace brisella
