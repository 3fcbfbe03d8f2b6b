/*
 * Opens a message popup over a game structure and checks its look in a screenshot and its reaction
 * to taps. The fixture builds the scene from back to front, registers its listeners before the
 * popup is initialised, then shows it and lets the opening run out. Each test so begins with an
 * open popup. Taps go through the runtime's pointer calls in screen coordinates, and the listeners
 * leave their findings in cancels and destroyedAt.
 */
#include "game/vesk/force/elements/message_popup.hpp"

#include <gtest/gtest.h>

#include "game/vesk/force/screen/game_screen.hpp"
#include "game/vesk/will/screen/screen_manager.hpp"
#include "game/vesk/will/structure.hpp"
#include "runtime/stage.hpp"
#include "support/phone_test.hpp"
#include "support/screenshot.hpp"

namespace vesk {
namespace {

// Used for painting the card and for reading its centre pixel back, so the two cannot drift apart.
constexpr std::uint32_t cardColour = 0xfff0f7;

// A message popup with a rounded card behind its texts, as the game's own popups have.
class CardPopup : public MessagePopup {
 public:
  using MessagePopup::MessagePopup;

 protected:
  void setFont() override { font = "Quicksand"; }
  void setTitleTextFormat() override {
    // The base format is set first and then adjusted; called the other way round, the base could
    // overwrite the colour and size.
    MessagePopup::setTitleTextFormat();
    titleTextFormat.color = 0x8a3fb0;
    titleTextFormat.size = 44;
  }
  void setMessageTextFormat() override {
    MessagePopup::setMessageTextFormat();
    messageTextFormat.color = 0x5a2a6e;
    messageTextFormat.size = 30;
  }
  void generateBackground() override {
    auto card = rt::make<rt::Clip>();
    card->graphics().lineStyle(6, 0xd77fc0);
    card->graphics().beginFill(cardColour);
    // Drawn around the origin, so with the popup at the middle of the 720 x 1280 stage the card
    // spans x 100 to 620 and y 490 to 790.
    card->graphics().drawRoundRect(-260, -150, 520, 300, 60);
    card->graphics().endFill();
    background = card;
  }
};

class PopupTest : public sim::PhoneTest {
 protected:
  PopupTest() {
    auto backdrop = rt::make<rt::Clip>();
    backdrop->graphics().beginFill(0xbfe8ff);
    backdrop->graphics().drawRect(-160, -240, 1040, 1760);
    stage().addChild(backdrop);
    stage().addChild(structure);
    advance(50);
    popup = Popup::make<CardPopup>(*structure->screenManager);
    popup->addEventListener(Popup::CANCEL_PRESSED, [this](rt::Event& e) {
      auto* special = e.as<SpecialEvent>();
      // Counts a cancel only when the event carries this very popup as its parameter.
      if (special && std::any_cast<std::shared_ptr<Popup>>(special->parameter).get() == popup.get())
        ++cancels;
    });
    popup->addEventListener(Popup::EVENT_DESTROYED, [this](rt::Event&) { destroyedAt = phone.nowMs(); });
    popup->init(structure->screenManager->avatar());
    popup->initialiseText("Well done!", "A new dress waits for you in the wardrobe.");
    popup->show();
    advance(700);
  }
  void tapScreen(double x, double y) {
    runtime.pointerDown(0, x, y);
    advance(40);
    runtime.pointerUp(0, x, y);
  }
  // Declared before popup, so it exists when the constructor body makes the popup from its
  // manager, and it is released after it.
  std::shared_ptr<Structure> structure = rt::make<Structure>(720, 1280);
  std::shared_ptr<CardPopup> popup;
  int cancels = 0;
  // Stays at -1 until the popup reports its end, which would fail the lower time limit in the
  // closing test.
  double destroyedAt = -1;
};

TEST_F(PopupTest, AnOpenPopupDimsTheScreenBehindItsCard) {
  auto shot = sim::screenshot(runtime);
  sim::savePng(*shot, BRISELLA_BINARY_DIR "/shots/message_popup.png");
  // The mask drops the alpha byte, leaving a value comparable with cardColour.
  std::uint32_t centre = shot->getPixel32(360, 640) & 0xffffff;
  std::uint32_t corner = shot->getPixel32(20, 20) & 0xffffff;
  EXPECT_EQ(centre, cardColour);
  // The light blue backdrop under black at 0.8 opacity.
  EXPECT_LT(corner >> 16 & 0xff, 0x30);
  // A fifth of the light remains: red 0xbf becomes about 38 (0x26) and blue 0xff becomes 51
  // (0x33), both just under their limits.
  EXPECT_LT(corner & 0xff, 0x40);
}

TEST_F(PopupTest, APressOnTheDimmedAreaCancelsAndTheCloseEndsFourHundredMsLater) {
  tapScreen(360, 1200);
  EXPECT_EQ(cancels, 1);
  // tapScreen() moves time on by 40 ms between press and release, so the press was that much
  // earlier; the close is timed from there.
  double pressedAt = phone.nowMs() - 40;
  advance(1000);
  EXPECT_GE(destroyedAt - pressedAt, 400);
  EXPECT_LT(destroyedAt - pressedAt, 500);
  EXPECT_EQ(popup->parent(), nullptr);
}

TEST_F(PopupTest, APressOnTheCardDoesNotClose) {
  tapScreen(360, 640);
  advance(1000);
  EXPECT_EQ(cancels, 0);
  EXPECT_NE(popup->parent(), nullptr);
}

}  // namespace
}  // namespace vesk
