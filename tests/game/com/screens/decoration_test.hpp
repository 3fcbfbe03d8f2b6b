#pragma once
// The tiara game on the simulated phone, reached from the village through the shell's own creator and
// played by taps on its art.

#include <algorithm>
#include <string>
#include <vector>

#include "../../shell/shell_test.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/decoration_screen.hpp"
#include "game/com/utils/custom_slider_horizontal.hpp"

namespace brisella {

class DecorationTest : public ShellTest {
 protected:
  static constexpr double frameMs = sim::Driver::frameMs;

  DecorationTest() {
    wait(introScreen::loaderMs + 100);
    EXPECT_TRUE(driver().tap("playBtn").ok);
    wait(introScreen::leaveMs + frameMs);
    {
      rt::DeliveryScope scope;
      controller().destroyVillage();
      controller().addDecorationScreen();
    }
    // The strip starts once the curtain has played, then slides in for a second.
    wait(part("transitionAnim").totalFrames() * 1000 / CustomSliderHorizontal::transitionFramesPerSecond +
         1000 + 200);
  }

  decorationScreen* screenUp() {
    for (const auto& child : controller().children())
      if (auto* found = dynamic_cast<decorationScreen*>(child.get())) return found;
    return nullptr;
  }
  decorationScreen& screen() { return *screenUp(); }
  rt::Clip& part(const std::string& name) { return screen().require<rt::Clip>(name); }
  rt::Clip& tiara() { return part("tiara"); }
  CustomSliderHorizontal& strip() { return screen().require<CustomSliderHorizontal>("mySlider"); }

  bool tap(const std::string& target) {
    auto result = driver().tap(target);
    EXPECT_TRUE(result.ok) << target << ": " << result.error;
    return result.ok;
  }
  // Chooses a category on the bar and lets the rebuilt strip settle.
  void choose(const std::string& category) {
    tap("butoaneTiara/" + category);
    wait(1200);
  }
  // Drags what lies at the first path or point to the point, a frame at a time, and lets go.
  void drag(const std::string& from, rt::Point to) {
    ASSERT_TRUE(driver().press(from).ok) << from;
    wait(frameMs);
    driver().move(std::to_string(to.x) + "," + std::to_string(to.y));
    wait(frameMs * 2);
    driver().release();
    wait(frameMs);
  }

  std::vector<std::string> shownParts() {
    std::vector<std::string> names;
    for (const auto& child : tiara().children())
      if (child->visible() && dynamic_cast<rt::Clip*>(child.get()) && child->name() == symbolOf(*child))
        names.push_back(child->name());
    return names;
  }
  // The added stickers and diamonds, bottom-most first.
  std::vector<rt::Clip*> pieces() {
    std::vector<rt::Clip*> found;
    for (const auto& child : tiara().children()) {
      auto* clip = dynamic_cast<rt::Clip*>(child.get());
      if (clip && clip->name() != clip->symbolName()) found.push_back(clip);
    }
    return found;
  }
  static std::string symbolOf(const rt::DisplayObject& object) {
    auto* clip = dynamic_cast<const rt::Clip*>(&object);
    return clip ? clip->symbolName() : "";
  }
  const std::vector<sim::SimGallery::Picture>& pictures() const { return host.phone.photos.pictures; }
};

}  // namespace brisella
