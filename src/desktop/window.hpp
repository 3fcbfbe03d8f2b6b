#pragma once
// The game's window: portrait, resizable, 9:16 fitted to the display (or the whole display where that is
// itself portrait), presented through SDL's plain window surface so that no OpenGL is ever loaded. The
// runtime composes its frames straight into that surface where it holds pixels as the frame does (a
// second screen's worth of memory and a copy per frame saved); elsewhere into a frame of the window's
// pixel size, copied over when shown. main owns it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/bitmap.hpp"

struct SDL_Window;

namespace desktop {

class Window {
 public:
  // The window, or nothing with the reason in `whyNot` (no display, say).
  static std::unique_ptr<Window> open(const std::string& title, std::string& whyNot);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int widthPx() const { return widthPx_; }
  int heightPx() const { return heightPx_; }
  double pixelsPerPoint() const { return pixelsPerPoint_; }
  std::uint32_t id() const;

  rt::BitmapData& frame() { return *frame_; }
  // Whether the frame is the window's own surface.
  bool composesOnScreen() const { return onScreen_; }
  // Takes the window's new size after it changed; returns whether it did.
  bool resized();
  // Shows the frame.
  void present();
  // Shows a first picture at once, before the art is read and the game starts: the app's icon on the
  // colours of its own background. It waits a little for the window to be on the screen first.
  void showFirstPicture();

  // The app's icon as rows of R, G, B, A bytes.
  struct Icon {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
  };

 private:
  Window(SDL_Window* window, std::optional<Icon> icon);
  void measure();
  void takeFrame();

  struct Destroy {
    void operator()(SDL_Window* window) const;
  };
  std::unique_ptr<SDL_Window, Destroy> window_;
  int widthPx_ = 0, heightPx_ = 0;
  double pixelsPerPoint_ = 1;
  std::unique_ptr<rt::BitmapData> frame_;
  bool onScreen_ = false;
  // Read once when the window opens, for the window manager and the first picture; let go after that.
  std::optional<Icon> icon_;
};

}  // namespace desktop
