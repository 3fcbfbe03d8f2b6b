#pragma once
// The desktop's own trace lines (and the game's, through the device): one line each on stderr, with the
// program's name in front so they stand out among the system's messages.

#include <string_view>

#include <fmt/format.h>

namespace desktop {

void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
  logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace desktop
