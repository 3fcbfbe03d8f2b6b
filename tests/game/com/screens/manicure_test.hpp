#pragma once
// The nail designer on the simulated phone, opened by the shell's creator as the hand-care treatment
// opens it, and played by real input: taps on the bars, strips, nails and buttons, and a finger dragged
// over the nail close up. With `nailsFixture` the designer is the small one of tests/fixtures/art/nails
// beside the real menu, buttons and effects, whose designs are flat colours at known places.

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "../../shell/shell_test.hpp"
#include "fixture_assets.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/manicure_screen.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/clip.hpp"

namespace brisella {

inline std::filesystem::path nailsFixture() {
  return fixtureAssets("tests/fixtures/art/nails");
}

inline sim::PlayOptions onNailsFixture(sim::PlayOptions options = {}) {
  options.assets = nailsFixture();
  return options;
}

class ManicureTest : public ShellTest {
 protected:
  static constexpr double arrivalMs = 3000;  // the curtain opens and the first strip slides in
  static constexpr double flareMs = 960;     // the long flare has run
  static constexpr std::uint32_t bare = manicureEngine::bareNail & 0xffffff;

  explicit ManicureTest(sim::PlayOptions options = onNailsFixture()) : ShellTest(std::move(options)) {
    wait(100);
  }

  void enter(int pers = 1) {
    Repository::persSelected = pers;
    controller().destroyIntro();
    controller().addManicureScreen();
    wait(arrivalMs);
  }
  manicureScreen* screen() { return dynamic_cast<manicureScreen*>(driver().finder().find("manicureScreen")); }
  rt::Clip& piece(const std::string& name) { return screen()->require<rt::Clip>(name); }
  // The leave question while it asks.
  rt::Clip* quitDialog() {
    return dynamic_cast<rt::Clip*>(
        driver().finder().find(std::string("manicureScreen/") + manicureScreen::quitDialogSymbol));
  }
  rt::Clip& nail(int n) { return piece("nail" + std::to_string(n)); }
  // The paint canvas inside a nail, while it has one.
  rt::Bitmap* canvasOf(int n) { return nail(n).child<rt::Bitmap>(manicureEngine::canvasName); }
  // The strip open in the tray: what the tray's window masks.
  rt::Clip* strip() {
    auto* masked = dynamic_cast<rt::Clip*>(piece("sliderMask").maskedObject());
    return masked && masked->parent() == screen() ? masked : nullptr;
  }
  rt::Clip& hand(int n) { return piece("pers" + std::to_string(n)); }
  bool shown(const std::string& name) { return piece(name).shown(); }

  bool tap(const std::string& target) {
    auto result = driver().tap(target);
    if (!result.ok) ADD_FAILURE() << target << ": " << result.error;
    return result.ok;
  }
  // A bar's category, then an item of the strip it opens.
  void choose(const std::string& category, const std::string& item) {
    std::string bar = screen()->manicureState == "fingerMode" ? "sliderZoomIn" : "sliderZoomOut";
    tap(bar + "/" + category + "Btn");
    if (!item.empty()) tap(category + "Slider/" + item);
  }
  void closeUp(int n) { tap("nail" + std::to_string(n)); }
  static std::string spot(rt::Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
  // A finger pressed at `from` and moved to `to`, a frame a step, then lifted.
  void drag(rt::Point from, rt::Point to, int steps = 6) {
    driver().press(spot(from));
    for (int step = 1; step <= steps; ++step) {
      driver().move(spot({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps}));
      wait(sim::Driver::frameMs);
    }
    driver().release();
  }
  // The colour of a nail's canvas under a stage point; 0 when the nail has no canvas.
  std::uint32_t paintAt(int n, rt::Point stagePoint) {
    rt::Bitmap* canvas = canvasOf(n);
    if (!canvas) return 0;
    rt::Point at = canvas->globalToLocal(stagePoint);
    return canvas->bitmapData()->getPixel32(static_cast<int>(at.x), static_cast<int>(at.y)) & 0xffffff;
  }
  std::size_t pictures() const { return host.phone.photos.pictures.size(); }
};

}  // namespace brisella
