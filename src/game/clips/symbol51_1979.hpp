#pragma once
// Symbol51_1979: the quiz's result intro, placed in the quiz as `tranz`. At rest on its first frame it
// takes no taps; played from frame 2 it flourishes over the screen, says "initDoneFunction" on its
// 22nd frame, when the result scene is to be set under it, and plays on back to its first frame.

#include <string_view>

#include "runtime/clip.hpp"

namespace brisella {

class Symbol51_1979 : public rt::Clip {
 public:
  static constexpr std::string_view initDoneFunction = "initDoneFunction";
  static constexpr int startFrame = 2;
  static constexpr int doneFrame = 22;

  Symbol51_1979();
};

}  // namespace brisella
