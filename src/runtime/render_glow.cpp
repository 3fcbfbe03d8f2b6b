/*
 * Turns the alpha of an image surface into a blurred A8 mask and paints the glow's colour through
 * it. The reach and the blur both take their radii from passRadius, so a margin sized by glowReach
 * holds what paintGlow spreads.
 */
#include "runtime/render_glow.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {
namespace {

// Two box blurs in a row come close to a Gaussian; each spreads a quarter of the blur size.
constexpr int kBlurPasses = 2;
constexpr double kSpreadPerPass = 0.25;

// A blur of 10 at scale 1.5 gives 3.75, rounded to a radius of 4 and so a window of 9 pixels.
// Small blurs can round to 0, which boxBlur treats as nothing to do.
int passRadius(double blur, double scale) { return std::max(0, static_cast<int>(std::lround(blur * scale * kSpreadPerPass))); }

// One box blur of the given radius along rows (step 1) or columns (step = width), in place.
void boxBlur(std::vector<float>& a, int width, int height, int radius, bool alongRows) {
  if (radius <= 0) return;
  int lines = alongRows ? height : width, length = alongRows ? width : height;
  int step = alongRows ? 1 : width, lineStep = alongRows ? width : 1;
  // The results overwrite the pixels in place, while the sliding sum still needs the old values,
  // so it reads them from this copy.
  std::vector<float> line(static_cast<std::size_t>(length));
  float norm = 1.0f / static_cast<float>(2 * radius + 1);
  for (int l = 0; l < lines; ++l) {
    float* p = a.data() + static_cast<std::ptrdiff_t>(l) * lineStep;
    for (int i = 0; i < length; ++i) line[i] = p[static_cast<std::ptrdiff_t>(i) * step];
    float sum = 0;
    // Pixels past either end count as zero but norm still divides by the full window. With radius
    // 1, a line of 0, 1, 0 becomes a third in each place.
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < length) ? line[i] : 0;
    for (int i = 0; i < length; ++i) {
      p[static_cast<std::ptrdiff_t>(i) * step] = sum * norm;
      // Moving the window one pixel on drops one value and takes in one, so the cost per pixel
      // does not grow with the radius.
      int out = i - radius, in = i + radius + 1;
      if (out >= 0) sum -= line[out];
      if (in < length) sum += line[in];
    }
  }
}

}  // namespace

int glowReach(const Glow& glow, double scaleX, double scaleY) {
  return kBlurPasses * std::max(passRadius(glow.blurX, scaleX), passRadius(glow.blurY, scaleY)) + 1;
}

void paintGlow(cairo_t* cr, cairo_surface_t* content, int x, int y, const Glow& glow, double scaleX,
               double scaleY, double alpha) {
  // Cairo must finish any pending drawing before the pixels are read directly.
  cairo_surface_flush(content);
  int w = cairo_image_surface_get_width(content), h = cairo_image_surface_get_height(content);
  int stride = cairo_image_surface_get_stride(content);
  const unsigned char* pixels = cairo_image_surface_get_data(content);
  if (w <= 0 || h <= 0 || !pixels) return;
  // The coverage that glows: the shape's for an outer glow, the inverse of it for an inner one.
  std::vector<float> cover(static_cast<std::size_t>(w) * h), shape(cover.size());
  for (int j = 0; j < h; ++j) {
    auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(j) * stride);
    for (int i = 0; i < w; ++i) {
      float a = static_cast<float>(row[i] >> 24) / 255.0f;
      shape[j * w + i] = a;
      cover[j * w + i] = glow.inner ? 1 - a : a;
    }
  }
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    boxBlur(cover, w, h, passRadius(glow.blurX, scaleX), true);
    boxBlur(cover, w, h, passRadius(glow.blurY, scaleY), false);
  }
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  unsigned char* out = cairo_image_surface_get_data(mask);
  int maskStride = cairo_image_surface_get_stride(mask);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      // A strength above 1 saturates: coverage 0.3 at strength 4 would be 1.2 and is held at 1,
      // which also keeps the byte below within 255.
      float v = std::min(1.0f, cover[j * w + i] * static_cast<float>(glow.strength));
      // The shape's own coverage confines an inner glow to the shape and keeps its soft edges.
      if (glow.inner) v *= shape[j * w + i];
      out[j * maskStride + i] = static_cast<unsigned char>(std::lround(v * 255));
    }
  }
  // The mask's bytes were written directly, so cairo has to be told before it uses the surface.
  cairo_surface_mark_dirty(mask);
  std::uint32_t c = glow.color;
  cairo_set_source_rgba(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0,
                        std::clamp(glow.alpha * alpha, 0.0, 1.0));
  cairo_mask_surface(cr, mask, x, y);
  cairo_surface_destroy(mask);
}

}  // namespace rt
