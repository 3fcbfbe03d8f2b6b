/*
 * Drives the game's menu with simulated presses on a fixture screen and checks where its buttons
 * stand, when they take taps and where their requests go. A helper builds the screen, presses
 * controls wherever they currently are and collects the panel requests that reach the screen.
 * Slides and fades run on the world's clock, so a test advances it before reading a resting
 * position. The game state is static and shared between tests, so it is set before a screen is
 * built; it decides who receives a request and whether the back button shows.
 */
#include "game/com/utils/menu_class.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/ad_manager.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/sounds/music_sound.hpp"
#include "game/document_statics.hpp"
#include "strip_world.hpp"

namespace brisella::testing {
namespace {

// The 500 ms slide plus one frame at 24 frames a second, about 541.7 ms, so that the last step has
// been drawn when positions are compared exactly.
constexpr double slideMs = 500 + 1000.0 / 24;
constexpr double toggleY = 200;
constexpr std::uint32_t screenPaper = 0xffffffee;  // the stand-in screen's background
// Order matters: the index gives the open place, 95 units apart below the toggle, so rateBtn opens
// at 295 and backBtn at 675. backBtn stays last because the closed checks stop before it.
constexpr const char* column[] = {"rateBtn", "shopBtn", "soundBtn", "photoBtn", "backBtn"};

// The listeners capture this, so an instance has to stay where it was built for as long as its
// screen can dispatch. The screen and menu pointers do not own what they point to.
struct MenuScreen {
  explicit MenuScreen(StripWorld& world, const std::string& symbol = "MenuScreen",
                      const std::string& gameState = "dressupScreen")
      : world(world) {
    // State and ads are in place before the symbol is shown, so the menu finds them from its first
    // moment.
    Repository::GAME_STATE = gameState;
    DocumentStatics::myAds = rt::make<adManager>();
    screen = &world.show(symbol);
    menu = &screen->require<menuClass>("menuBtn");
    for (const char* request : {"addShopScreen", "addRateScreen"}) {
      screen->addEventListener(request, [this, request](rt::Event&) { requests.emplace_back(request); });
    }
  }
  rt::Clip& control(const std::string& name) const { return menu->require<rt::Clip>(name); }
  // Presses the control's own origin through normal hit testing, so the tap follows a button that
  // has slid, and lands on something else when the button is hidden.
  void tap(const std::string& name) {
    rt::Clip& target = control(name);
    rt::Point at = target.localToGlobal({0, 0});
    world.press(at);
    world.release();
  }
  // This taps the toggle, so calling it on an open menu would close it. The toggle inside the menu
  // has the same name as the menu itself on its screen.
  void open() {
    tap("menuBtn");
    world.advance(slideMs);
  }
  StripWorld& world;
  rt::Clip* screen;
  menuClass* menu;
  std::vector<std::string> requests;
};

TEST(Menu, OpensBelowItsToggleAndClosesToItsPlacesLessTheTopMargin) {
  struct Row {
    Shape shape;
    double lift;  // of the closed buttons
  };
  // Open places are the same for all three shapes; only the closed ones rise. Without a banner the
  // faded buttons rest at 200 - 90 = 110 and backBtn at 295 - 90 = 205.
  for (const Row& row :
       {Row{{720, 1280, true}, 0}, Row{{720, 1280, false}, 90}, Row{{720, 1600, true}, 160}}) {
    SCOPED_TRACE(std::to_string(row.shape.height) + (row.shape.ads ? " ads" : " no ads"));
    StripWorld world(row.shape, "menu/menu.svg");
    MenuScreen m(world);
    m.open();
    EXPECT_TRUE(m.menu->menuClicked);
    EXPECT_EQ(m.control("menuBtn").currentFrame(), 2);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(m.control(column[i]).y(), toggleY + 95 * (i + 1)) << column[i];
      EXPECT_EQ(m.control(column[i]).alpha(), 1) << column[i];
    }
    m.tap("menuBtn");
    world.advance(slideMs);
    EXPECT_FALSE(m.menu->menuClicked);
    EXPECT_EQ(m.control("menuBtn").currentFrame(), 1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(m.control(column[i]).y(), toggleY - row.lift) << column[i];
      EXPECT_EQ(m.control(column[i]).alpha(), 0) << column[i];
    }
    // The back button stays in view when the menu is closed, one step below the toggle, where
    // rateBtn stands when open.
    EXPECT_EQ(m.control("backBtn").y(), 295 - row.lift);
    EXPECT_EQ(m.control("backBtn").alpha(), 1);
  }
}

TEST(Menu, AClosedMenusFadedButtonsTakeNoTaps) {
  StripWorld world({720, 1280, false}, "menu/menu.svg");
  MenuScreen m(world);
  auto targetAt = [&](rt::Point p) { return &world.runtime.input().targetAt(p); };
  EXPECT_FALSE(m.control("rateBtn").visible());
  m.open();
  m.tap("rateBtn");
  m.tap("shopBtn");
  EXPECT_EQ(m.requests, (std::vector<std::string>{"addRateScreen", "addShopScreen"}));
  m.tap("menuBtn");
  // As they start to fade they are ignored...
  m.tap("rateBtn");
  m.tap("photoBtn");
  // ...and once faded, 90 units higher without a banner, taps there reach the screen beneath.
  world.advance(1100);
  EXPECT_FALSE(m.control("rateBtn").visible());
  // 200 - 90 = 110 is where the faded buttons are stacked, so an invisible one that still took
  // taps would be found here.
  EXPECT_EQ(targetAt({640, toggleY - 90}), m.screen);
  EXPECT_EQ(m.requests.size(), 2u);
  EXPECT_TRUE(world.phone.photos.pictures.empty());
  EXPECT_EQ(m.control("photoBtn").alpha(), 0);
}

TEST(Menu, TheSoundToggleSwitchesBothPlayersBetweenOnAndOff) {
  StripWorld world({}, "menu/menu.svg");
  MenuScreen m(world);
  m.open();
  ASSERT_EQ(Repository::MUSIC_VOLUME, 0.5);
  m.tap("soundBtn");
  EXPECT_EQ(Repository::FX_VOLUME, 0);
  EXPECT_EQ(Repository::MUSIC_VOLUME, 0);
  EXPECT_EQ(m.control("soundBtn").currentFrame(), 2);
  EXPECT_TRUE(m.menu->menuClicked);
  m.tap("soundBtn");
  EXPECT_EQ(Repository::FX_VOLUME, 1);
  // Switching on sets fixed volumes and does not restore the earlier ones: music began at 0.5 and
  // returns at 0.3.
  EXPECT_EQ(Repository::MUSIC_VOLUME, 0.3);
  EXPECT_EQ(FxSound::player().volume(), 1);
  EXPECT_EQ(MusicSound::player().volume(), 0.3);
  EXPECT_EQ(m.control("soundBtn").currentFrame(), 1);
}

TEST(Menu, TheBackdropClosesTheMenuAndRisesFromWhereItsFadeStood) {
  StripWorld world({}, "menu/menu.svg");
  MenuScreen m(world);
  m.open();
  auto& backdrop = m.control("myBg");
  EXPECT_TRUE(backdrop.visible());
  m.tap("myBg");
  EXPECT_FALSE(m.menu->menuClicked);
  world.advance(400);
  double fading = backdrop.alpha();
  // These two stop the test unless the fade is really under way, since reopening from either end
  // would prove nothing.
  ASSERT_GT(fading, 0);
  ASSERT_LT(fading, 1);
  // Opened again mid-fade: the fade stops and the backdrop rises from there.
  m.tap("menuBtn");
  world.advance(1000.0 / 24);
  // One frame in, a rise that restarted from zero would lie below the stored value.
  EXPECT_GE(backdrop.alpha(), fading);
  world.advance(1100);
  EXPECT_EQ(backdrop.alpha(), 1);
  m.tap("myBg");
  world.advance(1100);
  EXPECT_FALSE(backdrop.visible());
  EXPECT_EQ(backdrop.alpha(), 0);
}

TEST(Menu, AsksForPanelsOnItsScreenOrWhereTheGameListens) {
  struct Row {
    const char* gameState;
    // The menu sits one clip deeper here than in MenuScreen, so screen, parent and stage are three
    // different receivers.
    int levelsUp;  // from the menu's screen to where the request goes; -1 for the stage
  };
  for (const Row& row :
       {Row{"dressupScreen", 0}, Row{"manicureScreen", 0}, Row{"memoryGame", 1}, Row{"catcherGame", -1}}) {
    SCOPED_TRACE(row.gameState);
    StripWorld world({}, "menu/menu.svg");
    Repository::GAME_STATE = row.gameState;
    auto game = rt::make<rt::Clip>();
    world.stage().addChild(game);
    auto screen = world.art().create("MenuScreen");
    game->addChild(screen);
    // The casts give the branches of the conditional one common pointer type.
    rt::EventDispatcher* expected = row.levelsUp < 0    ? static_cast<rt::EventDispatcher*>(&world.stage())
                                    : row.levelsUp == 0 ? static_cast<rt::EventDispatcher*>(screen.get())
                                                        : game.get();
    std::vector<std::string> heard;
    for (const char* request : {"addShopScreen", "addRateScreen"}) {
      expected->addEventListener(request, [&heard, request](rt::Event&) { heard.emplace_back(request); });
    }
    auto& menu = screen->require<menuClass>("menuBtn");
    auto tap = [&](const char* name) {
      world.press(menu.require<rt::Clip>(name).localToGlobal({0, 0}));
      world.release();
    };
    tap("menuBtn");
    world.advance(slideMs);
    tap("shopBtn");
    tap("rateBtn");
    EXPECT_EQ(heard, (std::vector<std::string>{"addShopScreen", "addRateScreen"}));
  }
}

TEST(Menu, InTheVillageTheBackButtonIsHidden) {
  StripWorld world({}, "menu/menu.svg");
  MenuScreen m(world, "MenuScreen", "villageScreen");
  EXPECT_FALSE(m.control("backBtn").visible());
  // Opening brings the other buttons into view, so the check is repeated to show that it leaves
  // this one hidden.
  m.open();
  EXPECT_FALSE(m.control("backBtn").visible());
}

}  // namespace
}  // namespace brisella::testing
