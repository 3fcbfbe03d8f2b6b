#pragma once
// saveJpg: renders a screen into a picture and adds it to the device's photo gallery. Screens that take
// pictures (the photo studio, the tiara game, the nail designer, the menu's photo button) call it once
// their flare has run, and then tell the player the outcome with the saved-picture notice. The photo
// studio has its picture encoded and written on a thread of its own (snapshotAside), so that the frames
// meanwhile go on; pictures reach the gallery one at a time whichever way they come.

#include <future>
#include <initializer_list>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace brisella {

class saveJpg {
 public:
  // Every picture is the base stage, at one pixel a unit.
  static constexpr int pictureWidth = 720;
  static constexpr int pictureHeight = 1280;
  static constexpr int pictureQuality = 100;

  // Draws `holder` onto `targetwidth` x `targetheight` pixels of opaque white, its point (0, 0) at the
  // top left and its own place, scale and turn left out (hidden children too), and adds the picture to
  // the gallery under `pictureName`. Returns whether the gallery took it; `q` is passed on as the
  // quality.
  static bool createJPG(int q, int targetwidth, int targetheight, rt::DisplayObject& holder,
                        const std::string& pictureName);

  // The stage area of `screen` with `controls` hidden for the picture; each control then has the
  // visibility it had before, whatever that was. Null entries are skipped. Returns whether the gallery
  // took the picture.
  static bool snapshot(rt::DisplayObject& screen, std::initializer_list<rt::DisplayObject*> controls);
  // The same for a list made as the screen stands (the menu gathers its screen's widgets).
  static bool snapshot(rt::DisplayObject& screen, const std::vector<rt::DisplayObject*>& controls);
  // The same picture, composed now; the gallery gets it on a thread of its own, and the future tells
  // whether it took it once the picture is written or refused. Letting go of the future waits for that.
  static std::future<bool> snapshotAside(rt::DisplayObject& screen,
                                         const std::vector<rt::DisplayObject*>& controls);
};

}  // namespace brisella
