// Round trips from the village to every screen and back, played a hundred times over: whatever a
// screen makes must go with it, so the live display objects and the heap stay where they were once the
// first rounds have filled what is kept on purpose (the parsed art, the saved outfits).

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps its own heap, which the C library's figures do not see.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/com/data/repository.hpp"
#include "game/com/screens/village_screen.hpp"
#include "runtime/library.hpp"
#include "runtime/svg.hpp"
#include "shell_test.hpp"

namespace brisella {
namespace {

constexpr double frameMs = sim::Driver::frameMs;
constexpr double walkMs = villageScreen::walkSeconds * 1000;
// From the tap on a house until the screen has come and its curtain opened: the longest walk, the leave
// and the cover.
constexpr double arrivalMs = walkMs + villageScreen::leaveAfterArrivalMs + codeIgniter::leaveMs + 2500;
#if defined(__SANITIZE_ADDRESS__)
constexpr int rounds = 12;  // each round is many times slower there, and the leak checker sees the rest
#else
constexpr int rounds = 100;
#endif
constexpr int warmRounds = 3;  // after these, everything that is kept on purpose has been made
// The heap may move a little with what the player did last (a picture in a slot, a longer record).
constexpr std::int64_t heapSlackBytes = 1 << 20;

std::int64_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  struct mallinfo2 info = mallinfo2();
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
}

// The dress-up studio reads its items' drawings ahead on a worker thread, and how far it gets in a visit
// depends on the machine; read here, every drawing is parsed before the first measure, whatever the
// machine, and the heap that follows is the same from run to run.
void readDrawings(const rt::SymbolDef& symbol) {
  for (const rt::ChildDef& child : symbol.children) {
    if (child.piece) child.piece->bounds();
    if (child.inner) readDrawings(*child.inner);
  }
}

void readEveryDrawing(const rt::Library& art) {
  for (const std::string& name : art.symbolNames()) readDrawings(*art.find(name));
}

// One trip: the house tapped (or the screen opened, for the two that no house leads to), the button of
// the mini-game chooser where there is one, and the state the screen sets.
struct Trip {
  std::string house;
  std::string chooser;
  std::string state;
};

const std::vector<Trip>& trips() {
  static const std::vector<Trip> all = {
      {"spaBtn", "", "spaScreen"},
      {"jacuzziBtn", "", "jacuzziScreen"},
      {"cleanupBtn", "", "cleanupScreen"},
      {"manicureBtn", "", "manicureAnimScreen"},
      {"decorationBtn", "", "decorationGame"},
      {"dressupBtn", "", "dressupScreen"},
      {"makeupBtn", "", "dressupScreen"},
      {"photoBtn", "", "photoScreen"},
      {"playerSelectBtn", "", "playerSelectScreen"},
      {"miniGameBtn", "memoryGameBtn", "memoryGame"},
      {"miniGameBtn", "zumboGameBtn", "catcherGame"},
      {"hair", "", "hairScreen"},
      {"quiz", "", "miniGame"},
  };
  return all;
}

class ScreenVisitsTest : public ShellTest {
 protected:
  ScreenVisitsTest() : ShellTest(withoutHouseAds()) {
    wait(introScreen::loaderMs + 100);
    EXPECT_TRUE(driver().tap("playBtn").ok);
    wait(introScreen::leaveMs + frameMs);
    waitForVillageInput();
    wait(villageScreen::tutorialSeconds * 1000);  // the first visit's sweep
    readEveryDrawing(host.runtime->library());
  }

  villageScreen* village() { return villageUp(); }
  void waitForVillageInput() {
    ASSERT_NE(village(), nullptr);
    auto& cover = village()->require<rt::Clip>("transitionAnim");
    wait(cover.totalFrames() * villageScreen::msPerCoverFrame + 100);
  }
  // Scrolls the panorama so that the house stands in the middle of the stage.
  void lookAt(const std::string& house) {
    auto& panorama = village()->require<rt::Clip>("container");
    double middle = host.runtime->stage().stageWidth() / 2;
    panorama.setX(std::clamp(middle - panorama.require<rt::Clip>(house).x(), villageScreen::panoramaLeftmost,
                             villageScreen::panoramaRightmost));
  }

  // Goes from the village to the screen and back home by the back key.
  void travel(const Trip& trip) {
    SCOPED_TRACE(trip.state);
    if (trip.house == "hair" || trip.house == "quiz") {
      ASSERT_TRUE(driver().open(trip.house).ok);
    } else {
      lookAt(trip.house);
      auto tapped = driver().tap(trip.house);
      ASSERT_TRUE(tapped.ok) << tapped.error;
    }
    if (!trip.chooser.empty()) {
      wait(walkMs + 500);
      auto chosen = driver().tap(trip.chooser);
      ASSERT_TRUE(chosen.ok) << chosen.error;
    }
    wait(arrivalMs);
    EXPECT_EQ(Repository::GAME_STATE, trip.state);
    std::optional<std::string> stuck = driver().wayHome();
    ASSERT_FALSE(stuck) << "stuck on " << *stuck;
    ASSERT_EQ(Repository::GAME_STATE, "villageScreen");
    waitForVillageInput();
  }

  // The simulated phone notes everything the game sends (sounds, requests, analytics, log lines); those
  // notes grow with play by design, so they are dropped before each measure to leave the game's own.
  void forgetWhatThePhoneNoted() {
    sim::SimPhone& phone = host.phone;
    phone.audio.played.clear();
    phone.audio.forgetEnded();
    phone.web.requests.clear();
    phone.web.cancelled.clear();
    phone.tracker.entries.clear();
    phone.logLines.clear();
    phone.opened.clear();
  }

  struct Measure {
    std::int64_t objects = 0;
    std::int64_t heap = 0;
    std::size_t sounds = 0;  // playing now, back in the village
  };
  Measure measure() {
    return {rt::DisplayObject::liveCount(), heapInUse(), host.phone.audio.playingNow().size()};
  }
};

TEST_F(ScreenVisitsTest, AHundredRoundsOfEveryScreenLeaveObjectsAndMemoryFlat) {
  std::vector<Measure> after;
  for (int round = 0; round < rounds; ++round) {
    for (const Trip& trip : trips()) {
      travel(trip);
      if (HasFatalFailure()) return;
    }
    forgetWhatThePhoneNoted();
    after.push_back(measure());
  }
  const Measure& warm = after[warmRounds - 1];
  std::int64_t mostObjects = 0, mostHeap = 0;
  std::size_t mostSounds = 0;
  for (std::size_t round = warmRounds; round < after.size(); ++round) {
    mostObjects = std::max(mostObjects, after[round].objects);
    mostHeap = std::max(mostHeap, after[round].heap);
    mostSounds = std::max(mostSounds, after[round].sounds);
  }
  EXPECT_LE(mostObjects, warm.objects) << "display objects left behind by the screens";
  EXPECT_LE(mostHeap, warm.heap + heapSlackBytes) << "the heap grows from round to round";
  EXPECT_LE(mostSounds, warm.sounds) << "sounds left playing by the screens";
}

}  // namespace
}  // namespace brisella
