// build/bench: how fast the game is. With no arguments it plays the tour of every screen and prints the
// frame times of each; `--json` prints the same as JSON, `--frames` every frame of it. `--window` measures
// the program itself in a real window instead. `--cases` runs the focused drawing and game cases, passing the
// arguments after it to Google Benchmark (`--cases --benchmark_filter=makeupZoom`).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tour.hpp"
#include "tour_report.hpp"
#include "window_run.hpp"

namespace {

constexpr const char* usage =
    "usage: bench [--json | --frames]                the tour of every screen (or each of its frames)\n"
    "       bench --window [--json] [--screen WxH]   the program in a real window\n"
    "       bench --cases [Google Benchmark flags]   the focused drawing and game cases\n";
constexpr const char* defaultScreen = "1920x1080";  // a desktop display, on which the window stands portrait
constexpr int failed = 1, misused = 2;

int cases(int argc, char** argv) {
  // Google Benchmark sees the program's name and what follows --cases.
  std::vector<char*> args{argv[0]};
  for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return misused;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

enum class Output { table, json, frames };

int tour(Output output) {
  std::string stopped;
  std::vector<bench::FrameTime> frames;
  double cacheMib = 0;
  {
    bench::Tour tour;
    stopped = tour.play();
    frames = tour.frames();
    cacheMib = tour.peakCacheMib();
  }
  bench::TourFigures figures = bench::summarise(frames);
  figures.stopped = stopped;
  figures.peakCacheMib = cacheMib;
  figures.frameCopyMs = bench::frameCopyMs();
  figures.peakRssMib = bench::peakRssMib();
  std::string out = output == Output::json     ? bench::toJson(figures).dump(2) + "\n"
                    : output == Output::frames ? bench::frameLines(frames)
                                               : bench::toTable(figures);
  std::fputs(out.c_str(), stdout);
  return figures.stopped.empty() ? 0 : failed;
}

int window(bool json, const std::string& screen) {
  auto figures = bench::measureWindow(BENCH_GAME_PROGRAM, screen + "x24");
  std::string out = json ? bench::toJson(figures).dump(2) + "\n" : bench::toTable(figures);
  std::fputs(out.c_str(), stdout);
  return figures.failure.empty() ? 0 : failed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--cases") return cases(argc, argv);
  bool json = false, frames = false, inWindow = false;
  std::string screen = defaultScreen;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--json") {
      json = true;
    } else if (arg == "--frames") {
      frames = true;
    } else if (arg == "--window") {
      inWindow = true;
    } else if (arg == "--screen" && i + 1 < argc) {
      screen = argv[++i];
    } else {
      std::fputs(usage, stderr);
      return misused;
    }
  }
  if (inWindow) return window(json, screen);
  return tour(frames ? Output::frames : json ? Output::json : Output::table);
}
