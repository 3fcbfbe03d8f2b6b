#pragma once
// The dress-up and make-up studio on the simulated phone, reached from the title screen as the village
// reaches it: the mode and the character set, the title screen removed, the studio created by the shell.
// With `studioFixture` the game's art is the small studio of tests/fixtures/dressup beside the real menu,
// buttons and effects, so that the screen's rules can be played on items of known sizes.

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../../shell/shell_test.hpp"
#include "fixture_assets.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/dressup_screen.hpp"
#include "game/com/utils/elements_cookie.hpp"
#include "game/com/utils/pers_cookie.hpp"
#include "game/document_statics.hpp"

namespace brisella {

// The game's assets with the fixture studio in place of the game's art.
inline std::filesystem::path studioFixture() {
  return fixtureAssets("tests/fixtures/dressup/art");
}

inline sim::PlayOptions onFixture(sim::PlayOptions options = {}) {
  options.assets = studioFixture();
  return options;
}

class DressupTest : public ShellTest {
 protected:
  static constexpr double arrivalMs = 3000;  // the curtain opens and the bar slides in
  static constexpr double slideMs = 1100;    // a strip or a zoom comes to rest

  explicit DressupTest(sim::PlayOptions options = onFixture())
      : ShellTest(withoutHouseAds(std::move(options))) {
    wait(100);
  }

  // Opens the studio in the mode for the character, as the village does.
  void enter(const std::string& mode, int pers = 1) {
    Repository::SCREEN_TYPE = mode;
    Repository::persSelected = pers;
    controller().destroyIntro();
    controller().addDressupScreen();
    wait(arrivalMs);
  }
  dressupScreen* screen() { return dynamic_cast<dressupScreen*>(driver().finder().find("dressupScreen")); }
  rt::Clip& piece(const std::string& name) { return screen()->require<rt::Clip>(name); }
  rt::Clip& pers() { return piece("pers" + std::to_string(Repository::persSelected)); }
  bool tap(const std::string& target) {
    auto result = driver().tap(target);
    if (!result.ok) ADD_FAILURE() << target << ": " << result.error;
    return result.ok;
  }
  // A category of the mode's bar, and its strip at rest.
  void open(const std::string& category) {
    std::string bar = Repository::SCREEN_TYPE == "makeup" ? "makeupButtons" : "dressupButtons";
    bringIntoView(bar, category);
    tap(bar + "/" + category);
    wait(slideMs);
  }
  // Drags a bar sideways, as a finger does, until the button is well inside the screen.
  void bringIntoView(const std::string& bar, const std::string& button) {
    constexpr double margin = 60, swipe = 360;
    const std::string path = bar + "/" + button;
    for (int tries = 0; tries < 4; ++tries) {
      auto* found = driver().finder().find(path);
      if (!found) return;
      double x = found->localToGlobal({0, 0}).x, barY = found->localToGlobal({0, 0}).y;
      rt::Rect seen = driver().finder().visibleArea();
      if (x > seen.x + margin && x < seen.right() - margin) return;
      double from = x > seen.right() - margin ? seen.x + seen.width * 0.8 : seen.x + seen.width * 0.2;
      double to = x > seen.right() - margin ? from - swipe : from + swipe;
      driver().press(std::to_string(from) + "," + std::to_string(barY));
      for (int step = 1; step <= 6; ++step) {
        driver().move(std::to_string(from + (to - from) * step / 6) + "," + std::to_string(barY));
        wait(sim::Driver::frameMs);
      }
      driver().release();
      wait(slideMs);
    }
  }
  bool choose(const std::string& item) {
    bool tapped = tap("mySlider/" + item);
    wait(100);
    return tapped;
  }
  int voices() const {
    const auto& played = host.phone.audio.played;
    return static_cast<int>(std::count_if(played.begin(), played.end(), [](const std::string& name) {
      return name.starts_with("elemSelect");
    }));
  }
  bool wearing(const std::string& item) {
    auto* child = pers().getChildByName(item);
    return child && child->visible();
  }
  static int saved(const std::string& list, const std::string& key) {
    return DocumentStatics::myPersElements->playerCookieData[list][key].get<int>();
  }
  // Puts the items on character 1 as a saved outfit would.
  static void dressIn(const std::vector<std::pair<std::string, int>>& outfit) {
    for (auto& [key, number] : outfit) {
      Repository::PERS1.set(key, number);
      DocumentStatics::myPersElements->saveData("myPers1Dressup", key, number);
    }
  }
  // How many of the category's items the character shows.
  int shownOf(const std::string& key) {
    int shown = 0;
    for (const auto& child : pers().children()) {
      std::string name = child->name();
      if (name.starts_with(key) && name.find_first_not_of("0123456789", key.size()) == std::string::npos &&
          child->visible())
        ++shown;
    }
    return shown;
  }
  void leaveStudio() {
    tap("menuBtn/backBtn");
    wait(dressupScreen::leaveMs + 100);
  }
  static void setCounter(const std::string& key, int value) {
    DocumentStatics::myCookieElements->saveData(key, value);
  }
};

}  // namespace brisella
