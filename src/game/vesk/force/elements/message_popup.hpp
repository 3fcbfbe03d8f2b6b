#pragma once
// MessagePopup: a Popup with a title and a message in the subclass's font, centred over its background.

#include <memory>
#include <string>

#include "game/vesk/force/elements/popup.hpp"
#include "runtime/text.hpp"

namespace vesk {

class MessagePopup : public Popup {
 public:
  explicit MessagePopup(BaseScreenManager& manager, bool hasOverlay = true) : Popup(manager, hasOverlay) {}

  std::shared_ptr<rt::TextField> titleText;
  std::shared_ptr<rt::TextField> messageText;
  rt::TextFormat titleTextFormat;
  rt::TextFormat messageTextFormat;
  std::string font;  // the face both fields draw in

  void initialiseText(const std::string& title, const std::string& message);
  void changeText(const std::string& title, const std::string& message);
  void centerTheText();
  void resizeBackgroundWidth(double offset);

 protected:
  void build() override;
  virtual void setFont() {}
  virtual void setTitleTextFormat();
  virtual void setMessageTextFormat();
  void generateContent() override;
  void resizeBackground() override;
};

}  // namespace vesk
