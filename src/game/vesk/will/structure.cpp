/*
 * Assembles a display from a root, a screen manager and a sound manager, and implements that
 * screen manager. The manager borrows the structure's root, hangs its event clip on it, and sends
 * its events through that clip.
 */
#include "game/vesk/will/structure.hpp"

#include "game/vesk/will/screen/screen_manager.hpp"
#include "runtime/log.hpp"

namespace vesk {

Structure::Structure(int width, int height, const RootMaker& makeRoot) {
  // The root must exist before the screen manager, whose constructor takes its pointer and creates
  // clips through it.
  pillar = makeRoot ? makeRoot(width, height) : rt::make<Pillar>(width, height);
  screenManager = std::make_unique<ScreenManager>(*this);
  soundManager = rt::make<SoundManager>();
  addChild(pillar);
}

// Defined here, where ScreenManager is a complete type, as its unique_ptr needs for deletion.
Structure::~Structure() = default;

std::shared_ptr<CoreClip> Structure::createGameClip() {
  return pillar->baseclip(*pillar);
}
std::shared_ptr<CoreClip> Structure::createCoreClip() {
  return pillar->coreclip(*pillar);
}

void Structure::addCross(rt::Container& parent, double x, double y, std::uint32_t colour) {
  constexpr double arm = 25, thickness = 2;
  auto cross = rt::make<rt::Clip>();
  rt::Graphics& g = cross->graphics();
  g.lineStyle(thickness, colour, 1);
  g.moveTo(-arm, 0);
  g.lineTo(arm, 0);
  g.moveTo(0, -arm);
  g.lineTo(0, arm);
  cross->setPosition(x, y);
  parent.addChild(cross);
}

// The root pointer is copied once and not owned, so replacing the structure's pillar later would
// not reach the manager. The event clip is created before createContainers(), which adds children
// to it.
ScreenManager::ScreenManager(Structure& owner) : structure(owner), pillar(owner.pillar.get()) {
  avatar_ = owner.createCoreClip();
  createContainers();
  pillar->addChild(avatar_);
}

void ScreenManager::createContainers() {
  screenContainer = structure.createCoreClip();
  overContainer = structure.createCoreClip();
  // The order of adding sets the stacking: the second container lies above the screens.
  avatar_->addChild(screenContainer);
  avatar_->addChild(overContainer);
}

void ScreenManager::refreshClips() {
  pillar->invalidate();
}

// Lands above both containers; addClipAt() with index 0 goes beneath the screens.
void ScreenManager::addClip(rt::DisplayObject& clip) {
  avatar_->addChild(clip);
}
void ScreenManager::addClipAt(rt::DisplayObject& clip, int index) {
  avatar_->addChildAt(clip, index);
}

void ScreenManager::setAvatar(const CoreClip&) {
  rt::log("Cannot change avatar @ [object ScreenManager]");
  Core::printStackTrace();
}

void ScreenManager::addEventListener(std::string_view type, rt::Listener function) {
  avatar_->attachEvent(type, std::move(function));
}

void ScreenManager::removeEventListener(std::string_view type, const rt::Listener& function) {
  avatar_->removeEvent(type, function);
}

void ScreenManager::dispatchEvent(std::string_view type, std::optional<Parameters> parameters) {
  // A missing list becomes an empty one, so fireEvent() takes its SpecialEvent path and listeners
  // can read a list in either case.
  avatar_->fireEvent(type, parameters ? std::move(parameters) : Parameters{});
}

}  // namespace vesk
