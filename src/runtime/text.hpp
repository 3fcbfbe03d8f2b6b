#pragma once
// Text fields: plain or rich text laid out with Pango in the game's fonts (Quicksand; titles in
// Leckerli One), wrapped to the field's width when wrapping is on. The text sits inside the box with a
// gutter of `gutter` units on every side.

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/display.hpp"

namespace rt {

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct TextFormat {
  std::string font = "Quicksand";
  double size = 28;
  std::uint32_t color = 0x5a2a6e;  // 0xRRGGBB
  bool bold = true;
  TextAlign align = TextAlign::Left;
  double leading = 0;  // extra space between lines
  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

class TextField : public DisplayObject {
 public:
  static constexpr double gutter = 2;

  TextField();
  ~TextField() override;

  // Plain text: shown as it stands.
  const std::string& text() const { return text_; }
  void setText(std::string text);
  // Rich text: a small markup of <b>, <i>, <u>, <br>, <font color="#rrggbb" size="n" face="...">,
  // <p align="left|center|right"> and the entities &lt; &gt; &amp; &quot; &apos; &#n;; text() then holds
  // the plain characters. Other tags are dropped; a '<' that opens no tag is text. The first paragraph's
  // alignment counts for the whole field.
  void setHtmlText(const std::string& markup);
  const std::string& htmlText() const { return markup_; }

  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& f);

  // The field's box; text outside it is cut off. With autoSize the box fits the text: its height always,
  // its width too when not wrapping (keeping the left edge, centre or right edge by the alignment).
  double boxWidth() const { return boxWidth_; }
  double boxHeight() const { return boxHeight_; }
  void setBox(double width, double height);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool a);

  // Size of the laid-out text.
  double textWidth() const;
  double textHeight() const;
  int numLines() const;

  Rect contentBounds() const override;
  bool hitsOwnContent(Point local) const override;

  // Pango markup of what is shown.
  std::string pangoMarkup() const { return pango_; }
  // Draws the text onto a Cairo context (cairo_t*) in the field's units, cut off at the box.
  void draw(void* cairo) const;
  std::uint64_t version() const { return version_; }
  // Tells fields apart, for raster caches.
  std::uint64_t id() const { return id_; }

 private:
  void changed();
  void fitBox();
  void* layout() const;  // PangoLayout*, made afresh after each change
  TextAlign alignment() const;
  std::string text_;
  std::string pango_;
  std::optional<TextAlign> markupAlign_;
  std::string markup_;
  TextFormat format_;
  double boxWidth_ = 200, boxHeight_ = 40;
  bool wordWrap_ = false;
  bool autoSize_ = false;
  std::uint64_t version_ = 1;
  std::uint64_t id_;
  mutable void* layout_ = nullptr;
  mutable std::uint64_t layoutVersion_ = 0;
};

}  // namespace rt
