#pragma once
// Screens turn whole groups of their controls on and off with one call and one list of what they
// listen for; this adds or withdraws one listener by that flag, so a list serves both ways.

#include <string_view>

#include "runtime/event.hpp"

namespace brisella {

inline void subscribe(rt::EventDispatcher& target, std::string_view type, const rt::Listener& listener,
                      bool on) {
  if (on) {
    target.addEventListener(type, listener);
  } else {
    target.removeEventListener(type, listener);
  }
}

}  // namespace brisella
