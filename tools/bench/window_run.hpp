#pragma once
// The program in a real window: build/brisella started under an X server of its own, timed from launch
// to the first picture on the screen, its memory read while the title screen shows, and the processor
// time it takes while shown and while minimised. The bench's main runs it for `--window`.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace bench {

struct WindowFigures {
  double firstPictureS = 0;
  double gamePictureS = 0;   // the first that differs much from the first: the game's own
  double titleRssMib = 0;    // the most the program held over the title's first seconds
  double shownCpuS = 0;      // processor time over `cpuWindowS` at the title
  double minimisedCpuS = 0;  // and over as long again while minimised
  double cpuWindowS = 0;
  std::string screen;       // the X server's screen
  std::string minimisedBy;  // how the window was minimised
  std::string failure;      // what kept a figure from being taken; empty when all were
};

WindowFigures measureWindow(const std::filesystem::path& program, const std::string& screen);

nlohmann::json toJson(const WindowFigures& figures);
std::string toTable(const WindowFigures& figures);

}  // namespace bench
