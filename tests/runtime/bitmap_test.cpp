/*
 * Checks how BitmapData keeps pixels and decodes pictures, and how a Bitmap uses those pixels to
 * decide on hits. The helpers encode a picture as PNG in memory and can forge the size in its
 * header, so good, cut and oversized input all come from small pictures built here.
 * Half-transparent colours are compared with drawing::near, opaque ones exactly.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "render_support.hpp"
#include "runtime/bitmap.hpp"

namespace {

using namespace rt;
using drawing::hex;
using Bytes = std::vector<std::uint8_t>;

// The picture encoded as PNG.
Bytes png(BitmapData& picture) {
  Bytes out;
  // Cairo hands over the encoded bytes in pieces, so each call appends. The lambda must capture
  // nothing to serve as a C callback, which is why the output vector travels through the void
  // pointer.
  cairo_surface_write_to_png_stream(
      static_cast<cairo_surface_t*>(picture.surface()),
      [](void* into, const unsigned char* data, unsigned int n) {
        auto* bytes = static_cast<Bytes*>(into);
        bytes->insert(bytes->end(), data, data + n);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  return out;
}

// The bitwise CRC-32 that PNG uses: it starts from all ones and complements the result.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xffffffff;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // 0 - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in only for a set bit.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320 & (0 - (c & 1)));
  }
  return ~c;
}

// Rewrites the size a PNG claims in its header (keeping the header's checksum right).
void claimSize(Bytes& png, std::uint32_t width, std::uint32_t height) {
  // An 8-byte signature and a 4-byte length put the chunk type at 12. Width and height follow at
  // 16 and 20, and the checksum comes after 4 type and 13 data bytes, at 12 + 17 = 29.
  constexpr std::size_t kHeaderType = 12, kSize = 16, kChecksum = 29;
  auto put = [&](std::size_t at, std::uint32_t v) {
    // PNG stores the high byte first: 30000 is written as 00 00 75 30.
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  put(kSize, width);
  put(kSize + 4, height);
  // This comes last because the checksum covers the two sizes just written.
  put(kChecksum, crc32(png.data() + kHeaderType, 17));
}

TEST(BitmapData, PixelsKeepTheirColourAndOpaquePicturesStayOpaque) {
  BitmapData clear(4, 4);
  EXPECT_EQ(clear.getPixel32(0, 0), 0u);
  clear.fillRect({1, 1, 2, 2}, 0x80ff8040);
  EXPECT_TRUE(drawing::near(clear.getPixel32(1, 1), 0x80ff8040)) << hex(clear.getPixel32(1, 1));
  EXPECT_EQ(clear.getPixel32(0, 0), 0u);
  EXPECT_EQ(clear.getPixel32(9, 9), 0u);  // outside
  BitmapData solid(4, 4, false, 0xffffffff);
  // The fill replaces the white instead of blending with it, and the opaque picture raises the
  // alpha from 20 to ff.
  solid.fillRect({0, 0, 4, 4}, 0x20000000);
  EXPECT_EQ(hex(solid.getPixel32(2, 2)), "ff000000");
  EXPECT_THROW(BitmapData(0, 4), std::invalid_argument);
  EXPECT_THROW(BitmapData(4, BitmapData::maxSide + 1), std::invalid_argument);
}

TEST(BitmapData, DecodesPicturesAndRefusesBrokenOrOversizedOnes) {
  BitmapData source(6, 3);
  source.fillRect({0, 0, 3, 3}, 0xff3366cc);
  source.fillRect({3, 0, 3, 3}, 0x8000ff00);
  Bytes bytes = png(source);

  auto decoded = BitmapData::decode(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 6);
  EXPECT_EQ(decoded->height(), 3);
  EXPECT_EQ(hex(decoded->getPixel32(1, 1)), "ff3366cc");
  EXPECT_TRUE(drawing::near(decoded->getPixel32(4, 1), 0x8000ff00)) << hex(decoded->getPixel32(4, 1));

  EXPECT_FALSE(BitmapData::decode(bytes, 5, 100));  // wider than allowed
  Bytes huge = bytes;
  claimSize(huge, 30000, 30000);
  EXPECT_FALSE(BitmapData::decode(huge));
  EXPECT_FALSE(BitmapData::decode(Bytes(bytes.begin(), bytes.begin() + bytes.size() / 2)));  // cut short
  Bytes noise(200);
  // A fixed formula gives the same noise on every run.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 97 + 13);
  EXPECT_FALSE(BitmapData::decode(noise));
  EXPECT_FALSE(BitmapData::decode({}));

  // A one-pixel black GIF, and the same claiming to be 30000 pixels square.
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0,    0, 0, 255, 255,
               255, ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 1, 0, ';'};
  auto black = BitmapData::decode(gif);
  ASSERT_TRUE(black);
  EXPECT_EQ(hex(black->getPixel32(0, 0)), "ff000000");
  // A GIF states its size at offset 6 for the screen and at 24 for the image, low byte first: 30
  // 75 is 0x7530, or 30000.
  for (std::size_t at : {6u, 24u}) gif[at] = 0x30, gif[at + 1] = 0x75, gif[at + 2] = 0x30, gif[at + 3] = 0x75;
  EXPECT_FALSE(BitmapData::decode(gif));
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='5' height='5'/>";
  EXPECT_FALSE(BitmapData::decode(Bytes(svg.begin(), svg.end())));  // not one of the picture formats
}

// A picture larger than the box is decoded scaled down into it, keeping its shape and colours; one that
// fits, or is no picture, comes as decode gives it. Each tells the picture's own size.
TEST(BitmapData, DecodesToFitABoxKeepingTheShapeAndTheOwnSize) {
  BitmapData source(40, 20);
  source.fillRect({0, 0, 40, 20}, 0xff3366cc);
  Bytes bytes = png(source);
  struct Case {
    int fitWidth, fitHeight, width, height;
  };
  // The tighter side sets the scale: 10/40 gives 10 x 5, and 4/20 gives 8 x 4. A box of 0 x 0 sets
  // no limit.
  for (Case c : {Case{10, 100, 10, 5}, Case{100, 4, 8, 4}, Case{40, 20, 40, 20}, Case{0, 0, 40, 20}}) {
    SCOPED_TRACE(testing::Message() << c.fitWidth << " x " << c.fitHeight);
    BitmapData::Fitted fitted = BitmapData::decodeToFit(bytes, c.fitWidth, c.fitHeight);
    ASSERT_TRUE(fitted.pixels);
    EXPECT_EQ(fitted.pixels->width(), c.width);
    EXPECT_EQ(fitted.pixels->height(), c.height);
    EXPECT_EQ(fitted.ownWidth, 40);
    EXPECT_EQ(fitted.ownHeight, 20);
    EXPECT_EQ(hex(fitted.pixels->getPixel32(c.width / 2, c.height / 2)), "ff3366cc");
  }
  // Twenty bytes end before the PNG header's height, so not even the picture's own size is known.
  BitmapData::Fitted none = BitmapData::decodeToFit(Bytes(bytes.begin(), bytes.begin() + 20), 10, 10);
  EXPECT_FALSE(none.pixels);
  EXPECT_EQ(none.ownWidth, 0);
}

TEST(Bitmap, TakesThePointerOnlyOnPaintedPixels) {
  auto data = std::make_shared<BitmapData>(10, 10);
  data->fillRect({0, 0, 5, 10}, 0xff000000);
  auto bitmap = rt::make<Bitmap>(data);
  EXPECT_EQ(bitmap->contentBounds(), (Rect{0, 0, 10, 10}));
  EXPECT_TRUE(bitmap->hitsOwnContent({2, 2}));
  // (7, 2) lies inside the content bounds but on the unpainted right half.
  EXPECT_FALSE(bitmap->hitsOwnContent({7, 2}));
}

}  // namespace
