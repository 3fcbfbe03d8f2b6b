#pragma once
// The catcher game on the simulated phone, opened by the shell's creator as the village's chooser opens
// it, and played by real input: taps on the buttons, the arrow keys and the swipe knob.

#include <stdexcept>
#include <string>
#include <utility>

#include "../../../shell/shell_test.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/catcher/catcher_field.hpp"
#include "game/com/screens/catcher/catcher_game.hpp"
#include "game/com/screens/catcher/catcher_panels.hpp"
#include "game/com/screens/catcher/catcher_screen.hpp"
#include "runtime/clip.hpp"
#include "runtime/records.hpp"
#include "runtime/text.hpp"

namespace brisella {

class CatcherTest : public ShellTest {
 public:
  static constexpr double arrivalMs = 2500;  // the curtain has opened
  static constexpr double frameMs = sim::Driver::frameMs;

 protected:
  explicit CatcherTest(sim::PlayOptions options = {}) : ShellTest(std::move(options)) { wait(100); }

  void enter() {
    controller().destroyIntro();
    controller().addCatcherGame();
    wait(arrivalMs);
  }
  catcherScreen& root() {
    if (!catcherGame::myGameScreen) throw std::logic_error("the catcher game is not up");
    return *catcherGame::myGameScreen;
  }
  // The playing field, or null once the game has left it.
  gameplay_1576* findField() {
    auto* holder = root().child<rt::Clip>("thegame");
    return holder ? holder->child<gameplay_1576>("field") : nullptr;
  }
  gameplay_1576& field() {
    auto* found = findField();
    if (!found) throw std::logic_error("the catcher game has no field");
    return *found;
  }
  ready_loading_1563* panel() { return root().child<ready_loading_1563>("ready_loading"); }
  bool tap(const std::string& target) {
    auto result = driver().tap(target);
    if (!result.ok) ADD_FAILURE() << target << ": " << result.error;
    return result.ok;
  }
  bool press(const std::string& target) {
    auto result = driver().press(target);
    driver().release();
    if (!result.ok) ADD_FAILURE() << target << ": " << result.error;
    return result.ok;
  }
  std::string text(const std::string& path) {
    auto* found = dynamic_cast<rt::TextField*>(driver().finder().find(path));
    if (!found) ADD_FAILURE() << "no text " << path;
    return found ? found->text() : "";
  }
  static nlohmann::json saved() { return rt::records::read(catcherScreen::recordName); }
  // From the title to the fight, with the girl the panel shows.
  void startStage() {
    if (root().currentFrame() == catcherScreen::titleFrame) tap("opening/btn_play");
    wait(frameMs);
    tap("ready_loading/btn_play");
    wait(frameMs);
  }
  // The game removed by the shell and created afresh, as a second visit from the village.
  void destroyAndEnterAgain() {
    controller().destroyCatcherGame();
    controller().addCatcherGame();
    wait(arrivalMs);
  }
  // Lets one frame pass.
  void frame() { wait(frameMs); }
};

}  // namespace brisella
