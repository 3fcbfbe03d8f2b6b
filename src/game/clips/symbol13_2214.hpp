#pragma once
// Symbol13_2214: the village's walking path, a clip whose frames carry the walker `myPers` from house to
// house. The village tweens its frame toward a house; each walk house has a stop frame, where the walk
// to that house ends with "startGame" on the panorama that holds the path, and just after it a recording
// frame, which keeps the frame number for the next walk's direction. Passing another house's stop frame
// does nothing. The village's art owns it as `myPath`.

#include <array>
#include <string_view>

#include "runtime/clip.hpp"

namespace brisella {

class Symbol13_2214 : public rt::Clip {
 public:
  static constexpr std::string_view startGame = "startGame";

  struct StopFrame {
    int frame;
    std::string_view house;  // the SCREEN_TYPE that a walk to it carries
  };
  static constexpr std::array<StopFrame, 5> stopFrames{{
      {2, "playerSelect"},
      {101, "makeup"},
      {163, "dressup"},
      {222, "photo"},
      {274, "miniGame"},
  }};
  static constexpr std::array<int, 5> recordingFrames{3, 102, 164, 223, 275};

  Symbol13_2214();

 private:
  void arriveAt(std::string_view house);
  void record();
};

}  // namespace brisella
