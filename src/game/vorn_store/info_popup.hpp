#pragma once
// The daily reward's text popups: InfoPopup says "Please wait..." or that the connection failed, and
// WaitPopup counts down the wait for the next pick. Both lie on the reward's display root above its
// screens, dim everything under them and close on a press on the dimmed area. The pick that opens one
// keeps it until it has closed.

#include <memory>
#include <string>

#include "game/vesk/force/elements/message_popup.hpp"

namespace brisella {

class RouletteManager;

class InfoPopup : public vesk::MessagePopup {
 public:
  static constexpr int textMargin = 5;
  // Art drawn on the popup beside its text; the box stays as the art drew it when there is none.
  static constexpr const char* cardSymbol = "InfoPopupCard";

  InfoPopup(RouletteManager& manager, bool hasOverlay = true);

  // Adds the X mark at the top right of the game area.
  void createX();
  // Adds a picture of the art above the box, so that a child who cannot read sees what it says.
  void addPicture(const std::string& symbol);

 protected:
  void generateBackground() override;
  void setFont() override;
  void setTitleTextFormat() override;
  void generateContent() override;
  void resizeBackground() override;

  RouletteManager& rouletteManager;
  std::shared_ptr<rt::DisplayObject> picture_;
};

class WaitPopup : public InfoPopup {
 public:
  static constexpr const char* waitMessage = "Daily Reward\nWait:";

  using InfoPopup::InfoPopup;
  // The title becomes the message followed by the time; the box keeps the size of its first title.
  void changeTime(const std::string& time, const std::string& before_message = waitMessage);
};

}  // namespace brisella
