#pragma once
// The sound switch that the title screen and the in-screen menu share: sound on is effects at 1 and
// music at 0.3, sound off both at 0. The state lasts for the run and is not saved; the app's pause and
// resume drive the same volumes.

namespace rt {
class Clip;
}

namespace brisella {

struct SoundToggle {
  static constexpr double fxOn = 1;
  static constexpr double musicOn = 0.3;
  // Frames of a sound button.
  static constexpr int onFrame = 1;
  static constexpr int offFrame = 2;

  // Switches sound off when it is on and on when it is off, and gives both players the new volumes.
  static void toggle();
  // Shows the frame of the current state on a sound button.
  static void showState(rt::Clip& soundButton);
};

}  // namespace brisella
