#pragma once
// Small drawings and pixel checks for the drawing tests: flat-coloured SVG rectangles and circles, and
// the colour of a pixel as 0xAARRGGBB (not premultiplied).

#include <cstdint>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "runtime/bitmap.hpp"
#include "runtime/svg.hpp"

namespace drawing {

inline std::shared_ptr<rt::SvgPiece> piece(const std::string& body) {
  return std::make_shared<rt::SvgPiece>("<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>",
                                        "test.svg:1");
}

inline std::string rectSvg(rt::Rect r, std::uint32_t rgb) {
  return fmt::format("<rect x='{}' y='{}' width='{}' height='{}' fill='#{:06x}'/>", r.x, r.y, r.width,
                     r.height, rgb);
}

// An opaque rectangle as a display object.
inline std::shared_ptr<rt::SvgShape> box(rt::Rect r, std::uint32_t rgb) {
  return rt::make<rt::SvgShape>(piece(rectSvg(r, rgb)));
}

inline std::shared_ptr<rt::SvgShape> disc(rt::Point centre, double radius, std::uint32_t rgb) {
  return rt::make<rt::SvgShape>(
      piece(fmt::format("<circle cx='{}' cy='{}' r='{}' fill='#{:06x}'/>", centre.x, centre.y, radius, rgb)));
}

inline std::uint32_t opaque(std::uint32_t rgb) {
  return 0xff000000 | rgb;
}

// Whether two colours differ by at most `tolerance` in every channel.
inline bool near(std::uint32_t a, std::uint32_t b, int tolerance = 2) {
  for (int shift = 0; shift < 32; shift += 8) {
    int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

inline std::string hex(std::uint32_t c) {
  return fmt::format("{:08x}", c);
}

// The number of pixels whose colours differ between two pictures of one size.
inline int differingPixels(const rt::BitmapData& a, const rt::BitmapData& b, int tolerance = 0) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) n += !near(a.getPixel32(x, y), b.getPixel32(x, y), tolerance);
  }
  return n;
}

}  // namespace drawing
