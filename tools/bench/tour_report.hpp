#pragma once
// What the bench prints of a tour: for each screen and for the whole tour the median, the 99th
// percentile and the worst frame, the worst of the frames the cover did not hide, beside the cost of one
// plain frame copy and the process's peak memory, as a table or as JSON. Also the goals they are held to.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tour.hpp"

namespace bench {

struct FrameSummary {
  double medianMs = 0, p99Ms = 0, worstMs = 0;
  double worstUncoveredMs = 0;
  double worstUncoveredAtS = 0;  // when it showed, on the game's clock
  int frames = 0, covered = 0, composed = 0;
  int slowUncovered = 0;  // uncovered frames over the goal
};

struct TourFigures {
  std::map<std::string, FrameSummary> screens;
  FrameSummary tour;
  std::vector<std::string> order;  // screens in the order they first showed
  double frameCopyMs = 0;
  double peakRssMib = 0;
  double peakCacheMib = 0;  // of that, the most the raster cache held
  std::string stopped;      // what ended the tour early; empty when it went all the way
};

TourFigures summarise(const std::vector<FrameTime>& frames);
// The median time of one plain copy of a frame of the tour's size.
double frameCopyMs();
// The process's peak resident memory so far.
double peakRssMib();

nlohmann::ordered_json toJson(const TourFigures& figures);
std::string toTable(const TourFigures& figures);
// Every frame on a line of its own, tab-separated under a heading: its screen, the game's clock, its
// time, and whether it was covered and composed.
std::string frameLines(const std::vector<FrameTime>& frames);

}  // namespace bench
