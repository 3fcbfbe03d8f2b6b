#pragma once
// The prize picture of every unlock: the item's own drawing turned into a picture with a soft white
// halo, the look in which the daily reward and the mini-game awards show the item they give. Made once
// per prize; whoever shows it owns it.

#include <memory>
#include <string>

#include "runtime/clip.hpp"

namespace brisella {

// Draws `item` (a symbol drawn about its centre) into a picture with a white outer glow and a margin of
// `prizeMargin` units on every side, and hands it back in a clip of its own.
std::shared_ptr<rt::Clip> setFilter(rt::DisplayObject& item);
// The drawing to make the prize picture of: the item `symbol` of `category` itself, except in a painted
// category, whose items are plain pans of colour; there it is the category's tool beside a round pot of
// that colour, which a child knows at a glance. An item of a category with a stand in the art (a symbol
// named after the category with "Stand", such as `eyebrowsStand`) is shown on that stand.
std::shared_ptr<rt::DisplayObject> prizeItem(const std::string& symbol, const std::string& category);
// Scales the picture so that its longer side is `side` units, keeping its proportions.
void fitPrize(rt::DisplayObject& picture, double side);

inline constexpr double prizeMargin = 10;
inline constexpr double prizeSide = 160;

}  // namespace brisella
