#pragma once
// photoScreen: the photo studio behind the village's photo house. All three fairies stand in front of a
// background, each dressed and made up as the player left her, bobbing gently. The player drags them,
// scales and turns them with two fingers, hides or shows each one, cycles the background, adds stickers
// from a strip, moves them or throws them into the bin, and saves the picture to the gallery. Nothing
// composed here outlives the screen; the outfits are only read.
//
// The shell creates the studio with its two callbacks and owns it; it listens on it for the shop and
// rate panels and sends it the device back key as backClicked, which asks before the studio closes.

#include <deque>
#include <future>
#include <memory>
#include <string_view>

#include "runtime/callback.hpp"
#include "runtime/clip.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class CustomSliderHorizontal;

class photoScreen : public rt::Clip {
 public:
  static constexpr const char* symbol = "photoScreen";
  static constexpr double leaveMs = 3000;   // the cover before the village comes
  static constexpr double noticeMs = 3000;  // the saved-picture notice stays, then fades
  // A picture is written on a thread of its own while the studio goes on; its notice comes this long
  // after the flare, once the gallery has it (waiting there for a slow writing).
  static constexpr double writeMs = 125;
  static constexpr double minScale = 0.3;  // a pinch keeps a fairy within these scales
  static constexpr double maxScale = 1;
  static constexpr double newStickerX = 376;  // where a sticker from the strip lands
  static constexpr double newStickerY = 756;
  static constexpr double lidOpenY = -100;  // the bin's lid, lifted and resting
  static constexpr double lidClosedY = -41;
  static constexpr double lidSeconds = 0.5;

  // Makes the studio from the art with the shell's remover of it and its creator of the village, called
  // in the opposite order when the player leaves. Everything else starts when it is added to the display.
  static std::shared_ptr<photoScreen> create(rt::Action onComplete, rt::Action gotoVillage);

  photoScreen();

  // Asks whether to leave, from the menu's back button or the device back key.
  void backClicked();

  // The saved-picture notice while it shows; the next picture leaves it out.
  rt::Clip* notice() const { return notice_.lock().get(); }

 private:
  // Arrival and leaving.
  void onJoinStage(rt::Event& event);
  void placeBottomRow();
  void dress();
  void showTutorial();
  void listen(bool on);
  void onTutorialTap();
  void onMoreGames();
  void onQuitTap(rt::Event& event);
  void closeQuitDialog();
  void leave();
  void cleanUp();

  // The fairies: bobbing, toggles, gestures.
  void bob(rt::DisplayObject& pers, double fromY);
  void onToggleTap(rt::Event& event);
  void onBgTap();
  void onZoom(rt::Event& event);
  void onRotate(rt::Event& event);

  // Dragging a fairy or a sticker, and the bin.
  void onHolderPress(rt::Event& event);
  void startDrag(rt::DisplayObject& what, bool pers);
  void onDragFrame(rt::Event& event);
  void onDragRelease(rt::Event& event);
  void follow();
  void endDrag(bool binnable);
  void setLid(bool open);
  bool overBin() const;
  bool onBorder() const;
  rt::Point pointerInHolder() const;

  // Stickers: the strip, and clearing them all.
  void onStripPress(rt::Event& event);
  void onStripTap(rt::Event& event);
  void onBinTap();
  void onClearAnswer(rt::Event& event);
  void closeClearPanel();
  void removeAllStickers();

  // Saving a picture.
  void showScreenBeforeSave();
  void onFlareDone(rt::Event& event);
  void saveClicked();
  void pictureWritten();
  void showNotice(bool saved);
  void endNotice();

  // Puts a panel on top of the studio, under the curtain, which covers everything when the studio leaves.
  void raise(rt::DisplayObject& panel);

  rt::Clip& piece(std::string_view name) const { return require<rt::Clip>(name); }
  rt::Container& holder() const { return require<rt::Container>("stickerHolder"); }
  rt::Clip& pers(int n) const;
  rt::Clip& backButton() const;
  static bool isPers(const rt::DisplayObject& child);

  rt::Action onComplete;
  rt::Action gotoVillage;

  std::weak_ptr<rt::DisplayObject> dragged_;
  bool draggingPers_ = false;
  rt::Point dragOffset_;
  bool lidOpen_ = false;
  double stripPressX_ = 0;
  int capturesAsked_ = 0;                  // save taps whose flare has not yet run
  std::deque<std::future<bool>> writing_;  // pictures being written, the oldest first
  bool clearPanelUp_ = false;
  std::weak_ptr<rt::Clip> notice_;
  std::shared_ptr<rt::Clip> quitDialog_;
  rt::TimeoutId noticeTimeout_ = 0;
  rt::TimeoutId leaveTimeout_ = 0;
  bool leaving_ = false;
};

}  // namespace brisella
