#pragma once
// The maker's outside services as the game ships them: every address under the reserved site base is
// answered from a folder of files, and the date service from a clock. The desktop's Http asks it before
// the network, and the simulated phone of the tests asks it in place of one, so a fresh checkout plays
// whole without sending anything anywhere. Only files inside the folder are ever served.

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/device.hpp"

namespace desktop {

class BundledSite {
 public:
  using Clock = std::function<std::tm()>;

  // `base` is the reserved address ("http://host/"), `root` the folder served under it, `datePath`
  // the path below the base that the date service answers, `clock` the local time it reports.
  BundledSite(std::string base, std::filesystem::path root, std::string datePath, Clock clock);

  // The reply for an address under the base; nothing for any other address.
  std::optional<rt::HttpReply> answer(std::string_view url) const;
  bool covers(std::string_view url) const;

  // The date service answers this text from now on (nothing: the clock again).
  void overrideDate(std::optional<std::string> text) { dateOverride_ = std::move(text); }
  // The date text for a local time: hour/minutes/seconds/day/month/year, months from 0.
  static std::string dateText(const std::tm& time);

 private:
  struct Lookup {
    enum Kind { Found, Missing, Refused } kind;
    std::filesystem::path file;
  };
  Lookup lookUp(std::string_view path) const;

  std::string base_;
  std::string baseOrigin_;  // scheme and host, lower case
  std::string basePath_;
  std::filesystem::path root_;
  std::string datePath_;
  Clock clock_;
  std::optional<std::string> dateOverride_;
};

}  // namespace desktop
