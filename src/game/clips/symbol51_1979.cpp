/*
 * Two frame scripts drive the clip: frame 1 parks it and turns taps off, doneFrame dispatches
 * without stopping it.
 */
#include "game/clips/symbol51_1979.hpp"

namespace brisella {

Symbol51_1979::Symbol51_1979() {
  addFrameScript(1, rt::Action(*this, [this] {
                   setMouseEnabled(false);
                   setMouseChildren(false);
                   stop();
                 }));
  addFrameScript(doneFrame, rt::Action(*this, [this] { dispatch(initDoneFunction); }));
}

}  // namespace brisella
