/*
 * Puts scripts on three frames: playback halts at frames 1 and 40 until played on, while frame 80
 * only reports, without stopping.
 */
#include "game/tranzition_anim.hpp"

namespace brisella {

tranzitionAnim::tranzitionAnim() {
  addFrameScript(restFrame, rt::Action(*this, [this] { stop(); }));
  addFrameScript(closedFrame, rt::Action(*this, [this] {
                   stop();
                   dispatch(closed);
                 }));
  addFrameScript(openedFrame, rt::Action(*this, [this] { dispatch(opened); }));
}

}  // namespace brisella
