#pragma once
// casca_1842: the dryer hood of the hair screen. It rests raised on frame 1; played from frame 2 it comes
// down over the curlers, reports "cascaDown" on itself at frame 60, the moment the curls are done, rises
// again and comes to rest on frame 1. The hair screen's art owns it as `casca`.

#include <string_view>

#include "runtime/clip.hpp"

namespace brisella {

class casca_1842 : public rt::Clip {
 public:
  static constexpr int restFrame = 1;
  static constexpr int downFrame = 60;
  static constexpr std::string_view cascaDown = "cascaDown";

  casca_1842();
};

}  // namespace brisella
