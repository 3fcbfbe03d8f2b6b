/*
 * Holds pixel images in cairo surfaces, fills them from encoded pictures, fills or drawings, and
 * shows them through a display object. Decoding runs from decodePixbuf, whose size callback can
 * refuse or shrink a picture, to fromPixbuf, which copies the result into a new bitmap. Pixels are
 * stored as premultiplied 32-bit ARGB, while the colours passed to fillRect and returned by
 * getPixel32 are not premultiplied. Code that writes through data() must call touch() afterwards,
 * so that cairo and the runtime learn of the change.
 */
#include "runtime/bitmap.hpp"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>

#include "runtime/renderer.hpp"
#include "runtime/runtime.hpp"

namespace rt {
namespace {

// Atomic, so that bitmaps made on different threads still get different ids.
std::atomic<std::uint64_t> nextBitmapId{1};

cairo_surface_t* surfaceOf(void* s) {
  return static_cast<cairo_surface_t*>(s);
}

// Encoded pictures are fed to the decoder in slices, so that a refused size stops it early.
constexpr std::size_t kDecodeSlice = 64 * 1024;
// Names as gdk-pixbuf reports them. checkSize refuses other formats even when an installed loader
// could read them.
constexpr std::array<const char*, 3> kDecodedFormats = {"png", "jpeg", "gif"};

void setSource(cairo_t* cr, std::uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                        (argb & 0xff) / 255.0, (argb >> 24) / 255.0);
}

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255
// = 100.
std::uint8_t premultiply(std::uint8_t c, std::uint8_t a) {
  return static_cast<std::uint8_t>((c * a + 127) / 255);
}

// What the size-prepared notice learned of a picture before its pixels were decoded.
struct DecodeCheck {
  // A picture above these limits is refused, not scaled down; only the fit size below scales.
  int maxWidth, maxHeight;
  int fitWidth = 0, fitHeight = 0;  // decoded scaled down to fit when larger (0: as it is)
  int width = 0, height = 0;        // the picture's own size
  bool refused = false;
};

// The size at which a picture fits the box, keeping its shape; its own size when it fits already.
std::pair<int, int> fittedSize(int width, int height, int fitWidth, int fitHeight) {
  if (fitWidth < 1 || fitHeight < 1 || (width <= fitWidth && height <= fitHeight)) return {width, height};
  // The tighter side sets the scale: 4000 x 1000 in a box of 800 x 600 takes 0.2 rather than 0.6
  // and becomes 800 x 200. The lower limit of 1 keeps a very thin picture from rounding to
  // nothing.
  double scale = std::min(double(fitWidth) / width, double(fitHeight) / height);
  return {std::max(1, static_cast<int>(std::lround(width * scale))),
          std::max(1, static_cast<int>(std::lround(height * scale)))};
}

// Called by the loader during a write, once it knows the dimensions. On refusal width and height
// in the check stay 0.
void checkSize(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* check = static_cast<DecodeCheck*>(data);
  GdkPixbufFormat* format = gdk_pixbuf_loader_get_format(loader);
  gchar* name = format ? gdk_pixbuf_format_get_name(format) : nullptr;
  bool known = name && std::any_of(kDecodedFormats.begin(), kDecodedFormats.end(),
                                   [&](const char* f) { return std::string(f) == name; });
  g_free(name);
  if (!known || width < 1 || height < 1 || width > check->maxWidth || height > check->maxHeight) {
    check->refused = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);  // no size at all stops the decoder before it allocates
    return;
  }
  check->width = width;
  check->height = height;
  auto [fitWidth, fitHeight] = fittedSize(width, height, check->fitWidth, check->fitHeight);
  if (fitWidth != width || fitHeight != height) gdk_pixbuf_loader_set_size(loader, fitWidth, fitHeight);
}

// Feeds the bytes to a loader; the first frame as a pixbuf (owned by the caller), or null.
GdkPixbuf* decodePixbuf(std::span<const std::uint8_t> bytes, DecodeCheck& check) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  g_signal_connect(loader, "size-prepared", G_CALLBACK(checkSize), &check);
  bool ok = true;
  // 150000 bytes go in as two slices of 65536 and one of 18928. The loop ends at the first failed
  // write or refusal.
  for (std::size_t at = 0; ok && !check.refused && at < bytes.size(); at += kDecodeSlice) {
    std::size_t n = std::min(kDecodeSlice, bytes.size() - at);
    ok = gdk_pixbuf_loader_write(loader, bytes.data() + at, n, nullptr);
  }
  // The close stands before "&& ok" so that it runs even after a failed write; a loader has to be
  // closed before its last reference goes. It also reports data that ended too early.
  ok = gdk_pixbuf_loader_close(loader, nullptr) && ok;
  GdkPixbuf* pixbuf = nullptr;
  if (ok && !check.refused) {
    // The frame belongs to the loader, but the orientation call returns a reference of its own,
    // which survives the unref below.
    if (GdkPixbuf* frame = gdk_pixbuf_loader_get_pixbuf(loader))
      pixbuf = gdk_pixbuf_apply_embedded_orientation(frame);
  }
  g_object_unref(loader);
  return pixbuf;
}

// Expects a bitmap of the pixbuf's size and at least three 8-bit channels. Both sides may pad
// their rows, so each row start is computed from its own stride.
void copyPixels(GdkPixbuf* pixbuf, BitmapData& out) {
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
  const int inStride = gdk_pixbuf_get_rowstride(pixbuf);
  const guint8* in = gdk_pixbuf_read_pixels(pixbuf);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(out.data() + y * out.stride());
    const guint8* p = in + static_cast<std::ptrdiff_t>(y) * inStride;
    for (int x = 0; x < out.width(); ++x, p += channels) {
      std::uint8_t a = alpha ? p[3] : 0xff;
      row[x] = static_cast<std::uint32_t>(a) << 24 | premultiply(p[0], a) << 16 | premultiply(p[1], a) << 8 |
               premultiply(p[2], a);
    }
  }
}

// The pixbuf's pixels as a bitmap; lets go of the pixbuf.
std::shared_ptr<BitmapData> fromPixbuf(GdkPixbuf* pixbuf) {
  if (!pixbuf) return nullptr;
  std::shared_ptr<BitmapData> out;
  // Any other pixel layout gives null, and the pixbuf is still released below.
  if (gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 && gdk_pixbuf_get_n_channels(pixbuf) >= 3) {
    out = std::make_shared<BitmapData>(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf),
                                       gdk_pixbuf_get_has_alpha(pixbuf));
    copyPixels(pixbuf, *out);
    out->touch();
  }
  g_object_unref(pixbuf);
  return out;
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fill)
    : width_(width), height_(height), transparent_(transparent), id_(nextBitmapId++) {
  if (width < 1 || height < 1 || width > maxSide || height > maxSide) {
    throw std::invalid_argument("a bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                                " pixels cannot be made");
  }
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surfaceOf(surface_)) != CAIRO_STATUS_SUCCESS) {
    // The destructor does not run when a constructor throws, so the surface is released here.
    cairo_surface_destroy(surfaceOf(surface_));
    throw std::bad_alloc();
  }
  stride_ = cairo_image_surface_get_stride(surfaceOf(surface_));
  // A new cairo image surface starts out fully clear, so a transparent bitmap with a fill of alpha
  // 0 needs no work. An opaque one is always filled, because fillRect raises its alpha to 255.
  if (fill >> 24 || !transparent) fillRect({0, 0, double(width), double(height)}, fill);
}

// Takes over the surface, which the destructor then releases. The bitmap counts as opaque.
BitmapData::BitmapData(void* surface, int width, int height)
    : width_(width),
      height_(height),
      stride_(cairo_image_surface_get_stride(surfaceOf(surface))),
      transparent_(false),
      surface_(surface),
      id_(nextBitmapId++) {}

// Wraps the caller's memory without copying it, so the pixels must outlive the bitmap and are not
// freed with it. The stride has to be exactly what cairo computes for the width, for example 400
// bytes for 100 pixels.
std::unique_ptr<BitmapData> BitmapData::over(std::uint8_t* pixels, int width, int height, int stride) {
  if (!pixels || width < 1 || height < 1 || width > maxSide || height > maxSide ||
      stride != cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width))
    return nullptr;
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return std::unique_ptr<BitmapData>(new BitmapData(surface, width, height));
}

BitmapData::~BitmapData() {
  cairo_surface_destroy(surfaceOf(surface_));
}

// Returns null when the picture is refused or does not decode. The caller's limits can only lower
// maxSide, never raise it.
std::shared_ptr<BitmapData> BitmapData::decode(std::span<const std::uint8_t> bytes, int maxWidth,
                                               int maxHeight) {
  DecodeCheck check{std::min(maxWidth, maxSide), std::min(maxHeight, maxSide)};
  return fromPixbuf(decodePixbuf(bytes, check));
}

BitmapData::Fitted BitmapData::decodeToFit(std::span<const std::uint8_t> bytes, int fitWidth, int fitHeight) {
  DecodeCheck check{largestDecoded, largestDecoded, fitWidth, fitHeight};
  // Braces evaluate from left to right, so decoding has filled in the check before its width and
  // height are read. Parentheses would not promise that order.
  Fitted out{fromPixbuf(decodePixbuf(bytes, check)), check.width, check.height};
  if (!out.pixels) return {};
  // A picture that its own orientation turns a quarter is decoded upright.
  bool turned = (out.pixels->width() > out.pixels->height()) != (out.ownWidth > out.ownHeight);
  // A 4000 x 3000 photo stored on its side and fitted to 800 x 800 comes out as 600 x 800, so its
  // own size is reported as 3000 x 4000.
  if (turned) std::swap(out.ownWidth, out.ownHeight);
  return out;
}

// Marking the surface dirty makes cairo drop what it cached of the old pixels. Bitmaps also work
// without a runtime, hence the check.
void BitmapData::touch() {
  cairo_surface_mark_dirty(surfaceOf(surface_));
  ++version_;
  if (Runtime::exists()) Runtime::current().markChanged();
}

void BitmapData::draw(DisplayObject& source, const Matrix& matrix, bool smoothing) {
  if (Runtime::exists()) {
    Runtime::current().renderer().capture(source, *this, matrix, smoothing);
  } else {
    Renderer().capture(source, *this, matrix, smoothing);
  }
  touch();  // drawing goes over the pixels, so an opaque bitmap stays opaque
}

void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
  if (!transparent_) argb |= 0xff000000;
  cairo_t* cr = cairo_create(surfaceOf(surface_));
  // SOURCE replaces the pixels instead of blending, so filling a transparent bitmap with 0 erases
  // the area.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  setSource(cr, argb);
  // Both edges are rounded, not the width, so neighbouring rectangles meet without a gap: one
  // ending at 1.6 and one starting there both use 2.
  double x0 = std::round(r.x), y0 = std::round(r.y);
  cairo_rectangle(cr, x0, y0, std::round(r.right()) - x0, std::round(r.bottom()) - y0);
  cairo_fill(cr);
  cairo_destroy(cr);
  touch();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surfaceOf(surface_));
  std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data() + y * stride_)[x];
  std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  // Undoes the premultiplying with rounding, which can be off by a little: 200 at alpha 128 is
  // stored as 100 and reads back as 199.
  auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return a << 24 | un((p >> 16) & 0xff) << 16 | un((p >> 8) & 0xff) << 8 | un(p & 0xff);
}

// The flush finishes pending cairo drawing before the memory is touched directly.
std::uint8_t* BitmapData::data() {
  cairo_surface_flush(surfaceOf(surface_));
  return cairo_image_surface_get_data(surfaceOf(surface_));
}

const std::uint8_t* BitmapData::data() const {
  cairo_surface_flush(surfaceOf(surface_));
  return cairo_image_surface_get_data(surfaceOf(surface_));
}

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing)
    : data_(std::move(data)), smoothing_(smoothing) {}

// Invalidates even when the same bitmap is set again. Null is allowed and leaves nothing to show
// or hit.
void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
  data_ = std::move(data);
  invalidate();
}

void Bitmap::setSmoothing(bool s) {
  if (s == smoothing_) return;
  smoothing_ = s;
  invalidate();
}

Rect Bitmap::contentBounds() const {
  if (!data_) return {};
  return {0, 0, double(data_->width()), double(data_->height())};
}

// Only pixels with some alpha are hit, so clear areas let the point through. The bounds test comes
// first, which means the casts only cut off fractions: 3.7 falls in column 3.
bool Bitmap::hitsOwnContent(Point local) const {
  if (!data_ || !contentBounds().contains(local)) return false;
  return (data_->getPixel32(static_cast<int>(local.x), static_cast<int>(local.y)) >> 24) != 0;
}

}  // namespace rt
