#pragma once
// decorationScreen: the tiara game behind the village's decoration house. The player builds a tiara on
// its cushion from three exchangeable parts (a band, a top piece and a top gem), adds any number of
// stickers and diamonds and drags them into place; the bin takes single pieces or, after a question,
// all of them. A finished view puts the tools away, lets her move the whole tiara and save a picture of
// it. Nothing of the tiara outlives the screen. The shell creates it with its own remover and the
// village creator, called in that order when the player leaves, and owns it.

#include <memory>
#include <string>
#include <string_view>

#include "runtime/callback.hpp"
#include "runtime/clip.hpp"
#include "runtime/stage.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class CustomSliderHorizontal;

class decorationScreen : public rt::Clip {
 public:
  static constexpr const char* symbol = "decorationScreen";

  static constexpr double itemHeight = 78;  // every strip item
  static constexpr double itemGap = 20;     // between neighbouring strip items
  static constexpr double tapTolerance = 10;
  static constexpr double stripCentralDifference = -100;
  static constexpr double stripSlideSeconds = 1;
  static constexpr rt::Point editingPlace{-8, -288};  // the tiara while editing
  static constexpr rt::Point donePlace{-8, -200};     // and in the finished view
  static constexpr double lidOpenY = -71, lidClosedY = -41, lidSeconds = 0.5;
  static constexpr double noticeMs = 3000;
  static constexpr double leaveMs = 3000;

  // Makes the screen from the art with the shell's remover of it and the village creator. Everything
  // starts when it is added to the display.
  static std::shared_ptr<decorationScreen> create(rt::Action destroyParent, rt::Action addVillage);

  decorationScreen();

  // Leaves for the village at once, without a question (the menu's back button, the back key).
  void backClicked();
  // The editing view, and the finished view.
  void activateTiara();
  void activateDone();

  // The saved-picture notice while it is on the screen; the next picture leaves it out.
  rt::Clip* notice() const;

 private:
  // Arrival.
  void onJoinStage();
  void hideAllParts();
  void turnControlsOn();

  // The category bar and the item strip.
  void onBarTap(rt::Event& event);
  // Lights the category's button and fills the strip with its items; an empty one lights none and
  // keeps the strip.
  void selectCategory(std::string_view category);
  void createSlider(std::string_view category);
  void clearSlider();
  void onItemPress(rt::Event& event);
  void onItemTap(rt::Event& event);
  void elemClicked(const std::string& part);
  void elemClickedDrag(const std::string& piece);

  // Dragging a piece, or the whole tiara in the finished view; the bin.
  void setPiecesDraggable(bool draggable);
  void setTiaraDraggable(bool draggable);
  void onPiecePress(rt::Event& event);
  void onTiaraPress(rt::Event& event);
  void startFollowing(rt::DisplayObject& object);
  void onDragFrame();
  void onDragRelease();
  void stopFollowing();
  void dropDragged();
  bool overBin(rt::Point stagePoint) const;
  void moveLid(bool open);
  rt::Point pointer() const;

  // Clearing every piece.
  void removeAllStickers();
  void onConfirmTap(rt::Event& event);
  void closeConfirm();

  // The two views.
  void showTools(bool shown);
  void onModeTap();

  // Saving a picture.
  void onSaveClicked();
  void onFlareDone();
  void saveClicked();
  void showNotice(bool saved);
  void endNotice();

  // Leaving.
  void onMoreGames();
  void onMenuBack();
  void leave();

  rt::Clip& part(std::string_view name) const { return require<rt::Clip>(name); }
  rt::Clip& tiara() const { return part("tiara"); }
  CustomSliderHorizontal& slider() const;
  // Whether a child of the tiara is an added sticker or diamond.
  static bool isPiece(const rt::DisplayObject& child);

  rt::Action destroyParent_;
  rt::Action addVillage_;
  bool done_ = false;     // the finished view shows
  bool leaving_ = false;  // the cover has started; nothing starts a second leave
  bool lidOpen_ = false;
  double pressX_ = 0;  // the pointer's x at the last press on a strip item
  std::weak_ptr<rt::DisplayObject> dragged_;
  rt::Point dragOffset_;
  std::weak_ptr<rt::Stage> dragStage_;
  int savesAsked_ = 0;  // taps on save whose picture waits for the flare
  std::shared_ptr<rt::Clip> notice_;
  rt::TimeoutId noticeTimeout_ = 0;
  rt::TimeoutId leaveTimeout_ = 0;
};

}  // namespace brisella
