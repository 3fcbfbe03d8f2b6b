#pragma once
// Small opaque PNGs of the given size, drawn in memory, for tests that serve pictures; being painted
// all over, every point of them takes a tap.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

// The surface as PNG bytes; it is destroyed.
inline std::vector<std::uint8_t> pngOf(cairo_surface_t* surface) {
  std::vector<std::uint8_t> bytes;
  cairo_surface_flush(surface);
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

inline std::vector<std::uint8_t> pngBytes(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* paint = cairo_create(surface);
  cairo_set_source_rgb(paint, 1, 0.55, 0.8);
  cairo_paint(paint);
  cairo_destroy(paint);
  return pngOf(surface);
}

// An opaque PNG of random colours, which hardly compresses: some kilobytes for every hundred pixels square.
inline std::vector<std::uint8_t> noisyPngBytes(int width, int height) {
  constexpr std::uint32_t opaque = 0xff000000;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  std::uint32_t seed = 12345;
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525u + 1013904223u;  // a plain linear congruential step
      row[x] = opaque | (seed >> 8);
    }
  }
  cairo_surface_mark_dirty(surface);
  return pngOf(surface);
}

}  // namespace sim
