/*
 * Draws a fresh instance of the symbol into a transparent bitmap sized to its content bounds.
 */
#include "game/com/utils/symbol_picture.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/bitmap.hpp"
#include "runtime/runtime.hpp"

namespace brisella {

std::shared_ptr<rt::BitmapData> symbolPicture(std::string_view symbol) {
  auto& library = rt::Runtime::current().library();
  if (!library.has(symbol)) return nullptr;
  auto made = library.create(symbol);
  rt::Rect bounds = made->contentBounds();
  // At least 1, so an empty or hair-thin symbol still gets a pixel.
  int width = std::max(1, static_cast<int>(std::lround(bounds.width)));
  int height = std::max(1, static_cast<int>(std::lround(bounds.height)));
  auto picture = std::make_shared<rt::BitmapData>(width, height, true, 0x00000000);
  // Brings the top left of the bounds to (0, 0): a bounds.x of -20 shifts the drawing 20 right.
  picture->draw(*made, rt::Matrix::translation(-bounds.x, -bounds.y));
  return picture;
}

}  // namespace brisella
