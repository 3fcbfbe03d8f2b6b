/*
 * Checks the order in which a screen manager prepares, loads, unloads and destroys screens. The
 * screens and a listener on the manager write their steps to one shared journal, which the tests
 * compare as a whole. A change requested while another is under way waits in a queue, and a screen
 * that animates on leaving holds back the next one. The tests also cover a screen whose
 * constructor throws and an avatar that cannot be swapped.
 */
#include "game/vesk/will/screen/screen_manager.hpp"

#include <gtest/gtest.h>

#include "game/vesk/force/screen/game_screen.hpp"
#include "game/vesk/will/structure.hpp"
#include "runtime/stage.hpp"
#include "support/phone_test.hpp"

namespace vesk {
namespace {

// Shared by the screens and the fixture's listener, since the manager makes the screens itself;
// the fixture clears it before each test.
std::vector<std::string> journal;

// A screen that writes down its steps and, when asked, animates for a while on leaving.
class NotedScreen : public GameScreen {
 public:
  using GameScreen::GameScreen;
  // Static because a test has no screen object to set it on before the manager makes one.
  static inline double leavingMs = 0;
  void onPreload(const std::any& p) override { journal.push_back(tag("preload", p)); }
  void onLoad(const std::any& p) override { journal.push_back(tag("load", p)); }
  void onLoadFinish() override { journal.push_back("loaded"); }
  void destroy() override {
    journal.push_back("destroy");
    GameScreen::destroy();
  }
  void onUnload(const std::any&) override {
    journal.push_back("unload");
    if (leavingMs > 0) {
      // Between this call and the timer's stopAnimating(), the manager must neither destroy this
      // screen nor load the next.
      startAnimating();
      rt::setTimeout(*this, leavingMs, [this] { stopAnimating(); });
    }
  }

 private:
  static std::string tag(const char* what, const std::any& p) {
    // A parameter must be a real std::string: a bare literal would be held as const char* and the
    // cast would throw. That is why the tests wrap theirs.
    return std::string(what) + (p.has_value() ? " " + std::any_cast<std::string>(p) : " none");
  }
};

class ScreenManagerTest : public sim::PhoneTest {
 protected:
  ScreenManagerTest() {
    journal.clear();
    NotedScreen::leavingMs = 0;
    stage().addChild(structure);
    manager().addEventListener(BaseScreenManager::FINISHED_LOAD_SCREEN, [](rt::Event& e) {
      auto* special = e.as<SpecialEvent>();
      // The pointer form of any_cast gives null on a wrong type, so an unexpected parameter shows
      // up as "finished?" instead of throwing.
      journal.push_back(special && std::any_cast<Parameters>(&special->parameter) ? "finished" : "finished?");
    });
  }
  ScreenManager& manager() { return *structure->screenManager; }
  ScreenClass noted = ScreenClass::of<NotedScreen>("NotedScreen", "tests");
  std::shared_ptr<Structure> structure = rt::make<Structure>(720, 1280);
};

TEST_F(ScreenManagerTest, TheFirstChangeLoadsWithinTheCallAndFinishesOnATick) {
  manager().loadScreen(noted);
  // With no earlier screen there is nothing to unload, so both steps run before loadScreen()
  // returns.
  EXPECT_EQ(journal, (std::vector<std::string>{"preload none", "load none"}));
  advance(100);
  EXPECT_EQ(journal, (std::vector<std::string>{"preload none", "load none", "finished", "loaded"}));
  auto* screen = dynamic_cast<GameScreen*>(manager().currentScreen.get());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->avatar().name(), "game_screen-tests::NotedScreen");
  EXPECT_EQ(screen->avatar().parent(), manager().screenContainer.get());
}

TEST_F(ScreenManagerTest, ChangesQueueAndALeavingAnimationHoldsTheNextScreen) {
  NotedScreen::leavingMs = 1000;
  manager().loadScreen(noted, std::string("a"));
  manager().loadScreen(noted, std::string("b"));
  advance(100);
  // The second change started when the first released the queue, before the first's onLoadFinish.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"preload a", "load a", "finished", "preload b", "unload", "loaded"}));
  // The leaving time of 1000 ms began within the first 100, so at 600 the screen is still
  // animating, and at 1200 it is gone.
  advance(500);
  EXPECT_EQ(journal.size(), 6u) << "the leaving screen still animates";
  advance(600);
  std::vector<std::string> tail(journal.begin() + 6, journal.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"destroy", "load b", "finished", "loaded"}));
  // The old screen was destroyed before "load b", so the container holds just the new one.
  EXPECT_EQ(manager().screenContainer->numChildren(), 1);
}

// A screen whose making fails.
class BrokenScreen : public GameScreen {
 public:
  // Throws after the base part is built, so the manager is left without a screen in the middle of
  // a change.
  explicit BrokenScreen(BaseScreenManager& m) : GameScreen(m) { throw std::runtime_error("no art for it"); }
};

TEST_F(ScreenManagerTest, AScreenThatCannotBeMadeIsLoggedAndReleasesTheQueue) {
  manager().loadScreen(noted, std::string("a"));
  advance(100);
  manager().loadScreen(ScreenClass::of<BrokenScreen>("BrokenScreen", "tests"));
  manager().loadScreen(noted, std::string("b"));
  advance(100);
  EXPECT_TRUE(std::any_of(phone.logLines.begin(), phone.logLines.end(), [](const std::string& line) {
    return line.rfind("Error @ load screen: no art for it", 0) == 0;
  }));
  // The queue must move on after the failure; otherwise the change to "b" would wait for good.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "load b"), journal.end());
}

TEST_F(ScreenManagerTest, TheAvatarCannotBeReplaced) {
  auto other = rt::make<CoreClip>();
  CoreClip* before = &manager().avatar();
  manager().setAvatar(*other);
  // Compares addresses, so it shows that the same object is still in place, not merely an equal
  // one.
  EXPECT_EQ(&manager().avatar(), before);
  EXPECT_TRUE(std::any_of(phone.logLines.begin(), phone.logLines.end(), [](const std::string& line) {
    return line.rfind("Cannot change avatar @ ", 0) == 0;
  }));
}

}  // namespace
}  // namespace vesk
