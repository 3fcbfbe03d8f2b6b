/*
 * Builds a popup's two text fields and lays them out around the centre of the background. build
 * makes the fields and their formats; initialiseText then needs them to fill and place the texts,
 * and finishes by fitting the background to the measured heights. Buttons, background and content
 * rectangle may each be absent.
 */
#include "game/vesk/force/elements/message_popup.hpp"

#include <algorithm>
#include <cmath>

#include "game/vesk/wit/animations/animator.hpp"

namespace vesk {
namespace {

constexpr double titleHeight = 100, messageHeight = 300;
constexpr double messageGap = 20, titleGap = 12;

}  // namespace

void MessagePopup::build() {
  Popup::build();
  titleText = rt::make<rt::TextField>();
  messageText = rt::make<rt::TextField>();
  Animator::summon();
  // Must precede both format calls, which copy `font` into the formats.
  setFont();
  setTitleTextFormat();
  setMessageTextFormat();
}

void MessagePopup::setTitleTextFormat() {
  titleTextFormat.font = font;
  titleTextFormat.size = 22;
  titleTextFormat.color = 0xFFFFFF;
  titleTextFormat.align = rt::TextAlign::Center;
}

void MessagePopup::setMessageTextFormat() {
  messageTextFormat.font = font;
  messageTextFormat.size = 18;
  messageTextFormat.color = 0xCCCCCC;
  messageTextFormat.align = rt::TextAlign::Center;
}

void MessagePopup::generateContent() {
  if (cancelButton) container->addChild(cancelButton);
  if (okButton) container->addChild(okButton);
}

void MessagePopup::initialiseText(const std::string& title, const std::string& message) {
  // A rectangle 400 wide with offsetX 20 leaves 360 for the text; without a rectangle the boxes
  // get width 0.
  double width = contentRectangle ? contentRectangle->width - 2 * offsetX : 0;
  titleText->setFormat(titleTextFormat);
  titleText->setWordWrap(true);
  titleText->setBox(width, titleHeight);
  container->addChild(titleText);
  messageText->setFormat(messageTextFormat);
  messageText->setWordWrap(true);
  messageText->setMouseEnabled(false);
  messageText->setBox(width, messageHeight);
  changeText(title, message);
  container->addChild(messageText);
  setVisible(false);
  // The buttons go above both texts.
  for (auto& button : {okButton, cancelButton}) {
    if (!button || button->parent() != container.get()) continue;
    container->swapChildren(*button, *messageText);
    container->swapChildren(*button, *titleText);
  }
  resizeBackground();
}

// Leaves background and positions as they were; resizeBackground fits them to the new text.
void MessagePopup::changeText(const std::string& title, const std::string& message) {
  titleText->setText(title);
  messageText->setText(message);
}

// With offsetY 20, a title 30 high and a message 60 high, the height is 40 + 30 + 80 = 150. A
// message of no height adds offsetY instead, giving 90.
void MessagePopup::resizeBackground() {
  if (!background || !titleText) return;
  double m = messageText->textHeight() > 0 ? messageText->textHeight() + messageGap : offsetY;
  background->setHeight(std::abs(2.0 * offsetY) + titleText->textHeight() + m);
  centerTheText();
}

// The origin is the middle of the background: at height 150 and offsetY 20 the title starts at
// -55, and the message, below a title 30 high, at -13.
void MessagePopup::centerTheText() {
  titleText->setX(-titleText->boxWidth() / 2);
  titleText->setY(-(background ? background->height() : 0) / 2 + offsetY);
  messageText->setX(titleText->x());
  messageText->setY(titleText->y() + titleText->textHeight() + titleGap);
}

// Uses the measured text widths, not the boxes: offset 10 with texts 200 and 240 wide gives 260.
void MessagePopup::resizeBackgroundWidth(double offset) {
  if (!background) return;
  background->setWidth(2 * offset + std::max(titleText->textWidth(), messageText->textWidth()));
}

}  // namespace vesk
