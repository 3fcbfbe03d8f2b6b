#pragma once
// Tells a dialog's buttons apart by their instance names: a tap may land on a drawing deep inside a
// button, so the object tapped and its ancestors up to the listening object all count.

#include <string_view>

#include "runtime/event.hpp"

namespace brisella {

bool tappedButton(const rt::Event& event, std::string_view name);

}  // namespace brisella
