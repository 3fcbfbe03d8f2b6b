#pragma once
// The prize picture of every unlock: the item's own drawing turned into a picture with a soft white
// halo, the look in which the daily reward and the mini-game awards show the item they give. Made once
// per prize; whoever shows it owns it.

#include <memory>

#include "runtime/clip.hpp"

namespace brisella {

// Draws `item` (a symbol drawn about its centre) into a picture with a white outer glow and a margin of
// `prizeMargin` units on every side, and hands it back in a clip of its own.
std::shared_ptr<rt::Clip> setFilter(rt::DisplayObject& item);
// Scales the picture so that its longer side is `side` units, keeping its proportions.
void fitPrize(rt::DisplayObject& picture, double side);

inline constexpr double prizeMargin = 10;
inline constexpr double prizeSide = 160;

}  // namespace brisella
