// What frames of the real game cost at 1080 x 1920: the game plays on the simulated phone as the tests
// play it, by taps and drags on its art, and each frame is timed from its tick to its composed pixels.
// Counters give the median and the worst frame of a run in milliseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "runtime/renderer.hpp"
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
    return o;
  }
  // Runs driver commands, failing the benchmark on the first that fails.
  bool play(benchmark::State& state, std::initializer_list<std::string> lines) {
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
}  // namespace

BENCHMARK(villageScrolling)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(240);
