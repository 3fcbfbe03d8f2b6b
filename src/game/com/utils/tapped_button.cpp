/*
 * Walks up from the event's target through its parents and stops short of the listener, whose own
 * name therefore never matches.
 */
#include "game/com/utils/tapped_button.hpp"

#include "runtime/display.hpp"

namespace brisella {

bool tappedButton(const rt::Event& event, std::string_view name) {
  auto* listener = dynamic_cast<const rt::DisplayObject*>(event.currentTarget());
  for (auto* at = dynamic_cast<const rt::DisplayObject*>(event.target()); at && at != listener;
       at = at->parent()) {
    if (at->name() == name) return true;
  }
  return false;
}

}  // namespace brisella
