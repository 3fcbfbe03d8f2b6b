#include "desktop/window.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <SDL.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "desktop/assets_folder.hpp"
#include "desktop/log.hpp"

namespace desktop {
namespace {

constexpr double portraitWidth = 9, portraitHeight = 16;
constexpr double displayShare = 0.9;  // of the usable height, leaving room for the title bar
constexpr std::uint32_t blankFrame = 0xff000000;
constexpr int rgbaBytes = 4;
std::string appIconFile() {
  return (assetsFolder() / "icon" / "brisella-256.png").string();
}
// The first picture's background runs down from the icon's lavender to its pink.
constexpr std::uint32_t firstPictureTop = 0xffd6b6fd, firstPictureBottom = 0xfffaa0cd;
constexpr std::uint32_t windowOnScreenMs = 200;  // the longest the first picture waits for the window

SDL_Rect windowPlace() {
  SDL_Rect usable{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960};
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return usable;
  if (bounds.h > bounds.w) return bounds;
  int height = static_cast<int>(bounds.h * displayShare);
  int width = static_cast<int>(height * portraitWidth / portraitHeight);
  return {bounds.x + (bounds.w - width) / 2, bounds.y + (bounds.h - height) / 2, width, height};
}

// SDL falls back on drivers that draw into memory when it finds no display; those only count when asked
// for by name.
bool named(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

bool displayNamed() {
  return named("DISPLAY") || named("WAYLAND_DISPLAY") || named("SDL_VIDEODRIVER");
}

bool showsAnything() {
  std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  bool asked = named("SDL_VIDEODRIVER");
  return asked || (driver != "offscreen" && driver != "dummy");
}

// Without its icon the game still runs, so a missing file is only logged.
std::optional<Window::Icon> readIcon() {
  std::string iconFile = appIconFile();
  GError* error = nullptr;
  GdkPixbuf* loaded = gdk_pixbuf_new_from_file(iconFile.c_str(), &error);
  if (!loaded) {
    log("window icon not loaded: {}", error ? error->message : iconFile);
    if (error) g_error_free(error);
    return std::nullopt;
  }
  GdkPixbuf* withAlpha =
      gdk_pixbuf_get_has_alpha(loaded) ? loaded : gdk_pixbuf_add_alpha(loaded, FALSE, 0, 0, 0);
  Window::Icon icon{gdk_pixbuf_get_width(withAlpha), gdk_pixbuf_get_height(withAlpha), {}};
  const std::size_t rowBytes = static_cast<std::size_t>(icon.width) * rgbaBytes;
  icon.rgba.resize(rowBytes * icon.height);
  const guchar* pixels = gdk_pixbuf_get_pixels(withAlpha);
  int stride = gdk_pixbuf_get_rowstride(withAlpha);
  for (int y = 0; y < icon.height; ++y)
    std::copy_n(pixels + static_cast<std::ptrdiff_t>(y) * stride, rowBytes, icon.rgba.begin() + y * rowBytes);
  if (withAlpha != loaded) g_object_unref(withAlpha);
  g_object_unref(loaded);
  return icon;
}

// The window manager shows the icon in the title bar and the task switcher.
void setIcon(SDL_Window* window, const Window::Icon& icon) {
  // Rows of R, G, B, A bytes, as SDL's RGBA32 lays them out on either byte order.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width, icon.height,
                                         32, icon.width * rgbaBytes, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

std::uint32_t mix(std::uint32_t from, std::uint32_t to, double share) {
  std::uint32_t out = 0xff000000;
  for (int shift = 0; shift < 24; shift += 8) {
    double a = (from >> shift) & 0xff, b = (to >> shift) & 0xff;
    out |= static_cast<std::uint32_t>(std::lround(a + (b - a) * share)) << shift;
  }
  return out;
}

void fillRows(rt::BitmapData& frame) {
  for (int y = 0; y < frame.height(); ++y) {
    std::uint32_t colour = mix(firstPictureTop, firstPictureBottom, static_cast<double>(y) / frame.height());
    auto* row =
        reinterpret_cast<std::uint32_t*>(frame.data() + static_cast<std::ptrdiff_t>(y) * frame.stride());
    std::fill(row, row + frame.width(), colour);
  }
}

// Lays the icon's RGBA pixels over the frame's opaque ARGB words, centred.
void drawCentred(rt::BitmapData& frame, const Window::Icon& icon) {
  int w = icon.width, h = icon.height;
  int left = (frame.width() - w) / 2, top = (frame.height() - h) / 2;
  for (int y = std::max(0, -top); y < h && top + y < frame.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(frame.data() +
                                                 static_cast<std::ptrdiff_t>(top + y) * frame.stride());
    for (int x = std::max(0, -left); x < w && left + x < frame.width(); ++x) {
      const std::uint8_t* p = icon.rgba.data() + (static_cast<std::ptrdiff_t>(y) * w + x) * rgbaBytes;
      double alpha = p[3] / 255.0;
      std::uint32_t colour = 0xff000000u | (p[0] << 16) | (p[1] << 8) | p[2];
      row[left + x] = mix(row[left + x], colour, alpha);
    }
  }
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, std::string& whyNot) {
  // The plain window surface is all the game needs; a GL context would cost time and memory at start.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (!displayNamed()) {
    whyNot = "no display";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    whyNot = SDL_GetError();
    return nullptr;
  }
  if (!showsAnything()) {
    whyNot = "no display";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Rect place = windowPlace();
  SDL_Window* window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window) {
    whyNot = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  std::optional<Icon> icon = readIcon();
  if (icon) setIcon(window, *icon);
  return std::unique_ptr<Window>(new Window(window, std::move(icon)));
}

Window::Window(SDL_Window* window, std::optional<Icon> icon) : window_(window), icon_(std::move(icon)) {
  measure();
}

void Window::Destroy::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}

Window::~Window() {
  frame_.reset();  // it may stand on the window's memory
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t Window::id() const {
  return SDL_GetWindowID(window_.get());
}

void Window::measure() {
  int points = 0, pointsHigh = 0;
  SDL_GetWindowSize(window_.get(), &points, &pointsHigh);
  SDL_GetWindowSizeInPixels(window_.get(), &widthPx_, &heightPx_);
  widthPx_ = std::max(widthPx_, 1);
  heightPx_ = std::max(heightPx_, 1);
  pixelsPerPoint_ = points > 0 ? static_cast<double>(widthPx_) / points : 1;
  takeFrame();
}

// SDL makes the window's surface anew when the window's size changes, and frees the old one then, so
// the frame is taken again with each new size.
void Window::takeFrame() {
  frame_.reset();
  onScreen_ = false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  // Opaque ARGB32 words are what a surface of 32-bit RGB words shows, the top byte unused or alpha.
  bool sameWords = surface && !SDL_MUSTLOCK(surface) && surface->w == widthPx_ && surface->h == heightPx_ &&
                   (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                    surface->format->format == SDL_PIXELFORMAT_ARGB8888);
  if (sameWords)
    frame_ = rt::BitmapData::over(static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h,
                                  surface->pitch);
  if (frame_) {
    onScreen_ = true;
    frame_->fillRect({0, 0, double(widthPx_), double(heightPx_)}, blankFrame);
    return;
  }
  frame_ = std::make_unique<rt::BitmapData>(widthPx_, heightPx_, false, blankFrame);
}

bool Window::resized() {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  if (width == widthPx_ && height == heightPx_) return false;
  measure();
  return true;
}

void Window::showFirstPicture() {
  fillRows(*frame_);
  if (icon_) drawCentred(*frame_, *icon_);
  icon_.reset();
  // What is drawn before the window is on the screen is lost; its first exposure says that it is.
  for (std::uint32_t start = SDL_GetTicks(); SDL_GetTicks() - start < windowOnScreenMs; SDL_Delay(1)) {
    SDL_PumpEvents();
    SDL_Event events[8];
    int count = SDL_PeepEvents(events, 8, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    bool exposed = false;
    for (int i = 0; i < count; ++i) exposed |= events[i].window.event == SDL_WINDOWEVENT_EXPOSED;
    if (exposed) break;
  }
  present();
}

void Window::present() {
  if (onScreen_) {
    // Fails only between a change of size and its event, after which a new frame is composed.
    SDL_UpdateWindowSurface(window_.get());
    return;
  }
  SDL_Surface* target = SDL_GetWindowSurface(window_.get());
  if (!target) {
    log("window cannot be drawn: {}", SDL_GetError());
    return;
  }
  // The frame is opaque, so Cairo's premultiplied ARGB32 reads as plain ARGB8888 words.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(frame_->data(), frame_->width(), frame_->height(),
                                                           32, frame_->stride(), SDL_PIXELFORMAT_ARGB8888);
  if (!source) return;
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(source, nullptr, target, nullptr);
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurface(window_.get());
}

}  // namespace desktop
