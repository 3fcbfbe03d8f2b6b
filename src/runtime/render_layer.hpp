#pragma once
// Signatures of what subtrees draw. Before each frame the renderer notes, for every container shown, a
// hash of everything its children draw (their places, looks, masks and drawings, but not the container's
// own place); a container whose signature is the same as the frame before has only moved as a whole,
// and can be shown from one layer raster instead of composing its children again.

#include "runtime/display.hpp"

namespace rt {

// Notes the signatures of the root's subtree (the root included) in their render states.
void noteSignatures(DisplayObject& root);

// The bounds of what the object draws, in its own units: its content bounds without its hidden
// children, which draw nothing and whose drawings need not even be read to know it (a doll holds every
// one of its clothes, hidden but the one it wears), nor the extents that only count for taps.
Rect drawnBounds(const DisplayObject& o);

}  // namespace rt
