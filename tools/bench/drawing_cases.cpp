// The drawing cases of `bench --cases`: what a frame costs at 1080 x 1920: copying one, an unchanged one
// (nothing composed), the doll moving over the room from the cache (on whole pixels and between them,
// and with every pixel composed again), turned, growing, coming to rest after a zoom, painted into, a
// large picture scaled, and everything rasterised from SVG.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

#include "runtime/renderer.hpp"
#include "runtime/runtime.hpp"
#include "scene.hpp"
#include "support/sim_phone.hpp"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr double kFrameMs = 1000.0 / 24;
constexpr int kWarmFrames = 3;

// A phone with the runtime, the scene on its stage and a screen-sized target, warmed up once.
struct Bench {
  sim::SimPhone phone{options()};
  rt::Runtime runtime{phone};
  bench::Scene scene = bench::buildScene(runtime.stage());
  rt::BitmapData screen{kWidth, kHeight, false};

  // Shows the scene for a while first, as a screen is shown before anything moves on it.
  Bench() {
    for (int i = 0; i < kWarmFrames; ++i) {
      runtime.render(screen, true);
      phone.clock.nowMs += kFrameMs * 4;
    }
  }
  static sim::SimOptions options() {
    sim::SimOptions o;
    o.width = kWidth;
    o.height = kHeight;
    return o;
  }
  // Composes a frame a frame's time later, failing the benchmark when nothing was composed.
  void frame(benchmark::State& state) {
    phone.clock.nowMs += kFrameMs;
    if (!runtime.render(screen)) state.SkipWithError("the frame was not composed");
  }
  void report(benchmark::State& state) {
    state.counters["layered"] = static_cast<double>(runtime.renderer().stats().layered) /
                                static_cast<double>(runtime.renderer().stats().frames);
    state.counters["rasterised"] = static_cast<double>(runtime.renderer().stats().rasterised);
    state.counters["cacheMiB"] = static_cast<double>(runtime.renderer().stats().cacheBytes) / (1 << 20);
  }
};

void copyFrame(benchmark::State& state) {
  rt::BitmapData from(kWidth, kHeight), to(kWidth, kHeight);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), static_cast<std::size_t>(from.stride()) * kHeight);
    benchmark::ClobberMemory();
  }
}

void unchangedFrame(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    if (b.runtime.render(b.screen)) state.SkipWithError("an unchanged frame was composed");
  }
}

// The doll moves every frame by `step` stage units (1 unit is 1.5 pixels here).
void movingDoll(benchmark::State& state, double step) {
  Bench b;
  std::uint64_t rasterised = b.runtime.renderer().stats().rasterised;
  double x = b.scene.doll->x();
  for (auto _ : state) {
    x += step;
    if (x > 200) x -= 300;
    b.scene.doll->setX(x);
    b.frame(state);
  }
  if (b.runtime.renderer().stats().rasterised != rasterised) state.SkipWithError("moving rasterised again");
  b.report(state);
}

void dollOnWholePixels(benchmark::State& state) {
  movingDoll(state, 2.0 / 1.5);
}

// Every pixel composed again each frame (as when the whole screen changes), the doll moving.
void wholeFrameFromCache(benchmark::State& state) {
  Bench b;
  double x = b.scene.doll->x();
  for (auto _ : state) {
    b.runtime.bandColor ^= 1;  // another colour beside the stage: nothing of the last frame is kept
    x = x > 200 ? x - 300 : x + 1;
    b.scene.doll->setX(x);
    b.frame(state);
  }
  b.report(state);
}
void dollBetweenPixels(benchmark::State& state) {
  movingDoll(state, 0.37);
}

void dollTurning(benchmark::State& state) {
  Bench b;
  double angle = 0;
  for (auto _ : state) {
    angle = angle > 10 ? -10 : angle + 0.5;
    b.scene.doll->setRotation(angle);
    b.frame(state);
  }
  b.report(state);
}

// The doll grows frame by frame, as in a zoom: cached rasters are scaled meanwhile.
void dollGrowing(benchmark::State& state) {
  Bench b;
  double scale = b.scene.doll->scaleX(), base = scale;
  for (auto _ : state) {
    scale = scale > base * 1.3 ? base : scale * 1.01;
    b.scene.doll->setScale(scale);
    b.frame(state);
  }
  b.report(state);
}

// The doll is zoomed to a new size and left there: the longest frame until it is drawn sharp again, as
// the drawings are rasterised afresh over a few frames.
void dollZoomComingToRest(benchmark::State& state) {
  Bench b;
  double base = b.scene.doll->scaleX();
  int step = 0, frames = 0;
  for (auto _ : state) {
    b.scene.doll->setScale(base * (1.1 + 0.001 * (++step % 300)));  // a size not cached yet
    b.frame(state);
    b.phone.clock.nowMs += 1000;
    double longest = 0;
    for (bool composed = true; composed;) {
      b.phone.clock.nowMs += kFrameMs;
      auto start = std::chrono::steady_clock::now();
      composed = b.runtime.render(b.screen);
      longest =
          std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      frames += composed;
    }
    state.SetIterationTime(longest);
  }
  state.counters["framesToRest"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  b.report(state);
}

// A brush stroke grows by one short line a frame, as a painting program draws.
void painting(benchmark::State& state) {
  Bench b;
  rt::Graphics& g = b.scene.paintHolder->graphics();
  int i = 0;
  for (auto _ : state) {
    ++i;
    g.lineTo(10 + (i * 7) % 120, 15 + (i * 13) % 40);
    b.frame(state);
  }
  b.report(state);
}

void largePictureScaled(benchmark::State& state) {
  Bench b;
  b.runtime.stage().removeChildren();
  auto picture = std::make_shared<rt::BitmapData>(kWidth, kHeight, false, 0xff336699);
  auto shown = rt::make<rt::Bitmap>(picture, true);
  b.runtime.stage().addChild(shown);
  double s = 0.7;
  for (auto _ : state) {
    s = s > 0.8 ? 0.7 : s + 0.001;
    shown->setScale(s);
    b.frame(state);
  }
}

void everythingFromSvg(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.runtime.renderer().trim(true);
    b.runtime.render(b.screen, true);
  }
  b.report(state);
}

}  // namespace

BENCHMARK(copyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(unchangedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(dollOnWholePixels)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeFrameFromCache)->Unit(benchmark::kMillisecond);
BENCHMARK(dollBetweenPixels)->Unit(benchmark::kMillisecond);
BENCHMARK(dollTurning)->Unit(benchmark::kMillisecond);
BENCHMARK(dollGrowing)->Unit(benchmark::kMillisecond);
BENCHMARK(dollZoomComingToRest)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(painting)->Unit(benchmark::kMillisecond);
BENCHMARK(largePictureScaled)->Unit(benchmark::kMillisecond);
BENCHMARK(everythingFromSvg)->Unit(benchmark::kMillisecond);
