#pragma once
// The grid of the more-games panel: a tile per promoted game (GameBox, on a GameBoxBackground) with its
// icon, title and an install or a play button, in a masked list four to a row that the player drags up
// and down (Z_SlideList). A tap launches an installed game and otherwise opens its store link; installed
// games stand after all the others.

#include <memory>
#include <string>
#include <vector>

#include "game/more_games/z_framework.hpp"

namespace brisella::more_games {

class MoreGames;
class Z_SlideList;

class GameBoxBackground : public rt::Clip {
 public:
  explicit GameBoxBackground(double width = 350, double height = 150);
};

class GameBox : public rt::Clip {
 public:
  static constexpr double $width = 190, $height = 290;
  static constexpr double iconSize = 140;

  GameBox(std::shared_ptr<rt::DisplayObject> pixels, std::string title, std::string link, MoreGames* panel,
          std::string apk);

  void checkInstalled();
  void trackView() const;
  void showRibbon() { new_ribbon->setVisible(true); }
  bool isInstalled() const { return installed_; }
  std::string toString() const;

  std::shared_ptr<rt::DisplayObject> image;
  std::shared_ptr<rt::Container> button;
  std::shared_ptr<rt::DisplayObject> new_ribbon;
  std::shared_ptr<rt::TextField> titleText;
  std::string apk;
  std::string url;
  int index = 0;
  MoreGames* moreGames = nullptr;
  Z_SlideList* slideList = nullptr;

 private:
  void released(rt::Event& event);
  void track(const std::string& what) const;
  bool installed_ = false;
  std::string title_;
};

class Z_SlideList : public Z_CoreClip {
 public:
  static constexpr int columns = 4;
  static constexpr double rowGap = 30;
  static constexpr double tickPriority = 10;

  Z_SlideList();

  // Sorts, arranges, masks and arms the list; returns its visible height.
  double init(double width, double height);

  std::vector<std::shared_ptr<GameBox>> gameList;
  bool sliding = false;
  std::shared_ptr<rt::Container> container;
  double $width = 0, $height = 0;
  double contentHeight = 0;
  double botY = 0, topY = 0;

 private:
  void arrived(rt::Event& event);
  void pressed(rt::Event& event);
  void frame(rt::Event& event);
  void releasedAnywhere(rt::Event& event);
  double pointerY() const;

  std::shared_ptr<rt::Clip> background_;
  std::shared_ptr<rt::Clip> masking_;
  std::shared_ptr<Z_AnimationObject> tween_;
  double lastY_ = 0;
  rt::Stage* dragStage_ = nullptr;  // where the drag listens for its release
  bool armed_ = false;
};

}  // namespace brisella::more_games
