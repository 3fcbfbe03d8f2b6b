#pragma once
// Overlay: the full-screen dimming rectangle beneath a popup. It fades in and out and, while shown,
// swallows presses and clicks on it before anything else hears them, and says "clicked".

#include <memory>

#include "game/vesk/force/pillar_clip.hpp"

namespace vesk {

class Overlay : public Background {
 public:
  static constexpr const char* CLICKED = "clicked";
  static constexpr const char* HIDE_FINISED = "hide_finished";
  static constexpr const char* SHOW_FINISHED = "show_finished";

  explicit Overlay(Core& root);

  double show_time = 500, hide_time = 500;
  std::shared_ptr<rt::Clip> theOverlay;
  bool available = false;
  double overlay_alpha = 1;
  bool clickable = true;

  void init(rt::Container& parent, double width, double height, double alpha = 0.8, std::uint32_t colour = 0);
  void show();
  void hide();
  void registerEvents();
  void unregisterEvents();
  void beginVisible();

 private:
  void swallowPress(rt::Event& event);
  void swallowClick(rt::Event& event);
  void shown();
  void hidden();
};

}  // namespace vesk
