#include "game/com/utils/prize_picture.hpp"

#include <algorithm>
#include <cmath>

#include "game/com/data/repository.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
namespace {

constexpr rt::Glow prizeGlow{.color = 0xFFFFFF, .alpha = 0.4, .blurX = 70, .blurY = 70, .strength = 2};

int pixels(double units) {
  return std::clamp(static_cast<int>(std::ceil(units)), 1, rt::BitmapData::maxSide);
}

// The pot of a painted prize: the pan's colour in a disc with a white rim and a dark outline.
constexpr double potRadius = 170, potRim = 16, potOutline = 6;
constexpr std::uint32_t potRimColour = 0xFFFFFF, potOutlineColour = 0x6B3F7A;
// An item too slight to know alone (a pair of brows) is shown on the category's stand, a picture named
// after the category, when the art has one.
constexpr const char* standSuffix = "Stand";
// The tool stands at the pot's right, as tall as the pot, its middle this far right of the pot's centre.
constexpr double toolShift = 0.9 * potRadius, toolHeight = 2 * potRadius;

std::shared_ptr<rt::Clip> pot(rt::DisplayObject& pan) {
  rt::Rect box = pan.getBounds(&pan);
  auto colour = std::make_shared<rt::BitmapData>(pixels(box.width), pixels(box.height), true, 0);
  colour->draw(pan, rt::Matrix::translation(-box.x, -box.y));
  auto disc = rt::make<rt::Clip>();
  rt::Graphics& g = disc->graphics();
  g.lineStyle(potRim + 2 * potOutline, potOutlineColour, 1);
  g.drawCircle(0, 0, potRadius);
  g.lineStyle(potRim, potRimColour, 1);
  g.beginBitmapFill(colour, rt::Matrix::translation(-box.width / 2, -box.height / 2));
  g.drawCircle(0, 0, potRadius);
  g.endFill();
  return disc;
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

std::shared_ptr<rt::DisplayObject> prizeItem(const std::string& symbol, const std::string& category) {
  rt::Library& art = rt::Runtime::current().library();
  auto item = art.create(symbol);
  std::string tool = category.substr(0, category.size() - 1);  // the category less its character letter
  if (!Repository::isPainted(category)) {
    std::string stand = tool + standSuffix;
    if (!art.has(stand)) return item;
    auto picture = rt::make<rt::Clip>();
    picture->addChild(art.create(stand));
    picture->addChild(item);
    return picture;
  }
  auto picture = rt::make<rt::Clip>();
  picture->addChild(pot(*item));
  if (art.has(tool)) {
    auto drawn = art.create(tool);
    drawn->setMouseEnabled(false);
    double tall = drawn->height();
    if (tall > 0) drawn->setScale(toolHeight / tall);
    picture->addChild(drawn);
    rt::Rect at = drawn->getBounds(picture.get());
    drawn->setPosition(drawn->x() + toolShift - (at.x + at.width / 2), drawn->y() - (at.y + at.height / 2));
  }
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
