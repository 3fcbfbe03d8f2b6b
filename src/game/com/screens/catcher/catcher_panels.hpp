#pragma once
// The catcher game's title (opening_1501) and stage panel (ready_loading_1563), both made by the art on
// the root clip's first two frames. The title leads to the panel and to the sister game's store page;
// the panel announces the stage, shows the coins and the best stage, lets the player browse the girls
// with their stars, buy one with coins and start the stage with one she owns.

#include "runtime/clip.hpp"

namespace brisella {

class catcherScreen;

class opening_1501 : public rt::Clip {
 public:
  opening_1501();

 private:
  void setUp();
  void playerSelect();
  void rateGame();
  catcherScreen& root() const;
};

class ready_loading_1563 : public rt::Clip {
 public:
  static constexpr double starSeconds = 0.5;
  static constexpr int dim = 1, lit = 2;

  ready_loading_1563();

  int currentChar = 1;
  void switchChar();

 private:
  void setUp();
  void onChooseLeftMouseDown();
  void onChooseRightMouseDown();
  void unlockChar();
  void playGame();
  void showStars(std::string_view group, int stars, int lit);
  catcherScreen& root() const;
  rt::Clip& piece(std::string_view name) const { return require<rt::Clip>(name); }
};

}  // namespace brisella
