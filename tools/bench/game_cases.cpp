// The game cases of `bench --cases`: what frames of the real game cost at 1080 x 1920. The game plays on
// the simulated phone as the tests play it, by taps and drags on its art, and each frame is timed from
// its tick to its composed pixels. Counters give the median and the worst frame of a run in milliseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "game/code_igniter.hpp"
#include "game/com/screens/anim_engine.hpp"
#include "game/com/screens/catcher/catcher_field.hpp"
#include "game/com/screens/catcher/catcher_game.hpp"
#include "game/com/screens/catcher/catcher_screen.hpp"
#include "game/document_class.hpp"
#include "runtime/renderer.hpp"
#include "runtime/stage.hpp"
#include "support/game_host.hpp"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr double kFrameMs = sim::Driver::frameMs;
constexpr double kTitleWaitMs = 12000;  // the title screen waits for its card before it takes taps
constexpr double kArrivalMs = 9000;     // a screen's cover has opened by then

// The game on a phone of the benchmark's size, with a screen to compose into.
struct GameBench {
  sim::GameHost host{options()};
  rt::BitmapData screen{kWidth, kHeight, false};
  std::vector<double> frames, renders;

  static sim::PlayOptions options() {
    sim::PlayOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.houseAds = false;  // what is measured is the screens, not an interstitial over them
    return o;
  }
  // Runs driver commands, failing the benchmark on the first that fails.
  bool play(benchmark::State& state, const std::vector<std::string>& lines) {
    for (auto& line : lines) {
      auto result = host.driver->run(line);
      if (!result.ok) {
        state.SkipWithError((line + ": " + result.error).c_str());
        return false;
      }
    }
    host.runtime->render(screen, true);
    return true;
  }
  // A drag across at height y: the finger goes down at fromX, moves a frame at a time by `step` towards
  // toX, rests there for holdMs and lets go; then afterMs pass.
  bool drag(benchmark::State& state, int fromX, int toX, int step, int y, int holdMs, int afterMs) {
    auto at = [y](int x) { return std::to_string(x) + "," + std::to_string(y); };
    std::vector<std::string> lines{"press " + at(fromX)};
    for (int x = fromX; x != toX;) {
      x = toX < fromX ? std::max(toX, x - step) : std::min(toX, x + step);
      lines.push_back("move " + at(x));
      lines.push_back("wait " + std::to_string(x == toX ? holdMs : 42));
    }
    lines.push_back("release");
    lines.push_back("wait " + std::to_string(afterMs));
    return play(state, lines);
  }
  // From the title screen to the village, every frame composed as a phone shows it; the worst frame of
  // the way is counted.
  bool toVillage(benchmark::State& state) {
    if (!play(state, {"wait " + std::to_string(kTitleWaitMs), "tap playBtn"})) return false;
    double worst = 0;
    for (double ms = 0; ms < kArrivalMs; ms += kFrameMs) {
      worst = std::max(worst, frame());
    }
    state.counters["arrivalWorstMs"] = worst;
    return true;
  }
  // One frame: the clock moves a frame on, the game ticks, and the frame is composed.
  double frame(const std::function<void()>& input = {}) {
    auto start = std::chrono::steady_clock::now();
    if (input) input();
    host.phone.advance(kFrameMs);
    auto composing = std::chrono::steady_clock::now();
    host.runtime->render(screen);
    auto end = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(end - start).count();
    frames.push_back(ms);
    renders.push_back(std::chrono::duration<double, std::milli>(end - composing).count());
    return ms;
  }
  void report(benchmark::State& state) {
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    std::sort(renders.begin(), renders.end());
    state.counters["medianMs"] = frames[frames.size() / 2];
    state.counters["composingMs"] = renders[renders.size() / 2];  // the median frame's share of drawing
    state.counters["worstMs"] = frames.back();
    auto& stats = host.runtime->renderer().stats();
    state.counters["layered"] = static_cast<double>(stats.layered) / static_cast<double>(stats.frames);
  }
};

// The village's panorama dragged to and fro under the finger, across its whole width. The first sweep
// draws what comes into view for the first time; its worst frame is counted apart.
void villageScrolling(benchmark::State& state) {
  GameBench b;
  constexpr double right = 680, left = 40, y = 700, step = 8;
  if (!b.toVillage(state) || !b.play(state, {"press 680,700"})) return;
  double x = right, direction = -1;
  b.frames.clear();
  b.renders.clear();
  auto drag = [&] {
    x += direction * step;
    if (x < left || x > right) direction = -direction;
    b.host.driver->run("move " + std::to_string(x) + "," + std::to_string(y));
  };
  double firstSweep = 0;
  for (int i = 0; direction < 0; ++i) {
    double ms = b.frame(drag);
    firstSweep = std::max(firstSweep, ms);
  }
  b.frames.clear();
  b.renders.clear();
  for (auto _ : state) state.SetIterationTime(b.frame(drag) / 1000);
  b.report(state);
  state.counters["firstSweepWorstMs"] = firstSweep;
}
// The photo studio: the three fairies bob, one of them turned by a two-finger gesture.
void photoTurnedFairy(benchmark::State& state) {
  GameBench b;
  if (!b.toVillage(state)) return;
  // The photo house lies two drags to the right.
  if (!b.drag(state, 680, 20, 100, 1000, 400, 200) || !b.drag(state, 680, 300, 100, 1000, 400, 200) ||
      !b.play(state, {"tap photoBtn"}))
    return;
  for (double ms = 0; ms < kArrivalMs; ms += kFrameMs) b.frame();
  if (!b.play(state, {"tap tutorialScreen", "wait 1000", "pinch pers2 1 20", "wait 1000"})) return;
  b.frames.clear();
  b.renders.clear();
  for (auto _ : state) state.SetIterationTime(b.frame() / 1000);
  b.report(state);
}

// The title screen at rest: its sun rays turn behind the fairies.
void titleScreen(benchmark::State& state) {
  GameBench b;
  if (!b.play(state, {"wait " + std::to_string(kTitleWaitMs)})) return;
  for (auto _ : state) state.SetIterationTime(b.frame() / 1000);
  b.report(state);
}

// Into the dress-up (or make-up) studio by the village: the panorama dragged to the house, then a tap.
bool toStudio(GameBench& b, benchmark::State& state, const std::string& house) {
  if (!b.toVillage(state)) return false;
  if (house == "dressupBtn" && !b.drag(state, 650, 250, 100, 1000, 300, 200)) return false;
  if (!b.play(state, {"tap " + house})) return false;
  for (double ms = 0; ms < kArrivalMs; ms += kFrameMs) b.frame();
  return true;
}

// Taps one target after another and times the frames of a while after each; the worst frame of all.
void tapsAndWorstFrame(GameBench& b, benchmark::State& state, const std::vector<std::string>& targets,
                       double settleMs) {
  std::size_t next = 0;
  double worst = 0;
  for (auto _ : state) {
    const std::string& target = targets[next++ % targets.size()];
    double longest = b.frame([&] { b.host.driver->run("tap " + target); });
    for (double ms = 0; ms < settleMs; ms += kFrameMs) longest = std::max(longest, b.frame());
    worst = std::max(worst, longest);
    state.SetIterationTime(longest / 1000);
  }
  state.counters["worstMs"] = worst;
}

// The dress-up studio at rest: the doll bobs.
void dressupBobbing(benchmark::State& state) {
  GameBench b;
  if (!toStudio(b, state, "dressupBtn")) return;
  b.frames.clear();
  b.renders.clear();
  for (auto _ : state) state.SetIterationTime(b.frame() / 1000);
  b.report(state);
}

// Opening the categories of the dress-up bar one after another: the longest frame of each opening.
void dressupOpeningCategories(benchmark::State& state) {
  GameBench b;
  if (!toStudio(b, state, "dressupBtn")) return;
  tapsAndWorstFrame(
      b, state,
      {"dressupButtons/top", "dressupButtons/bottom", "dressupButtons/overtop", "dressupButtons/shoes",
       "dressupButtons/bracelet", "dressupButtons/dress", "dressupButtons/tattoo"},
      1500);
}

// Choosing the free dresses one after another: the longest frame of each choice.
void dressupChoosingItems(benchmark::State& state) {
  GameBench b;
  if (!toStudio(b, state, "dressupBtn") || !b.play(state, {"tap dressupButtons/dress", "wait 1500"})) return;
  tapsAndWorstFrame(b, state, {"mySlider/dress4", "mySlider/dress2", "mySlider/dress5", "mySlider/dress3"},
                    1000);
}

// The make-up studio zooming in to the lips and out to the hair, frame by frame.
void makeupZoom(benchmark::State& state) {
  GameBench b;
  if (!toStudio(b, state, "makeupBtn")) return;
  if (!b.drag(state, 600, 200, 100, 1218, 42, 1500)) return;  // the bar, to bring the lips in
  b.frames.clear();
  b.renders.clear();
  const std::string targets[] = {"makeupButtons/lips", "makeupButtons/hair"};
  int next = 0, frames = 0;
  for (auto _ : state) {
    if (frames++ % 36 == 0) {
      state.SetIterationTime(b.frame([&] { b.host.driver->run("tap " + targets[next++ % 2]); }) / 1000);
    } else {
      state.SetIterationTime(b.frame() / 1000);
    }
  }
  b.report(state);
}

// The spa's face under a cream of 200 dots and more: the cream is carried round and round over the
// face, laying a dot now and then, while the frames are timed.
void spaCreamDots(benchmark::State& state) {
  GameBench b;
  constexpr int wantedDots = 200;
  constexpr double cx = 360, cy = 640, radius = 90, stepRadians = 0.21;
  if (!b.toVillage(state) || !b.play(state, {"tap spaBtn"})) return;
  for (double ms = 0; ms < kArrivalMs; ms += kFrameMs) b.frame();
  if (!b.play(state, {"press grup1/curatareBtn", "move 250,1100", "wait 42", "move 250,950", "wait 42"}))
    return;
  auto* spa = dynamic_cast<brisella::animEngine*>(b.host.driver->finder().find("spaScreen"));
  if (!spa) return state.SkipWithError("the spa is not up");
  double angle = 0;
  auto round = [&] {
    angle += stepRadians;
    b.host.driver->run("move " + std::to_string(cx + radius * std::cos(angle)) + "," +
                       std::to_string(cy + radius * std::sin(angle)));
  };
  // The same tool carried to and fro along x alone lays no dot: the cost of the drag itself, for
  // comparison.
  constexpr int bareFrames = 120;
  for (int i = 0; i < bareFrames; ++i) {
    b.frame([&] {
      angle += stepRadians;
      b.host.driver->run("move " + std::to_string(cx + radius * std::cos(angle)) + "," + std::to_string(cy));
    });
  }
  std::sort(b.frames.begin(), b.frames.end());
  double bare = b.frames[b.frames.size() / 2];
  // Laying the first 200 dots takes twenty seconds of play; only the last of it is composed.
  while (spa->dotCount() < wantedDots - 10) {
    round();
    b.host.phone.advance(kFrameMs);
  }
  while (spa->dotCount() < wantedDots) b.frame(round);
  b.frames.clear();
  b.renders.clear();
  std::vector<double> areas;
  for (auto _ : state) {
    state.SetIterationTime(b.frame(round) / 1000);
    auto a = b.host.runtime->renderer().stats().lastArea;
    areas.push_back(a.width * a.height);
  }
  b.report(state);
  std::sort(areas.begin(), areas.end());
  state.counters["areaPx"] = areas[areas.size() / 2];
  state.counters["dots"] = spa->dotCount();
  state.counters["bareDragMs"] = bare;
}

// The catcher game's field crowded with creatures from both sides, some walking, some flying off in
// puffs of stars, while the girl swings by the arrow keys. Her hearts are kept up so the stage goes on.
void catcherCrowdedField(benchmark::State& state) {
  constexpr int perSide = 10;
  constexpr double spacing = 45;
  GameBench b;
  if (!b.play(state, {"wait " + std::to_string(kTitleWaitMs)})) return;
  brisella::DocumentClass* document = nullptr;
  for (const auto& child : b.host.runtime->stage().children())
    if (auto* found = dynamic_cast<brisella::DocumentClass*>(child.get())) document = found;
  if (!document) return state.SkipWithError("no main clip");
  // The game lays its root on the stage: not while the stage's children are walked.
  document->myCodeIgniter->destroyIntro();
  document->myCodeIgniter->addCatcherGame();
  for (double ms = 0; ms < kArrivalMs; ms += kFrameMs) b.frame();
  if (!b.play(state, {"tap opening/btn_play", "wait 100", "tap ready_loading/btn_play", "wait 100"})) return;
  auto* holder = brisella::catcherGame::myGameScreen->child<rt::Clip>("thegame");
  auto* found = holder ? holder->child<brisella::gameplay_1576>("field") : nullptr;
  if (!found) return state.SkipWithError("no catcher field");
  // Held for the run: the field must outlive a clear, whatever its panels then do.
  auto field = found->selfAs<brisella::gameplay_1576>();
  for (int i = 0; i < perSide; ++i) {
    i % 3 == 0 ? field->setEnemy2("left") : field->setEnemy("left");
    field->enemyLeftArr.back().clip->setX(20 + i * spacing);
    i % 3 == 1 ? field->setEnemy2("right") : field->setEnemy("right");
    field->enemyRightArr.back().clip->setX(700 - i * spacing);
  }
  int tick = 0;
  auto swing = [&] {
    field->hp = brisella::gameplay_1576::maxhp;
    if (++tick % 12 == 0) b.host.driver->run(tick % 24 == 0 ? "key left" : "key right");
  };
  for (int i = 0; i < 48; ++i) b.frame(swing);
  b.frames.clear();
  b.renders.clear();
  for (auto _ : state) state.SetIterationTime(b.frame(swing) / 1000);
  b.report(state);
  state.counters["creatures"] = static_cast<double>(field->enemyLeftArr.size() + field->enemyRightArr.size());
}

}  // namespace

BENCHMARK(spaCreamDots)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(240);
BENCHMARK(catcherCrowdedField)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(240);
BENCHMARK(photoTurnedFairy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(240);
BENCHMARK(titleScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(120);
BENCHMARK(dressupBobbing)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(240);
BENCHMARK(dressupOpeningCategories)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(14);
BENCHMARK(dressupChoosingItems)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);
BENCHMARK(makeupZoom)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(288);
BENCHMARK(villageScrolling)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(240);
