#pragma once
// The treatment screens on the simulated phone, made by the shell as the village makes them and played
// on their real art by a finger: a tool is pressed on its page, lifted out of the slider, carried to a
// place and held there, frame by frame, its hand trembling a little as a child's does.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../../shell/shell_test.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/anim_engine.hpp"
#include "game/com/utils/special_slider.hpp"
#include "runtime/clip.hpp"
#include "runtime/tween.hpp"
#include "support/temp_dir.hpp"

namespace brisella {

// The game's assets with a small hair-care screen of plain shapes (tests/fixtures/treatments) beside the
// real menu, buttons, effects and cream dot, made once.
inline std::filesystem::path hairFixture() {
  static sim::TempDir folder("brisella-hair");
  static bool made = false;
  if (!made) {
    namespace fs = std::filesystem;
    fs::path assets = BRISELLA_ASSETS_DIR;
    fs::path art = folder.path() / "art";
    fs::create_directory(art);
    for (auto part : {"ui", "effects"}) {
      for (auto& file : fs::directory_iterator(assets / "art" / part))
        fs::create_symlink(file.path(), art / file.path().filename());
    }
    fs::create_symlink(assets / "art" / "treatments" / "dots.svg", art / "dots.svg");
    fs::create_symlink(fs::path(BRISELLA_SOURCE_DIR) / "tests/fixtures/treatments/art/hair.svg",
                       art / "hair.svg");
    for (auto part : {"sounds", "site"}) fs::create_directory_symlink(assets / part, folder.path() / part);
    made = true;
  }
  return folder.path();
}

inline const std::vector<StepObject>& tableOf(const std::string& which) {
  if (which == "spa") return Repository::spaSteps;
  if (which == "jacuzzi") return Repository::jacuzziSteps;
  if (which == "cleanup") return Repository::cleanupSteps;
  if (which == "hair") return Repository::hairSteps;
  return Repository::manicureSteps;
}

inline sim::PlayOptions onHairFixture() {
  sim::PlayOptions options;
  options.assets = hairFixture();
  return options;
}

class TreatmentTest : public ShellTest {
 protected:
  static constexpr double arrivalMs = 2500;  // the curtain opens
  static constexpr double turnMs = 400;      // a page turns
  static constexpr double frame = sim::Driver::frameMs;
  static constexpr double curlersMs = 7000;  // the curlers go in, the hood comes down and up, the curls show
  static constexpr double dipMs = 2200;      // down into the bowl and back up

  explicit TreatmentTest(sim::PlayOptions options = {}) : ShellTest(std::move(options)) { wait(100); }

  // Opens a treatment ("spa", "jacuzzi", "cleanup", "hair", "manicureAnim") for the character.
  void enter(const std::string& which, int pers = 1) {
    Repository::persSelected = pers;
    controller().destroyIntro();
    if (which == "spa") controller().addSpaScreen();
    if (which == "jacuzzi") controller().addJacuzziScreen();
    if (which == "cleanup") controller().addCleanupScreen();
    if (which == "hair") controller().addHairScreen();
    if (which == "manicureAnim") controller().addManicureAnimScreen();
    wait(arrivalMs);
  }

  animEngine* screen() {
    for (const auto& child : controller().children())
      if (auto* found = dynamic_cast<animEngine*>(child.get())) return found;
    return nullptr;
  }
  animEngine& engine() {
    animEngine* up = screen();
    if (!up) throw std::logic_error("no treatment is up");
    return *up;
  }
  specialSlider& slider() { return *engine().slider(); }
  rt::Clip& piece(const std::string& name) { return engine().require<rt::Clip>(name); }
  rt::Clip* page(int p) { return slider().child<rt::Clip>("grup" + std::to_string(p)); }
  // The page that holds the tool's button, 0 when none does.
  int pageOf(const std::string& tool) {
    for (int p = 1; p <= slider().maxSteps; ++p)
      if (page(p)->getChildByName(tool + "Btn")) return p;
    return 0;
  }
  rt::Clip& button(const std::string& tool) { return page(pageOf(tool))->require<rt::Clip>(tool + "Btn"); }
  rt::DisplayObject& check(const std::string& tool) {
    return page(pageOf(tool))->require<rt::DisplayObject>(tool + "Bifa");
  }

  static std::string spot(rt::Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
  static rt::Point centre(const rt::DisplayObject& object) {
    rt::Rect b = object.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void moveTo(rt::Point p) {
    driver().move(spot(p));
    wait(frame);
  }

  // Swipes the slider from page to page until the page is showing.
  void showPage(int p) {
    while (slider().stepNumber != p) {
      int from = slider().stepNumber;
      double way = p > from ? -1 : 1;
      // From the tool on the side the swipe starts at, so the finger stays on the screen.
      auto aimed = driver().press("grup" + std::to_string(from) + "/" + outerTool(from, way < 0));
      if (!aimed.ok) throw std::logic_error(aimed.error);
      rt::Point at{aimed.data["x"], aimed.data["y"]};
      for (int step = 1; step <= 5; ++step) moveTo({at.x + way * 50 * step, at.y});
      driver().release();
      wait(turnMs);
      if (slider().stepNumber == from)
        throw std::logic_error("page " + std::to_string(from) + " did not turn to " + std::to_string(p) +
                               " " + outerTool(from, way < 0) + " " + std::to_string(page(from)->x()));
    }
  }
  std::string outerTool(int p, bool rightmost) {
    std::string best;
    double bestX = 0;
    for (const auto& child : page(p)->children()) {
      if (!child->name().ends_with("Btn")) continue;
      double x = centre(*child).x;
      if (best.empty() || (rightmost ? x > bestX : x < bestX)) best = child->name(), bestX = x;
    }
    if (best.empty()) throw std::logic_error("a page without tools");
    return best;
  }

  // Presses the tool on its page and lifts it out of the slider, so that it is held. Returns where its
  // working end lies from the finger.
  rt::Point pickUp(const std::string& tool) {
    showPage(pageOf(tool));
    auto aimed = driver().press("grup" + std::to_string(pageOf(tool)) + "/" + tool + "Btn");
    if (!aimed.ok) throw std::logic_error(tool + ": " + aimed.error);
    rt::Point at{aimed.data["x"], aimed.data["y"]};
    for (int step = 1; step <= 4; ++step) moveTo({at.x, at.y - 40 * step});
    finger_ = {at.x, at.y - 160};
    rt::DisplayObject* zone = button(tool).getChildByName("hitZone");
    if (!zone) return {};
    rt::Point tip = centre(*zone);
    return {tip.x - finger_.x, tip.y - finger_.y};
  }
  // Carries the held tool so that its working end goes to `to`, in a few frames.
  void carry(rt::Point to, rt::Point tipOffset, int steps = 6) {
    rt::Point goal{to.x - tipOffset.x, to.y - tipOffset.y};
    rt::Point from = finger_;
    for (int step = 1; step <= steps; ++step)
      moveTo({from.x + (goal.x - from.x) * step / steps, from.y + (goal.y - from.y) * step / steps});
    finger_ = goal;
  }
  // Holds the tool where it is for `frames` frames, trembling on both axes, so creams lay their dots.
  void hold(int frames) {
    for (int i = 0; i < frames; ++i) {
      double d = (i % 2 == 0) ? 3 : -3;
      moveTo({finger_.x + d, finger_.y + d});
    }
  }
  // Holds until the engine has counted that many frames of this hold.
  void holdUntilCounted(int frames) {
    for (int guard = 0; engine().counter() < frames && guard < 200; ++guard) hold(1);
  }
  void release() {
    driver().release();
    wait(frame);
  }

  bool playingNow(const std::string& sound) const {
    auto now = host.phone.audio.playingNow();
    return std::find(now.begin(), now.end(), sound) != now.end();
  }
  int dots() { return engine().dotCount(); }

  // Uses the tool as a player does: a tap for the tapped tools, otherwise lifting it, touching each of
  // its pieces until they are done, and holding it on the character.
  void use(const StepObject& row) {
    const std::string& tool = row.nume;
    if (row.animationType == 7) {
      showPage(pageOf(tool));
      driver().press("grup" + std::to_string(pageOf(tool)) + "/" + tool + "Btn");
      wait(frame);
      release();
      wait(Repository::GAME_STATE == "hairScreen" ? curlersMs : dipMs);
      return;
    }
    rt::Point tip = pickUp(tool);
    for (const std::string& stem : {tool, tool + "Remove"}) {
      for (int i = 1;; ++i) {
        auto* one = engine().child<rt::Clip>(stem + std::to_string(i));
        if (!one) break;
        carry(centre(*one), tip, 2);
        hold(one->totalFrames() + 1);
      }
    }
    carry(centre(engine().require<rt::DisplayObject>("soundHolder")), tip);
    hold(animEngine::counterLimit + 5);
    release();
  }

  rt::Point finger_;
};

}  // namespace brisella
