#pragma once
// ICoreClip: what the screen manager needs of the clip its events travel on, without knowing its class.

#include <optional>
#include <string_view>

#include "game/vesk/force/events/special_event.hpp"

namespace vesk {

class ICoreClip {
 public:
  virtual ~ICoreClip() = default;
  virtual void setTouch(bool flag) = 0;
  virtual void fireEvent(std::string_view type, std::optional<Parameters> parameters = std::nullopt) = 0;
  virtual void attachEvent(std::string_view type, rt::Listener function) = 0;
  virtual void removeEvent(std::string_view type, const rt::Listener& function) = 0;
};

}  // namespace vesk
