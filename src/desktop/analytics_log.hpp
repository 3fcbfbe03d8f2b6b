#pragma once
// Analytics on a desktop: one line per screen view or event, appended to a local log that never grows
// past its limit (when full it becomes the one older log and a new one starts). Owned by the device.

#include <cstddef>
#include <filesystem>
#include <string>

#include "runtime/device.hpp"

namespace desktop {

class AnalyticsLog : public rt::Analytics {
 public:
  static constexpr std::size_t defaultLimit = 1 << 20;

  explicit AnalyticsLog(std::filesystem::path file, std::size_t limitBytes = defaultLimit)
      : file_(std::move(file)), limit_(limitBytes) {}

  void screenView(std::string_view property, std::string_view screen) override;
  void event(std::string_view property, std::string_view category, std::string_view action,
             std::string_view label) override;

  std::filesystem::path olderFile() const { return file_.string() + ".1"; }

 private:
  void append(const std::string& line);
  std::filesystem::path file_;
  std::size_t limit_;
};

}  // namespace desktop
