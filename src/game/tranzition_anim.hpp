#pragma once
// tranzitionAnim: a second, older transition clip of the library. It rests on frame 1; played, it
// covers and stops on frame 40 with "closed", and played on it reports "opened" at frame 80. No screen
// places it today.

#include <string_view>

#include "runtime/clip.hpp"

namespace brisella {

class tranzitionAnim : public rt::Clip {
 public:
  static constexpr int restFrame = 1;
  static constexpr int closedFrame = 40;
  static constexpr int openedFrame = 80;
  static constexpr std::string_view closed = "closed";
  static constexpr std::string_view opened = "opened";

  tranzitionAnim();
};

}  // namespace brisella
