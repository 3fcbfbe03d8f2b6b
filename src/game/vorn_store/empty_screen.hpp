#pragma once
// EmptyScreen: the framework screen that ends a daily pick. It has no content: loading it takes the
// last screen of the pick away, and its load completes at the next frame.

#include "game/vesk/wit/screen/core_screen.hpp"

namespace brisella {

class EmptyScreen : public vesk::CoreScreen {
 public:
  using CoreScreen::CoreScreen;
  std::string screenName() const override { return "EmptyScreen"; }
};

}  // namespace brisella
