#pragma once
// MouseTrailer: a puff of star sparkles wherever the player presses, on every screen. Start-up makes one
// for the whole run and places it above all screens; it never takes a tap itself.

#include "game/com/utils/sparkle_layer.hpp"

namespace brisella {

class MouseTrailer : public SparkleLayer {
 public:
  static constexpr int sparklesPerPress = 5;
  static constexpr rt::Point offset{10, 10};  // from the finger, so the puff shows beside it
  static constexpr double particleRange = 50;
  static constexpr double particleFadeSpeed = 0.05;

  MouseTrailer();
  // Starts the per-frame update and listens for presses anywhere on the stage.
  void init();

 private:
  void onPress(rt::Event& event);
};

}  // namespace brisella
