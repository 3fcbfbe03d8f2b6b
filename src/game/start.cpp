#include "game/start.hpp"

#include "runtime/runtime.hpp"

namespace brisella {

void startGame(rt::Runtime& runtime) {
  rt::Library& art = runtime.library();
  if (art.has("TitleScreen")) runtime.stage().addChild(art.create("TitleScreen"));
}

}  // namespace brisella
