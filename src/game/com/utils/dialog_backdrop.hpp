#pragma once
// A dialog's backdrop takes every tap across the screen: the art's dimmer reaches only a little past
// the stage's edges, and on a screen of another shape whatever shows beside it would still answer while
// the dialog asks. The dialog owns the catcher that this lays beneath its own parts; taps on it count
// for the dialog, as taps on its dimmer do.

#include <memory>
#include <string_view>

#include "runtime/clip.hpp"

namespace brisella {

// Once per dialog; a second call finds the catcher there already.
void takeEveryTap(rt::Container& dialog);
// Makes a dialog from the art, its backdrop taking every tap.
std::shared_ptr<rt::Clip> createDialog(std::string_view symbol);

}  // namespace brisella
