/*
 * The derived class supplies the reporting frame; reporting does not stop the clip.
 */
#include "game/clips/photo_flare.hpp"

namespace brisella {

PhotoFlare::PhotoFlare(int doneFrame) {
  addFrameScript(restFrame, rt::Action(*this, [this] { stop(); }));
  addFrameScript(doneFrame, rt::Action(*this, [this] { dispatch(blitzDone); }));
}

}  // namespace brisella
