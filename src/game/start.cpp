/*
 * Stores the settings, points both network controllers at their probe addresses and binds the
 * classes; the document class is made last, so that it finds all of this in place.
 */
#include "game/start.hpp"

#include "game/classes.hpp"
#include "game/document_class.hpp"
#include "game/more_games/z_network_controller.hpp"
#include "game/vesk/wit/network/network_controller.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

void startGame(rt::Runtime& runtime, const Settings& settings) {
  Settings::use(settings);
  vesk::NetworkController::BASE_URL = settings.site;
  // The promotion counts as reachable while its configuration answers.
  more_games::Z_NetworkController::BASE_URL = settings.site + "moregames/moregames_config_v2.xml";
  bindClasses();
  runtime.stage().addChild(rt::make<DocumentClass>());
}

}  // namespace brisella
