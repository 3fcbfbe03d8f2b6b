#include "game/start.hpp"

#include "game/classes.hpp"
#include "game/document_class.hpp"
#include "game/vesk/wit/network/network_controller.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

void startGame(rt::Runtime& runtime, const Settings& settings) {
  Settings::use(settings);
  vesk::NetworkController::BASE_URL = settings.site;
  bindClasses();
  runtime.stage().addChild(rt::make<DocumentClass>());
}

}  // namespace brisella
