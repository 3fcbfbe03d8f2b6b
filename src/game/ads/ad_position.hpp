#pragma once
// adPosition: the two places a banner can be asked for, the top or the bottom of the screen.

#include <string_view>

namespace brisella {

struct adPosition {
  static constexpr std::string_view TOP = "top";
  static constexpr std::string_view BOTTOM = "bottom";
};

}  // namespace brisella
