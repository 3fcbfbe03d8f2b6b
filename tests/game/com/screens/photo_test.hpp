#pragma once
// The photo studio on the simulated phone, opened by the shell's creator as the village's photo house
// opens it, and played by real input: presses, drags with a frame between moves, two-finger gestures.

#include <algorithm>
#include <string>
#include <utility>

#include "../../shell/shell_test.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/photo_screen.hpp"
#include "game/document_statics.hpp"
#include "runtime/clip.hpp"

namespace brisella {

class PhotoTest : public ShellTest {
 protected:
  static constexpr double arrivalMs = 3000;  // the curtain opens and the strip slides in
  // The long flare has run and lets taps through again, and its picture is written.
  static constexpr double flareMs = 960 + photoScreen::writeMs;

  explicit PhotoTest(sim::PlayOptions options = {}) : ShellTest(std::move(options)) { wait(100); }

  void enter(bool tutorial = false) {
    Repository::tutorialAvailable = tutorial;
    controller().destroyIntro();
    controller().addPhotoScreen();
    wait(arrivalMs);
  }
  photoScreen* screen() { return dynamic_cast<photoScreen*>(driver().finder().find("photoScreen")); }
  rt::Clip& piece(const std::string& name) { return screen()->require<rt::Clip>(name); }
  // The leave question while it asks.
  rt::Clip* quitDialog() {
    return dynamic_cast<rt::Clip*>(driver().finder().find("photoScreen/confirmQuitScreen"));
  }
  rt::Container& holder() { return screen()->require<rt::Container>("stickerHolder"); }
  rt::Clip& pers(int n) { return holder().require<rt::Clip>("pers" + std::to_string(n)); }
  rt::Clip& doll(int n) { return pers(n).require<rt::Clip>("doll"); }

  bool tap(const std::string& target) {
    auto result = driver().tap(target);
    if (!result.ok) ADD_FAILURE() << target << ": " << result.error;
    return result.ok;
  }
  static std::string spot(rt::Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
  // Where a press on the object lands, on the stage.
  rt::Point aimAt(const std::string& path) {
    auto aim = driver().finder().aim(*driver().finder().find(path));
    if (!aim.point) ADD_FAILURE() << path << ": " << aim.problem;
    return aim.point.value_or(rt::Point{});
  }
  // A finger pressed at `from` and moved to `to` in a few frames; released unless `hold`.
  void drag(rt::Point from, rt::Point to, bool hold = false) {
    constexpr int steps = 6;
    driver().press(spot(from));
    for (int step = 1; step <= steps; ++step) {
      driver().move(spot({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps}));
      wait(sim::Driver::frameMs);
    }
    if (!hold) driver().release();
  }
  int stickers() {
    int count = 0;
    for (const auto& child : holder().children())
      if (child->name().starts_with("sticker")) ++count;
    return count;
  }
  // How often the studio asked for the banner so far.
  static int banners() { return DocumentStatics::myAds->bannerRequests(); }
  std::size_t pictures() const { return host.phone.photos.pictures.size(); }
};

}  // namespace brisella
