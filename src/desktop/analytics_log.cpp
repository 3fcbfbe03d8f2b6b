/*
 * Turns a screen view or event into one tab-separated line, with its time and cleaned fields, for
 * append to put on disk. The log is opened anew for each line.
 */
#include "desktop/analytics_log.hpp"

#include <fstream>

#include <fmt/format.h>

#include "desktop/folders.hpp"

namespace desktop {
namespace {

// Fields are tab-separated, one record a line, so tabs and line breaks in a field become spaces.
std::string field(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return out;
}

}  // namespace

void AnalyticsLog::screenView(std::string_view property, std::string_view screen) {
  append(fmt::format("{}\tscreen\t{}\t{}\n", localStamp(), field(property), field(screen)));
}

void AnalyticsLog::event(std::string_view property, std::string_view category, std::string_view action,
                         std::string_view label) {
  append(fmt::format("{}\tevent\t{}\t{}\t{}\t{}\n", localStamp(), field(property), field(category),
                     field(action), field(label)));
}

void AnalyticsLog::append(const std::string& line) {
  // A line longer than the limit would not fit even in an empty log, so it is dropped.
  if (line.size() > limit_) return;
  std::error_code error;
  auto size = std::filesystem::file_size(file_, error);
  // With a limit of 100, a 90-byte log and a 20-byte line make 110, so the log is renamed first. A
  // log that does not exist yet gives an error here and skips this.
  if (!error && size + line.size() > limit_) std::filesystem::rename(file_, olderFile(), error);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line;
}

}  // namespace desktop
