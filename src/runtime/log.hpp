#pragma once
// Developer trace lines, sent to the device's log.

#include <string_view>

#include <fmt/format.h>

namespace rt {

void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
  logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace rt
