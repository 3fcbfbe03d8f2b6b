#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <random>
#include <string>
#include <tuple>

#include "runtime/render_raster.hpp"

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
    Raster byLines(0, 0, s.width, s.height, 1, 1), byRows(0, 0, s.width, s.height, 1, 1);
    for (Raster* r : {&byLines, &byRows}) {
      cairo_t* cr = cairo_create(r->surface);
      cairo_set_source_rgb(cr, 0.1, 0.8, 0.3);
      cairo_paint(cr);
      s.holes(cr);
      cairo_destroy(cr);
    }
    byLines.findOpaqueArea();
    findOpaqueAreaByRows(byRows);
    EXPECT_EQ(area(byRows), area(byLines)) << s.name;
  }
}

}  // namespace
