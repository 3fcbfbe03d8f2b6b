#pragma once
// The picture of a library symbol at one pixel a unit, cut to its bounds: what the patterned brushes of
// the make-up studio and the nail designer paint with.

#include <memory>
#include <string_view>

namespace rt {
class BitmapData;
}

namespace brisella {

// Null when the library has no such symbol.
std::shared_ptr<rt::BitmapData> symbolPicture(std::string_view symbol);

}  // namespace brisella
