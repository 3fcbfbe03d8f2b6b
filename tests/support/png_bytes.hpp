#pragma once
// A small opaque PNG of the given size, drawn in memory, for tests that serve pictures; being painted
// all over, every point of it takes a tap.

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace sim {

inline std::vector<std::uint8_t> pngBytes(int width, int height) {
  std::vector<std::uint8_t> bytes;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* paint = cairo_create(surface);
  cairo_set_source_rgb(paint, 1, 0.55, 0.8);
  cairo_paint(paint);
  cairo_destroy(paint);
  cairo_surface_write_to_png_stream(
      surface,
      [](void* out, const unsigned char* data, unsigned int length) {
        auto* into = static_cast<std::vector<std::uint8_t>*>(out);
        into->insert(into->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

}  // namespace sim
