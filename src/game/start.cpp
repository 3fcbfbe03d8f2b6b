#include "game/start.hpp"

#include "game/vesk/wit/network/network_controller.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

void startGame(rt::Runtime& runtime, const Settings& settings) {
  Settings::use(settings);
  vesk::NetworkController::BASE_URL = settings.site;
  rt::Library& art = runtime.library();
  if (art.has("TitleScreen")) runtime.stage().addChild(art.create("TitleScreen"));
}

}  // namespace brisella
