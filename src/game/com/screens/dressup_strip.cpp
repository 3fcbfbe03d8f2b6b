// The strip of one category's items: probed from the library by name, laid out one under the other at a
// width of the category's own, padlocked above the category's unlock counter.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/com/data/repository.hpp"
#include "game/com/screens/dressup_screen.hpp"
#include "game/com/utils/custom_slider_vertical.hpp"
#include "game/com/utils/elements_cookie.hpp"
#include "game/document_statics.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr std::string_view fillSymbol = "fillClip";
constexpr std::string_view clearSymbol = "clearCategory";
constexpr std::string_view padlockSymbol = "lacatMc";
constexpr double slideSeconds = 1;

bool listed(const std::vector<std::string>& table, std::string_view key) {
  return std::find(table.begin(), table.end(), key) != table.end();
}

rt::Rect boundsInParent(const rt::DisplayObject& object) {
  return object.localMatrix().apply(object.contentBounds());
}

// Moves the object up or down so that the middle of its bounds lies at y.
void centreAt(rt::DisplayObject& object, double y) {
  rt::Rect bounds = boundsInParent(object);
  object.setY(object.y() + y - (bounds.y + bounds.height / 2));
}

}  // namespace

void dressupScreen::buildStrip(const std::string& bareKey) {
  currentCategory = bareKey + persName_;
  removeTool();
  arm(false);
  piece("bgSlider").setVisible(true);
  WidthRow layout = Repository::widthOf(bareKey);
  bool withClear = !listed(Repository::specialElementsArray, bareKey);
  bool painted = listed(Repository::COLORING_ELEMENTS, bareKey);
  auto& art = rt::Runtime::current().library();
  CustomSliderVertical& items = strip();
  items.removeChildren();  // their handlers go with them
  pulsingSwatch_ = nullptr;
  items.addChild(art.create(fillSymbol));
  double height = 0;
  if (withClear) addClearButton(height);
  int counter = DocumentStatics::myCookieElements->counter(currentCategory);
  // The art holds a symbol for every item of the category: the first number without one ends it.
  for (int number = 1;; ++number) {
    std::string name = currentCategory + std::to_string(number);
    if (!art.has(name)) break;
    rt::Clip& item = addItem(name, number, layout, height, withClear);
    if (counter < number) {
      lockItem(item);
    } else {
      item.addEventListener(rt::events::tap, painted ? rt::Listener(this, &dressupScreen::onSwatchTap)
                                                     : rt::Listener(this, &dressupScreen::onItemTap));
    }
  }
  fillStrip();
  rt::tween::to(items, slideSeconds, {.y = CustomSliderVertical::topLimit});
}

void dressupScreen::addClearButton(double& height) {
  auto button = rt::Runtime::current().library().create(clearSymbol);
  strip().addChild(button);
  button->setX(0);
  centreAt(*button, button->height() / 2);
  button->addEventListener(rt::events::tap, rt::Listener(this, &dressupScreen::onClearTap));
  height = button->height();
}

// Item n starts d below the end of the one above (the first one d below the clear button, if any).
rt::Clip& dressupScreen::addItem(const std::string& symbolName, int number, const WidthRow& layout,
                                 double& height, bool withClear) {
  auto item = rt::Runtime::current().library().create(symbolName);
  strip().addChild(item);
  double naturalWidth = item->width();
  if (naturalWidth > 0) item->setScale(layout.width / naturalWidth);
  itemScale_ = item->scaleX();
  double itemHeight = item->height();
  double gaps = layout.distance * (number - 1 + (withClear ? 1 : 0));
  item->setX(0);
  centreAt(*item, height + itemHeight / 2 + gaps);
  height += itemHeight;
  return *item;
}

// The padlock lies over the item inside it, so a tap through it still lands on the item.
void dressupScreen::lockItem(rt::Clip& item) {
  auto padlock = rt::Runtime::current().library().create(padlockSymbol);
  padlock->setMouseEnabled(false);
  padlock->setMouseChildren(false);
  rt::Rect bounds = item.contentBounds();
  item.addChild(padlock);
  padlock->setScale(1 / item.scaleX());
  padlock->setPosition(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  item.addEventListener(rt::events::tap, rt::Listener(this, &dressupScreen::onLockedTap));
}

// The filler lies under the items across the whole strip, so a press between them drags it too.
void dressupScreen::fillStrip() {
  CustomSliderVertical& items = strip();
  auto* filler = items.getChildAt(0);
  rt::Rect all;
  for (int i = 1; i < items.numChildren(); ++i) all = all.united(boundsInParent(*items.getChildAt(i)));
  if (all.empty()) return;
  filler->setWidth(all.width);
  filler->setHeight(all.height);
  rt::Rect placed = boundsInParent(*filler);
  filler->setPosition(filler->x() + all.x - placed.x, filler->y() + all.y - placed.y);
}

bool dressupScreen::stripTap(rt::Event& event) const {
  auto* pointer = event.as<rt::PointerEvent>();
  return pointer && strip().tapCounts(*pointer);
}

void dressupScreen::onItemTap(rt::Event& event) {
  auto* item = dynamic_cast<rt::Clip*>(event.currentTarget());
  if (item && stripTap(event)) choose(*item);
}

void dressupScreen::onSwatchTap(rt::Event& event) {
  auto* swatch = dynamic_cast<rt::Clip*>(event.currentTarget());
  if (swatch && stripTap(event)) pickPaint(*swatch);
}

void dressupScreen::onLockedTap(rt::Event& event) {
  if (stripTap(event)) dispatch(IgniterStatics::addShopScreenEvent);
}

void dressupScreen::onClearTap(rt::Event& event) {
  if (stripTap(event)) clearCategory();
}

}  // namespace brisella
