/*
 * Places a screen's content inside a centred clip that scales with the root; create() attaches it
 * to the manager's screen container and destroy() takes it off again.
 */
#include "game/vesk/force/screen/game_screen.hpp"

#include <stdexcept>
#include "game/vesk/wit/screen/base_screen_manager.hpp"

#include "runtime/log.hpp"

namespace vesk {

GameScreen::GameScreen(BaseScreenManager& manager) : CoreScreen(manager), container(rt::make<CoreClip>()) {
  Core* root = manager.getRoot();
  if (!root) throw std::logic_error("a game screen needs a manager with a root");
  avatar_ = rt::make<PillarClip>(*root);
  avatar_->setName("avatar");
}

void GameScreen::create(BaseScreenManager& manager, int index) {
  Core* root = manager.getRoot();
  // Set before the clip is added, because arrival on the stage engraves this position as its base.
  avatar_->setPosition(root->baseGameWidth / 2.0, root->baseGameHeight / 2.0);
  rt::log("{} {}", avatar_->x(), avatar_->y());
  const ScreenClass* loading = manager.loadingClass();
  avatar_->setName("game_screen-" + (loading ? loading->qualifiedName : std::string("GameScreen")));
  // Beneath the screens already there, so the leaving screen's fade reveals this one.
  manager.screenContainer->addChildAt(avatar_, index);
  // Undoes the centring for content: on an 800 by 600 base the clip sits at (400, 300) and the
  // container at (-400, -300), so content at (0, 0) starts at the top left.
  container->setPosition(-avatar_->x(), -avatar_->y());
  avatar_->addChild(container);
}

void GameScreen::destroy() {
  avatar_->removeFromParent();
  avatar_->removeAllEventListeners();
}

}  // namespace vesk
