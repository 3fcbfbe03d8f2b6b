/*
 * Turns a tour's timed frames into figures per screen and for the whole tour, measures a plain
 * frame copy and the process's peak memory beside them, and writes it all out as text or JSON.
 * summarise fills only what the frames can tell; the caller adds the copy time, the memory figures
 * and the reason for an early stop before asking for a report. Both toJson and toTable hold the
 * figures against the goals through misses, so their verdicts agree.
 */
#include "tour_report.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "runtime/bitmap.hpp"

namespace bench {
namespace {

// The goals, in milliseconds and MiB.
constexpr double tourMedianGoal = 2, screenMedianGoal = 4, uncoveredFrameGoal = 41, peakMemoryGoal = 200;
// An odd count, so the median is one real copy's time: the 16th of the 31 once sorted.
constexpr int copies = 31;

// Nearest rank, with no interpolation: of 150 sorted times the share 0.99 gives ceil(148.5) = 149,
// so index 148 is returned. The input must be sorted ascending and must not be empty, since the
// clamp needs at least one element.
double percentile(const std::vector<double>& sorted, double share) {
  auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Covered frames count towards the median, the 99th percentile and the worst, but not towards the
// uncovered figures, which stay 0 when every frame was covered.
FrameSummary summary(const std::vector<const FrameTime*>& frames) {
  FrameSummary s;
  std::vector<double> ms;
  for (const FrameTime* f : frames) {
    ms.push_back(f->ms);
    s.covered += f->covered;
    s.composed += f->composed;
    if (!f->covered && f->ms > uncoveredFrameGoal) ++s.slowUncovered;
    // Strictly greater, so of equally slow frames the earliest keeps its place on the clock.
    if (!f->covered && f->ms > s.worstUncoveredMs) {
      s.worstUncoveredMs = f->ms;
      s.worstUncoveredAtS = f->atMs / 1000;
    }
  }
  s.frames = static_cast<int>(ms.size());
  // Percentile cannot take an empty list; without frames all figures stay 0.
  if (ms.empty()) return s;
  std::sort(ms.begin(), ms.end());
  s.medianMs = percentile(ms, 0.5);
  s.p99Ms = percentile(ms, 0.99);
  s.worstMs = ms.back();
  return s;
}

// One line for each goal not met, empty when all are. The medians and the memory must stay under
// their goals, so reaching one is already a miss, while an uncovered frame of exactly 41 ms still
// passes.
std::vector<std::string> misses(const TourFigures& f) {
  std::vector<std::string> out;
  if (!f.stopped.empty()) out.push_back("the tour stopped: " + f.stopped);
  if (f.tour.medianMs >= tourMedianGoal) out.push_back(fmt::format("tour median {:.2f} ms", f.tour.medianMs));
  // Each name in the order must have its entry in the screens, or at() throws.
  for (const auto& name : f.order) {
    const FrameSummary& s = f.screens.at(name);
    if (s.medianMs >= screenMedianGoal) out.push_back(fmt::format("{} median {:.2f} ms", name, s.medianMs));
    if (s.worstUncoveredMs > uncoveredFrameGoal)
      out.push_back(fmt::format("{}: {} uncovered frames over {} ms, the worst {:.1f} ms", name,
                                s.slowUncovered, uncoveredFrameGoal, s.worstUncoveredMs));
  }
  if (f.peakRssMib >= peakMemoryGoal) out.push_back(fmt::format("peak memory {:.0f} MiB", f.peakRssMib));
  return out;
}

nlohmann::ordered_json figures(const FrameSummary& s) {
  return {{"median_ms", s.medianMs},
          {"p99_ms", s.p99Ms},
          {"worst_ms", s.worstMs},
          {"worst_uncovered_ms", s.worstUncoveredMs},
          {"worst_uncovered_at_s", s.worstUncoveredAtS},
          {"uncovered_over_goal", s.slowUncovered},
          {"frames", s.frames},
          {"covered_frames", s.covered},
          {"composed_frames", s.composed}};
}

std::string row(const std::string& name, const FrameSummary& s) {
  return fmt::format("{:<20} {:>6} {:>7} {:>8.2f} {:>8.2f} {:>8.1f} {:>10.1f} {:>6.1f}\n", name, s.frames,
                     s.covered, s.medianMs, s.p99Ms, s.worstMs, s.worstUncoveredMs, s.worstUncoveredAtS);
}

}  // namespace

// Frames are grouped by screen name, so several visits to one screen share a single summary. The
// groups hold pointers into the caller's vector, which live no longer than this call.
TourFigures summarise(const std::vector<FrameTime>& frames) {
  TourFigures out;
  std::map<std::string, std::vector<const FrameTime*>> byScreen;
  std::vector<const FrameTime*> all;
  for (const FrameTime& f : frames) {
    // Has to come before the next line, whose lookup creates the entry.
    if (!byScreen.count(f.screen)) out.order.push_back(f.screen);
    byScreen[f.screen].push_back(&f);
    all.push_back(&f);
  }
  for (const auto& [name, list] : byScreen) out.screens[name] = summary(list);
  out.tour = summary(all);
  return out;
}

double frameCopyMs() {
  rt::BitmapData from(Tour::width, Tour::height), to(Tour::width, Tour::height);
  // The stride rather than the width, so any padding at the end of the rows is copied too.
  std::size_t bytes = static_cast<std::size_t>(from.stride()) * Tour::height;
  std::vector<double> ms;
  for (int i = 0; i < copies; ++i) {
    auto start = std::chrono::steady_clock::now();
    std::memcpy(to.data(), from.data(), bytes);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    from.data()[i] = to.data()[bytes - 1 - i];  // each copy is of other bytes, so none is left out
  }
  std::sort(ms.begin(), ms.end());
  return percentile(ms, 0.5);
}

// A high-water mark that never falls, so it covers only what ran before the call, including any
// buffers already freed.
double peakRssMib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // kibibytes on Linux
}

nlohmann::ordered_json toJson(const TourFigures& f) {
  // Made an object explicitly, so a tour without frames gives {} here and not null.
  nlohmann::ordered_json screens = nlohmann::ordered_json::object();
  for (const auto& name : f.order) screens[name] = figures(f.screens.at(name));
  return {{"frame_copy_ms", f.frameCopyMs},
          {"peak_rss_mib", f.peakRssMib},
          {"peak_cache_mib", f.peakCacheMib},
          {"screens", screens},
          {"tour", figures(f.tour)},
          {"size", {Tour::width, Tour::height}},
          {"house_ads", false},
          {"complete", f.stopped.empty()},
          {"misses", misses(f)}};
}

std::string toTable(const TourFigures& f) {
  std::string out = fmt::format(
      "A tour of every screen at {}x{}, house ads off, every frame composed; times in ms, a frame from its "
      "input and tick to its pixels. \"covered\": frames under the cover of a screen change; \"uncovered\": "
      "the worst frame of the others, and when it showed on the game's clock.\n\n",
      Tour::width, Tour::height);
  // These column widths must match those in row, or the headings drift from their figures.
  out += fmt::format("{:<20} {:>6} {:>7} {:>8} {:>8} {:>8} {:>10} {:>6}\n", "screen", "frames", "covered",
                     "median", "p99", "worst", "uncovered", "at s");
  for (const auto& name : f.order) out += row(name, f.screens.at(name));
  out += row("whole tour", f.tour);
  out += fmt::format(
      "\none plain frame copy: {:.3f} ms   peak memory: {:.0f} MiB, of which rasters in the cache {:.0f} MiB "
      "at most\n",
      f.frameCopyMs, f.peakRssMib, f.peakCacheMib);
  auto missed = misses(f);
  out += fmt::format(
      "goals: median under {} ms over the tour and under {} ms on every screen, no uncovered frame "
      "over {} ms, peak memory under {} MiB: {}\n",
      tourMedianGoal, screenMedianGoal, uncoveredFrameGoal, peakMemoryGoal,
      missed.empty() ? "all met" : "missed");
  for (const auto& m : missed) out += "  missed: " + m + "\n";
  return out;
}

// The flags are written as 0 or 1, because {:d} formats a bool as a number.
std::string frameLines(const std::vector<FrameTime>& frames) {
  std::string out = "screen\tat_ms\tms\tcovered\tcomposed\n";
  for (const FrameTime& f : frames)
    out += fmt::format("{}\t{:.1f}\t{:.3f}\t{:d}\t{:d}\n", f.screen, f.atMs, f.ms, f.covered, f.composed);
  return out;
}

}  // namespace bench
