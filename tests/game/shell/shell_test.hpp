#pragma once
// The base of the shell's tests: the whole game on a simulated phone, where an error that escapes a
// handler fails the test, with a way to the controller and to what is up, read from the display.

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/code_igniter.hpp"
#include "game/com/screens/intro_screen.hpp"
#include "game/com/screens/shop_screen.hpp"
#include "game/com/screens/village_screen.hpp"
#include "game/com/utils/item_award.hpp"
#include "game/document_class.hpp"
#include "runtime/stage.hpp"
#include "support/game_host.hpp"
#include "support/game_view.hpp"

namespace brisella {

class ShellTest : public ::testing::Test {
 protected:
  explicit ShellTest(sim::PlayOptions options = {}) : host(std::move(options)) {
    host.runtime->onEscapedError = [](const std::string& line) { ADD_FAILURE() << line; };
  }

  // For screens that are not about ads: the game plays as if the ad server never answered, so no
  // banner lies over the top of the screen and no full-screen ad over the village.
  static sim::PlayOptions withoutHouseAds(sim::PlayOptions options = {}) {
    options.houseAds = false;
    return options;
  }

  rt::Stage& stage() const { return host.runtime->stage(); }
  sim::Driver& driver() const { return *host.driver; }
  DocumentClass& document() {
    for (const auto& child : stage().children())
      if (auto* found = dynamic_cast<DocumentClass*>(child.get())) return *found;
    throw std::logic_error("no main clip on the stage");
  }
  codeIgniter& controller() { return *document().myCodeIgniter; }
  // What is up: the screens among the controller's children, the panels and dialogs over them.
  introScreen* titleScreen() const { return sim::screenUp<introScreen>(stage()); }
  villageScreen* villageUp() const { return sim::screenUp<villageScreen>(stage()); }
  rt::Clip* shellQuitDialog() const { return sim::quitDialogOn(stage()); }
  // Whether the leave question asking is the title's, whose yes ends the app.
  bool quitEndsApp() const {
    rt::Clip* dialog = shellQuitDialog();
    return dialog && dialog->parent() == &stage();
  }
  rt::Clip* rateScreen() const { return sim::onStage(stage(), "rateScreen"); }
  bool rateOpen() const { return rateScreen() != nullptr; }
  bool shopOpen() const { return sim::onStage(stage(), shopScreen::symbol) != nullptr; }
  // The prize of a mini-game's award while it shows.
  rt::Clip* prizePopup() const {
    return dynamic_cast<rt::Clip*>(driver().finder().find(ItemAward::popupSymbol));
  }
  void back() { driver().key("back"); }
  void wait(double ms) { driver().wait(ms); }

  // How many times the sound has started.
  int plays(std::string_view sound) const {
    const auto& played = host.phone.audio.played;
    return static_cast<int>(std::count(played.begin(), played.end(), sound));
  }

  // How many clips of the symbol lie anywhere below the container.
  static int count(const rt::Container& in, std::string_view symbol) {
    int found = 0;
    for (const auto& child : in.children()) {
      auto* clip = dynamic_cast<const rt::Clip*>(child.get());
      if (clip && clip->symbolName() == symbol) ++found;
      if (auto* container = dynamic_cast<const rt::Container*>(child.get()))
        found += count(*container, symbol);
    }
    return found;
  }

  sim::GameHost host;
};

}  // namespace brisella
