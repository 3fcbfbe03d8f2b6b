#pragma once
// CoreClip: the framework's base clip. It keeps a record of every listener registered on it, and of
// listeners its owner placed on other objects, so that a clip, a popup or a screen can drop them all in
// one call when it is torn down.

#include <vector>

#include "game/vesk/force/base/event_base.hpp"
#include "game/vesk/force/gist/recorded_clip.hpp"
#include "game/vesk/wit/i_core_clip.hpp"

namespace vesk {

class CoreClip : public RecordedClip<EventBase>, public ICoreClip {
 public:
  CoreClip();

  virtual void destroy();

  void setTouch(bool flag) override;
  void fireEvent(std::string_view type, std::optional<Parameters> parameters = std::nullopt) override;
  void attachEvent(std::string_view type, rt::Listener function) override;
  void removeEvent(std::string_view type, const rt::Listener& function) override;
};

// Makes the target's whole bounding box (as it is now) tappable with an invisible rectangle on top.
void createHitZone(rt::Container& target);

}  // namespace vesk
