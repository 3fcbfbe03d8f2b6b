#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <tuple>

#include "runtime/render_cache.hpp"

namespace {

using namespace rt;

// A raster painted opaque, then cleared or half cleared where `holes` says.
struct Shape {
  std::string name;
  int width, height;
  std::function<void(cairo_t*)> holes;
};

std::tuple<int, int, int, int> area(const Raster& r) {
  return {r.ox0, r.oy0, r.ox1, r.oy1};
}

void clearRect(cairo_t* cr, double x, double y, double w, double h, double alpha = 0) {
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, alpha);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// The plain way, for reference: grows the rectangle from the centre, a line at a time on every side in
// turn, while the lines are opaque, reading each line's pixels afresh.
std::tuple<int, int, int, int> grownLineByLine(const Raster& raster) {
  cairo_surface_flush(raster.surface);
  const unsigned char* data = cairo_image_surface_get_data(raster.surface);
  const int stride = cairo_image_surface_get_stride(raster.surface), width = raster.width,
            height = raster.height;
  auto opaqueAt = [&](int x, int y) {
    return (reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x] >>
            24) == 0xff;
  };
  auto rowOpaque = [&](int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x) {
      if (!opaqueAt(x, y)) return false;
    }
    return true;
  };
  auto columnOpaque = [&](int x, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      if (!opaqueAt(x, y)) return false;
    }
    return true;
  };
  if (width < 2 || height < 2 || !opaqueAt(width / 2, height / 2)) return {0, 0, 0, 0};
  int l = width / 2, t = height / 2, r = l + 1, b = t + 1;
  for (bool grew = true; grew;) {
    grew = false;
    if (l > 0 && columnOpaque(l - 1, t, b)) --l, grew = true;
    if (r < width && columnOpaque(r, t, b)) ++r, grew = true;
    if (t > 0 && rowOpaque(t - 1, l, r)) --t, grew = true;
    if (b < height && rowOpaque(b, l, r)) ++b, grew = true;
  }
  constexpr double kLeast = 0.5;  // as the renderer: a small opaque part is not composed apart
  if (double(r - l) * double(b - t) < kLeast * width * height) return {0, 0, 0, 0};
  return {l, t, r, b};
}

// The rectangle read row by row is the one grown a line at a time from the centre, whatever the shape.
TEST(OpaqueArea, ReadByRowsIsTheRectangleGrownFromTheCentre) {
  std::vector<Shape> shapes{
      {"whole", 40, 30, [](cairo_t*) {}},
      {"tiny", 1, 1, [](cairo_t*) {}},
      {"two rows", 7, 2, [](cairo_t*) {}},
      {"clear centre", 40, 30, [](cairo_t* cr) { clearRect(cr, 19, 14, 3, 3); }},
      {"nearly opaque rim", 40, 30,
       [](cairo_t* cr) {
         clearRect(cr, 0, 0, 40, 2, 0.99);
         clearRect(cr, 0, 0, 3, 30, 0.99);
       }},
      {"hole beside the centre", 41, 31, [](cairo_t* cr) { clearRect(cr, 26, 12, 2, 2); }},
      {"bay low on the left", 50, 40, [](cairo_t* cr) { clearRect(cr, 0, 37, 9, 3); }},
      {"disc", 60, 45,
       [](cairo_t* cr) {
         cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
         cairo_paint(cr);
         cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
         cairo_set_source_rgb(cr, 1, 0, 0);
         cairo_arc(cr, 30, 22, 21, 0, 6.3);
         cairo_fill(cr);
       }},
  };
  std::mt19937 random(7);
  for (int i = 0; i < 40; ++i) {
    int seed = static_cast<int>(random());
    shapes.push_back({"holes " + std::to_string(i), 30 + i % 7, 20 + i % 5, [seed](cairo_t* cr) {
                        std::mt19937 r(static_cast<unsigned>(seed));
                        for (int h = 0; h < 4; ++h)
                          clearRect(cr, r() % 36, r() % 24, 1 + r() % 6, 1 + r() % 6, (r() % 2) * 0.5);
                      }});
  }
  for (const Shape& s : shapes) {
    Raster raster(0, 0, s.width, s.height, 1, 1);
    cairo_t* cr = cairo_create(raster.surface);
    cairo_set_source_rgb(cr, 0.1, 0.8, 0.3);
    cairo_paint(cr);
    s.holes(cr);
    cairo_destroy(cr);
    raster.findOpaqueArea();
    EXPECT_EQ(area(raster), grownLineByLine(raster)) << s.name;
  }
}

}  // namespace
