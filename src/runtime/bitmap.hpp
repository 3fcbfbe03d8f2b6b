#pragma once
// Pixel pictures. BitmapData holds premultiplied 32-bit pixels on a Cairo image surface; it is shared by
// whoever shows or paints with it (Bitmap objects, pattern brushes, the device's screen). Bitmap shows one
// in the display tree.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/display.hpp"

namespace rt {

class BitmapData {
 public:
  // Pixels start at `fill` (0xAARRGGBB, not premultiplied); an opaque bitmap (`transparent` false) keeps
  // every pixel opaque. Throws std::invalid_argument for sizes outside 1..maxSide.
  static constexpr int maxSide = 8192;
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fill = 0x00000000);
  ~BitmapData();
  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;
  // An opaque bitmap over pixels that the caller owns and keeps for as long as the bitmap lives (a
  // window's own screen memory): rows of `stride` bytes in Cairo's ARGB32 layout. Null when Cairo cannot
  // take that layout.
  static std::unique_ptr<BitmapData> over(std::uint8_t* pixels, int width, int height, int stride);

  // Pictures of more pixels a side than this are not decoded, unless a caller allows them.
  static constexpr int largestDecoded = 4096;
  // From encoded bytes (PNG, JPEG, GIF); null when they are no picture or larger than the limits.
  static std::shared_ptr<BitmapData> decode(std::span<const std::uint8_t> bytes,
                                            int maxWidth = largestDecoded, int maxHeight = largestDecoded);
  // The same, for a picture that never shows at more than fitWidth x fitHeight pixels: a larger one is
  // decoded scaled down to fit, keeping its shape, so that no memory holds pixels that cannot be seen.
  struct Fitted {
    std::shared_ptr<BitmapData> pixels;
    int ownWidth = 0, ownHeight = 0;  // the picture's own size
  };
  static Fitted decodeToFit(std::span<const std::uint8_t> bytes, int fitWidth, int fitHeight);

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }

  // Draws an object (and its children) with the given matrix from its own coordinates into the pixels,
  // over what they hold. The object's own place, scale, turn, opacity and visibility are not applied;
  // hidden children are left out. `smoothing` smooths scaled pictures.
  void draw(DisplayObject& source, const Matrix& matrix = {}, bool smoothing = true);
  // Sets the pixels of the rectangle (rounded to whole pixels) to the colour.
  void fillRect(const Rect& r, std::uint32_t argb);
  std::uint32_t getPixel32(int x, int y) const;  // 0xAARRGGBB, not premultiplied

  // Raw premultiplied ARGB32 rows (Cairo's layout), for the renderer and the device.
  std::uint8_t* data();
  const std::uint8_t* data() const;
  int stride() const { return stride_; }
  // Changes each time the pixels change, so cached uses can tell. Call touch() after writing through
  // data(); it also marks the scene changed.
  std::uint64_t version() const { return version_; }
  void touch();
  // Tells bitmaps apart for as long as the program runs.
  std::uint64_t id() const { return id_; }
  // The Cairo surface behind the pixels (cairo_surface_t*), for runtime internals.
  void* surface() const { return surface_; }

 private:
  BitmapData(void* surface, int width, int height);
  int width_, height_, stride_;
  bool transparent_;
  void* surface_;
  std::uint64_t version_ = 1;
  std::uint64_t id_;
};

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = true);
  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> data);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool s);
  Rect contentBounds() const override;
  bool hitsOwnContent(Point local) const override;

 private:
  std::shared_ptr<BitmapData> data_;
  bool smoothing_;
};

}  // namespace rt
