#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/render_cache.hpp"

namespace rt {
namespace {

// The opaque run of each row that holds the middle column, [left, right); empty (left > middle) where
// the middle pixel of the row is not opaque. Read row by row, as the pixels lie in memory.
struct MiddleRuns {
  std::vector<int> left, right;
};

MiddleRuns middleRuns(const Raster& r) {
  const unsigned char* data = cairo_image_surface_get_data(r.surface);
  const int stride = cairo_image_surface_get_stride(r.surface), middle = r.width / 2;
  constexpr std::uint32_t kOpaque = 0xff000000;  // premultiplied: full alpha is the top byte alone
  MiddleRuns runs{std::vector<int>(static_cast<std::size_t>(r.height), middle + 1),
                  std::vector<int>(static_cast<std::size_t>(r.height), middle)};
  for (int y = 0; y < r.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    if (row[middle] < kOpaque) continue;
    int l = middle, rr = middle + 1;
    while (l > 0 && row[l - 1] >= kOpaque) --l;
    while (rr < r.width && row[rr] >= kOpaque) ++rr;
    runs.left[static_cast<std::size_t>(y)] = l;
    runs.right[static_cast<std::size_t>(y)] = rr;
  }
  return runs;
}

}  // namespace

// Grows a rectangle from the centre a line at a time on every side in turn while the lines are opaque,
// but reads each pixel at most once, row by row: a column is opaque over the rectangle's rows exactly
// when every one of those rows' middle runs reaches it, so the rows' furthest left and right starts
// stand for the columns. Reading the columns themselves again on every pass cost a large backdrop
// dozens of milliseconds.
void Raster::findOpaqueArea() {
  Raster& r = *this;
  r.ox0 = r.oy0 = r.ox1 = r.oy1 = 0;
  if (r.width < 2 || r.height < 2) return;
  cairo_surface_flush(r.surface);
  MiddleRuns runs = middleRuns(r);
  auto at = [](const std::vector<int>& v, int y) { return v[static_cast<std::size_t>(y)]; };
  int x0 = r.width / 2, y0 = r.height / 2, x1 = x0 + 1, y1 = y0 + 1;
  if (at(runs.left, y0) > x0) return;                                 // the centre is not opaque
  int mostLeft = at(runs.left, y0), leastRight = at(runs.right, y0);  // over the rows [y0, y1)
  auto takeRow = [&](int y) {
    mostLeft = std::max(mostLeft, at(runs.left, y));
    leastRight = std::min(leastRight, at(runs.right, y));
  };
  auto rowOpaque = [&](int y) { return at(runs.left, y) <= x0 && at(runs.right, y) >= x1; };
  for (bool grew = true; grew;) {
    grew = false;
    if (x0 > 0 && mostLeft <= x0 - 1) --x0, grew = true;
    if (x1 < r.width && leastRight >= x1 + 1) ++x1, grew = true;
    if (y0 > 0 && rowOpaque(y0 - 1)) takeRow(--y0), grew = true;
    if (y1 < r.height && rowOpaque(y1)) takeRow(y1++), grew = true;
  }
  // A small opaque part is not worth composing apart.
  constexpr double kLeast = 0.5;
  if (double(x1 - x0) * double(y1 - y0) < kLeast * r.width * r.height) return;
  r.ox0 = x0, r.oy0 = y0, r.ox1 = x1, r.oy1 = y1;
}

}  // namespace rt
