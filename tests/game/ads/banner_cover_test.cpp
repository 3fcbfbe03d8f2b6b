// The house banner over the real screens: while it shows, no control that a child needs lies in the
// strip at the top of the screen that it takes, on the phone and on the tablet shape. Screens are made
// as the village makes them.

#include <functional>
#include <ostream>
#include <string>

#include "../shell/shell_test.hpp"
#include "game/com/data/repository.hpp"
#include "support/banner_cover.hpp"

namespace brisella {
namespace {

struct Shape {
  int width, height;
};
void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.width << "x" << shape.height;
}

struct Screen {
  const char* name;
  std::function<void(codeIgniter&)> open;
};
void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

class BannerCoverTest : public ShellTest, public ::testing::WithParamInterface<std::tuple<Shape, Screen>> {
 protected:
  static constexpr double titleBannerMs = 6000;  // the title asks for the banner after five seconds
  static constexpr double arrivalMs = 4500;      // the curtain opens and the screen's parts come in
  static constexpr double closeMs = 1500;        // a full-screen ad goes
  static constexpr double menuMs = 1000;         // the menu's buttons come out

  static sim::PlayOptions shaped() {
    sim::PlayOptions options;
    options.width = std::get<0>(GetParam()).width;
    options.height = std::get<0>(GetParam()).height;
    return options;
  }
  BannerCoverTest() : ShellTest(shaped()) { wait(titleBannerMs); }

  // The full-screen ad that the village's arrival brings, closed at once as a child would.
  void closeInterstitial() {
    if (driver().finder().find("customAdInterstitial/closeBtn"))
      driver().tap("customAdInterstitial/closeBtn");
    wait(closeMs);
  }
};

void leaveTitle(codeIgniter& shell) {
  shell.destroyIntro();
}

const Screen screens[] = {
    {"title", [](codeIgniter&) {}},
    {"village", [](codeIgniter& s) { leaveTitle(s), s.addVillage(); }},
    {"characterSelect", [](codeIgniter& s) { leaveTitle(s), s.addPlayerSelect(); }},
    {"dressup",
     [](codeIgniter& s) { Repository::SCREEN_TYPE = "dressup", leaveTitle(s), s.addDressupScreen(); }},
    {"makeup",
     [](codeIgniter& s) { Repository::SCREEN_TYPE = "makeup", leaveTitle(s), s.addDressupScreen(); }},
    {"photo",
     [](codeIgniter& s) { Repository::tutorialAvailable = false, leaveTitle(s), s.addPhotoScreen(); }},
    {"tiara", [](codeIgniter& s) { leaveTitle(s), s.addDecorationScreen(); }},
    {"spa", [](codeIgniter& s) { leaveTitle(s), s.addSpaScreen(); }},
    {"jacuzzi", [](codeIgniter& s) { leaveTitle(s), s.addJacuzziScreen(); }},
    {"cleanup", [](codeIgniter& s) { leaveTitle(s), s.addCleanupScreen(); }},
    {"hair", [](codeIgniter& s) { leaveTitle(s), s.addHairScreen(); }},
    {"manicure", [](codeIgniter& s) { leaveTitle(s), s.addManicureAnimScreen(); }},
    {"nails", [](codeIgniter& s) { leaveTitle(s), s.addManicureScreen(); }},
    {"memory",
     [](codeIgniter& s) { Repository::showMemoTutorial = false, leaveTitle(s), s.addMemoryGame(); }},
    {"quiz", [](codeIgniter& s) { leaveTitle(s), s.addMiniGameScreen(); }},
};

TEST_P(BannerCoverTest, NoControlLiesUnderTheBannerWhileItShows) {
  std::get<1>(GetParam()).open(controller());
  wait(arrivalMs);
  closeInterstitial();
  auto check = [&](const char* state) {
    ASSERT_TRUE(sim::bannerStrip(*host.runtime)) << "the banner shows over the screen, " << state;
    for (const sim::CoveredControl& control : sim::controlsUnderBanner(*host.runtime)) {
      ADD_FAILURE() << state << ": " << control.path << " at y " << control.bounds.y << ", "
                    << control.covered << " of " << control.painted << " points under the banner";
    }
  };
  check("as the screen comes");
  // The menu's buttons come out of its button when it opens.
  if (driver().finder().find("menuBtn/menuBtn") && driver().tap("menuBtn/menuBtn").ok) {
    wait(menuMs);
    check("with the menu open");
  }
}

// Stickers of the photo studio and pieces of the tiara go where the finger lets them go, but not under
// the banner, where no finger could take them again; without ads they stay where they were let go.
struct Drop {
  const char* name;
  const Screen& screen;
  const char* category;  // on the bar, chosen first; none when the strip holds the pieces already
  const char* fromStrip;
  const char* placed;
};
void PrintTo(const Drop& drop, std::ostream* out) {
  *out << drop.name;
}
const Drop drops[] = {
    {"photo", screens[5], nullptr, "stickerSlider/sticker2", "stickerHolder/sticker2"},
    {"tiara", screens[6], "butoaneTiara/stickerTiara", "mySlider/stickerTiara1", "tiara/stickerTiara1"}};

class BannerDropTest : public ShellTest, public ::testing::WithParamInterface<std::tuple<Drop, bool>> {
 protected:
  static constexpr double arrivalMs = 4500;  // the curtain opens and the strips slide in
  static constexpr double settleMs = 600;
  static constexpr double categoryMs = 1200;  // the strip is filled anew and slides in
  static sim::PlayOptions withAds() {
    sim::PlayOptions options;
    options.ads = std::get<1>(GetParam());
    return options;
  }
  BannerDropTest() : ShellTest(withAds()) { wait(6000); }

  // Takes a new piece from the strip and carries it to the top of the screen, a frame at a time.
  rt::DisplayObject* carryUp(const std::string& fromStrip, const std::string& placed) {
    EXPECT_TRUE(driver().tap(fromStrip).ok) << fromStrip;
    wait(settleMs);
    auto pressed = driver().press(placed);
    EXPECT_TRUE(pressed.ok) << placed << ": " << pressed.error;
    double x = pressed.data.value("x", 360.0), y = pressed.data.value("y", 700.0);
    constexpr double top = 70, steps = 10;
    for (int i = 1; i <= steps; ++i) {
      driver().move(std::to_string(x) + "," + std::to_string(y + (top - y) * i / steps));
      wait(sim::Driver::frameMs);
    }
    driver().release();
    wait(settleMs);
    return driver().finder().find(placed);
  }
};

TEST_P(BannerDropTest, APieceLetGoUnderTheBannerComesDownBelowIt) {
  const auto& [drop, ads] = GetParam();
  drop.screen.open(controller());
  wait(arrivalMs);
  if (drop.category) {
    EXPECT_TRUE(driver().tap(drop.category).ok) << drop.category;
    wait(categoryMs);
  }
  rt::DisplayObject* piece = carryUp(drop.fromStrip, drop.placed);
  ASSERT_NE(piece, nullptr);
  double top = piece->getBounds(nullptr).y;
  if (ads) {
    ASSERT_TRUE(sim::bannerStrip(*host.runtime));
    EXPECT_NEAR(top, sim::bannerStrip(*host.runtime)->bottom(), 1);
    EXPECT_TRUE(sim::controlsUnderBanner(*host.runtime).empty());
  } else {
    constexpr double bannerReach = 1280 / 10.41;
    EXPECT_LT(top, bannerReach) << "no banner: it stays where it was let go";
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, BannerDropTest,
                         ::testing::Combine(::testing::ValuesIn(drops), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_withAds" : "_withoutAds");
                         });

INSTANTIATE_TEST_SUITE_P(Screens, BannerCoverTest,
                         ::testing::Combine(::testing::Values(Shape{720, 1280}, Shape{768, 1024}),
                                            ::testing::ValuesIn(screens)),
                         [](const auto& info) {
                           const Shape& shape = std::get<0>(info.param);
                           return std::string(std::get<1>(info.param).name) + "_" +
                                  std::to_string(shape.width) + "x" + std::to_string(shape.height);
                         });

}  // namespace
}  // namespace brisella
