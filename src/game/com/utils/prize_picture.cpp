#include "game/com/utils/prize_picture.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/bitmap.hpp"

namespace brisella {
namespace {

constexpr rt::Glow prizeGlow{.color = 0xFFFFFF, .alpha = 0.4, .blurX = 70, .blurY = 70, .strength = 2};

int pixels(double units) {
  return std::clamp(static_cast<int>(std::ceil(units)), 1, rt::BitmapData::maxSide);
}

}  // namespace

std::shared_ptr<rt::Clip> setFilter(rt::DisplayObject& item) {
  // Shifted so that the whole drawing lies in the picture, wherever its origin is (for an item drawn
  // about its centre that is half its width and height).
  rt::Rect box = item.getBounds(&item);
  auto drawn = std::make_shared<rt::BitmapData>(pixels(box.width), pixels(box.height), true, 0);
  drawn->draw(item, rt::Matrix::translation(-box.x, -box.y));

  auto holder = rt::make<rt::Clip>();
  auto glowing = rt::make<rt::Bitmap>(drawn, true);
  glowing->setGlow(prizeGlow);
  holder->addChild(glowing);

  auto framed = std::make_shared<rt::BitmapData>(pixels(holder->width() + 2 * prizeMargin),
                                                 pixels(holder->height() + 2 * prizeMargin), true, 0);
  framed->draw(*holder, rt::Matrix::translation(prizeMargin, prizeMargin));
  auto picture = rt::make<rt::Clip>();
  picture->addChild(rt::make<rt::Bitmap>(framed, true));
  return picture;
}

void fitPrize(rt::DisplayObject& picture, double side) {
  double longer = picture.height() >= picture.width() ? picture.height() : picture.width();
  if (longer <= 0) return;
  double k = side / longer;
  picture.setScaleX(picture.scaleX() * k);
  picture.setScaleY(picture.scaleY() * k);
}

}  // namespace brisella
