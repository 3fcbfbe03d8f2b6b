#pragma once
// createPers: dresses a character clip from the art in what the player gave her. A character clip holds
// every item of every category as a hidden child of its own ("top3", "hairA12") and a holder for each
// painted make-up ("lipsAHolder"); dressing shows the chosen children and, where the screen shows painted
// make-up, draws the painting of this run into its holder. The choices are read, never changed.

#include "runtime/clip.hpp"

namespace brisella {

struct PersDressing {
  bool keepEyes = false;       // leave the child "ochii" as the art shows it
  bool replayPainted = false;  // draw the painted make-up of this run into the holders
};

// Dresses `pers` as character 1, 2 or 3 from that character's choices in Repository. An item number for
// which the clip has no child shows nothing.
void createPers(rt::Clip& pers, int character, PersDressing how);

// The holder of a painted key ("lipsA" gives the child "lipsAHolder"), or null when the clip has none.
rt::Clip* paintHolder(rt::Clip& pers, std::string_view paintedKey);

// Cuts what a holder shows to its own extent: the rectangle from its origin with the width and height
// that the art gives it (without an extent in the art, its width and height).
void clipHolder(rt::Clip& holder);

}  // namespace brisella
