/*
 * Supplies the parts that MessagePopup asks for through its overrides: the box, the font, the
 * title's format, the measured content and the layout. The box is the art's card or a drawn
 * rounded rectangle, and the later steps reach either through background. resizeBackground does
 * the layout, and addPicture runs it again so that a picture added later finds its place.
 */
#include "game/vorn_store/info_popup.hpp"

#include <algorithm>

#include "game/vesk/will/screen/screen_manager.hpp"
#include "game/vorn_store/roulette/roulette_manager.hpp"
#include "game/vorn_store/vorn_store.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
namespace {

// The box of the code's own drawing, used when the art has no card: 300 x 100 about the centre.
constexpr double boxX = -150, boxY = -50, boxWidth = 300, boxHeight = 100, boxCorner = 15 / 2.0;
constexpr std::uint32_t boxLine = 0x333333, boxFill = 0x000000;
constexpr double boxLineWidth = 4, boxAlpha = 0.8;
constexpr double titleLeading = 4;
constexpr std::uint32_t titleColour = 0xEEEEEE;
constexpr double okShift = 25;
constexpr double pictureGap = 14;  // between the box's top edge and the picture above it

}  // namespace

// Reads manager.structure, so the manager's init must have run before a popup is made.
InfoPopup::InfoPopup(RouletteManager& manager, bool hasOverlay)
    : MessagePopup(*manager.structure->screenManager, hasOverlay), rouletteManager(manager) {
  offsetX = textMargin;
}

void InfoPopup::generateBackground() {
  rt::Library& art = rt::Runtime::current().library();
  if (art.has(cardSymbol)) {
    background = art.create(cardSymbol);
    return;
  }
  auto box = rt::make<rt::Clip>();
  box->graphics().lineStyle(boxLineWidth, boxLine, 1);
  box->graphics().beginFill(boxFill, boxAlpha);
  box->graphics().drawRoundRect(boxX, boxY, boxWidth, boxHeight, boxCorner);
  box->graphics().endFill();
  background = box;
}

void InfoPopup::setFont() {
  font = VORNStore::popup_font;
}

void InfoPopup::setTitleTextFormat() {
  // The base call comes first, so that the two values below are the last ones written.
  MessagePopup::setTitleTextFormat();
  titleTextFormat.leading = titleLeading;
  titleTextFormat.color = titleColour;
}

void InfoPopup::generateContent() {
  contentRectangle = background->getBounds(container.get());
  scaleToScreen();
  // okButton is null unless createOkInfopopup has set it, which it does before init.
  if (okButton) container->addChild(okButton);
}

void InfoPopup::resizeBackground() {
  MessagePopup::resizeBackground();
  // Without a title the tick and the picture are not placed either. messageText is taken to exist
  // whenever titleText does.
  if (!titleText) return;
  // The fields keep to their text, so that a press beside the box reaches the dimmed area.
  titleText->setBox(titleText->boxWidth(), std::max(1.0, titleText->textHeight()));
  // The popups' makers pass an empty message, so the floor of 1 keeps the field from a height of
  // zero.
  messageText->setBox(messageText->boxWidth(), std::max(1.0, messageText->textHeight()));
  double half = okButton ? okButton->width() / 2 : 0;
  titleText->setX(titleText->x() - half);
  // Example: a title 200 wide and a tick 40 wide give half = 20 and x = 100 - 20 + 25 = 105, just
  // right of the text, which has moved 20 to the left.
  if (okButton && half > 0)
    okButton->setPosition(titleText->textWidth() / 2 - half + okShift, -okButton->height() / 2);
  // The box is centred on the origin, so its top edge is at minus half its height: a height of 100
  // puts the picture at -50 - 14 = -64.
  if (picture_) picture_->setY(-background->height() / 2 - pictureGap);
  rt::log("InfoPopup {} x {} at scale {}", background->width(), background->height(), container->scaleX());
}

void InfoPopup::createX() {
  // Goes on the popup itself and not into container, whose scale would shift a mark placed from
  // the game area's size.
  addChild(VORNStore::createX(rouletteManager));
}

// Call it after the text is set, as the layout leaves a picture unplaced while there is no title.
// A symbol that the art lacks leaves the popup as it is.
void InfoPopup::addPicture(const std::string& symbol) {
  rt::Library& art = rt::Runtime::current().library();
  if (!art.has(symbol)) return;
  picture_ = art.create(symbol);
  picture_->setMouseEnabled(false);
  container->addChild(picture_);
  resizeBackground();
}

void WaitPopup::changeTime(const std::string& time, const std::string& before_message) {
  // No space is put between the two: the default message and "1:00" give "Wait:1:00" on the second
  // line.
  changeText(before_message + time, "");
}

}  // namespace brisella
