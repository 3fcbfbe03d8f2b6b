/*
 * Attaches both frame scripts at construction; only the rest frame stops the clip.
 */
#include "game/clips/casca_1842.hpp"

namespace brisella {

casca_1842::casca_1842() {
  addFrameScript(restFrame, rt::Action(*this, [this] { stop(); }));
  addFrameScript(downFrame, rt::Action(*this, [this] { dispatch(cascaDown); }));
}

}  // namespace brisella
