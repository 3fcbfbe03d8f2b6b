#pragma once
// Popup: the framework's modal window on a screen manager's root. Its content clip opens by growing from
// nothing and closes by growing to three times its size while fading out, above an optional dimming
// overlay that swallows presses and cancels the popup. Subclasses supply background, buttons and content.

#include <any>
#include <memory>
#include <optional>

#include "game/vesk/force/elements/overlay.hpp"
#include "game/vesk/force/pillar_clip.hpp"
#include "game/vesk/wit/animations/animation_object.hpp"

namespace vesk {

class BaseScreenManager;

class Popup : public PillarClip {
 public:
  static constexpr const char* OK_PRESSED = "ok_fired";
  static constexpr const char* CANCEL_PRESSED = "cancel_fired";
  static constexpr const char* EVENT_DESTROYED = "destroyed";
  static constexpr const char* SHOWED = "showed";

  // Made by rt::make; the construction steps that call the subclass's hooks run in build().
  explicit Popup(BaseScreenManager& manager, bool hasOverlay = true);

  template <class P, class... Args>
  static std::shared_ptr<P> make(Args&&... args) {
    auto popup = rt::make<P>(std::forward<Args>(args)...);
    static_cast<Popup&>(*popup).build();
    return popup;
  }

  rt::Action onCancel;
  rt::Action onOk;
  std::shared_ptr<PillarClip> container;
  double SHOW_TIME = 600;
  double CLOSE_TIME = 400;
  Properties DESTROY_ANIMATION;
  std::shared_ptr<rt::DisplayObject> background;
  std::shared_ptr<rt::Clip> okButton;
  std::shared_ptr<rt::Clip> cancelButton;
  int offsetY = 10, offsetX = 10;
  std::any okValue, cancelValue;
  std::shared_ptr<Overlay> overlay;
  bool hasOverlay;
  BaseScreenManager& manager;
  rt::Container* parentGiven = nullptr;  // the parent given to init
  std::optional<rt::Rect> contentRectangle;

  void init(rt::Container& parent, std::any okValue = {}, std::any cancelValue = {});
  void show();
  void destroy() override;
  void atOk(rt::Event& event);
  void atCancel(rt::Event& event);
  void scaleToScreen(double widthShare = 0.75, double heightShare = 0.15);
  virtual void destroyCompleting();
  virtual void showEnd();

 protected:
  virtual void build();
  virtual void generateBackground();
  virtual void generateButtons();
  virtual void generateContent();
  virtual void resizeBackground() {}
  Core& root() const;

 private:
  double shownScaleX_ = 1, shownScaleY_ = 1;
};

}  // namespace vesk
