#pragma once
// Vector drawing by commands, as a clip's own drawing layer beneath its children; the clip owns it. The
// commands are kept as records that can be read back and replayed, so a painting can be stored and drawn
// again elsewhere. Lines have round caps and joins; fills use the even-odd rule and close their outlines.

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "runtime/bitmap.hpp"
#include "runtime/geometry.hpp"

namespace rt {

// A picture used as paint, for lines or fills.
struct BitmapPattern {
  std::shared_ptr<BitmapData> bitmap;
  Matrix matrix;        // pattern space (the picture's pixels) to drawing space
  bool repeat = false;  // false: beyond the picture its edge pixels continue
  bool smooth = false;
};

namespace gfx {
struct LineStyle {  // thickness 0 or less: no line
  double thickness = 0;
  std::uint32_t color = 0;  // 0xRRGGBB
  double alpha = 1;
  std::optional<BitmapPattern> pattern;
};
struct Fill {
  std::uint32_t color = 0;
  double alpha = 1;
  std::optional<BitmapPattern> pattern;
};
struct EndFill {};
struct MoveTo {
  Point to;
};
struct LineTo {
  Point to;
};
struct CurveTo {
  Point control, to;
};
struct Circle {
  Point centre;
  double radius;
};
struct Ellipse {
  Rect box;
};
struct RectShape {
  Rect rect;
  double cornerRadius = 0;
};
}  // namespace gfx

using DrawRecord = std::variant<gfx::LineStyle, gfx::Fill, gfx::EndFill, gfx::MoveTo, gfx::LineTo,
                                gfx::CurveTo, gfx::Circle, gfx::Ellipse, gfx::RectShape>;
using Drawing = std::vector<DrawRecord>;

// Where painting the records stopped, so that records appended later can be painted over the pixels
// already painted without painting everything again (a painting grows by one short line a frame).
struct GraphicsCursor {
  std::uint64_t epoch = 0;  // the Graphics' epoch when painting started
  std::size_t next = 0;     // first record not painted yet
  gfx::LineStyle line;
  Point pen;
  bool filling = false;    // a fill was begun and not ended
  bool resumable = false;  // false: the next paint must start afresh
};

class Graphics {
 public:
  explicit Graphics(DisplayObject& owner);

  void clear();
  void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
  // Paints the current line style with a picture.
  void lineBitmapStyle(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
                       bool smooth = false);
  void beginFill(std::uint32_t color, double alpha = 1);
  void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
                       bool smooth = false);
  void endFill();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double cx, double cy, double x, double y);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double width, double height);
  void drawRect(double x, double y, double width, double height);
  // A rectangle whose corners are quarter circles of the radius (cut down to fit).
  void drawRoundRect(double x, double y, double width, double height, double cornerRadius);

  // The drawing so far, as records; replaying them onto another Graphics draws the same.
  const Drawing& records() const { return records_; }
  Drawing readGraphicsData() const { return records_; }
  void drawGraphicsData(const Drawing& records);

  bool empty() const { return records_.empty(); }
  Rect bounds() const;           // includes half the line thickness
  bool hits(Point local) const;  // on a fill or a stroke
  std::uint64_t version() const { return version_; }
  // Changes whenever records are taken away or changed; appending keeps it.
  std::uint64_t epoch() const { return epoch_; }
  // Tells drawings apart, for raster caches.
  std::uint64_t id() const { return id_; }

  // Paints onto a Cairo context (cairo_t*) in drawing units: from the cursor on when it can resume at
  // this epoch, else everything (the caller then starts from clear pixels: see the returned flag).
  // Returns whether it painted everything afresh.
  bool paint(void* cairo, GraphicsCursor& cursor) const;

 private:
  void append(DrawRecord r);
  DisplayObject& owner_;
  Drawing records_;
  std::uint64_t version_ = 0;
  std::uint64_t epoch_ = 0;
  std::uint64_t id_;
  // Bounds are kept up to date as records are appended.
  mutable Rect bounds_;
  mutable GraphicsCursor boundsCursor_;
};

}  // namespace rt
