#pragma once
// Vector drawing by commands, as a clip's own drawing layer beneath its children. The commands are kept
// as records that can be read back and replayed, so a painting can be stored and drawn again elsewhere.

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
  Matrix matrix;        // pattern space to drawing space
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

class Graphics {
 public:
  explicit Graphics(DisplayObject& owner) : owner_(owner) {}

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
  void drawRoundRect(double x, double y, double width, double height, double cornerRadius);

  // The drawing so far, as records; replaying them onto another Graphics draws the same.
  const Drawing& records() const { return records_; }
  Drawing readGraphicsData() const { return records_; }
  void drawGraphicsData(const Drawing& records);

  bool empty() const { return records_.empty(); }
  Rect bounds() const;           // includes half the line thickness
  bool hits(Point local) const;  // on a fill or a stroke
  std::uint64_t version() const { return version_; }

 private:
  void append(DrawRecord r);
  DisplayObject& owner_;
  Drawing records_;
  std::uint64_t version_ = 0;
};

}  // namespace rt
