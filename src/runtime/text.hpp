#pragma once
// Text fields: plain or rich text laid out with Pango in the game's fonts (Quicksand; titles in
// Leckerli One), wrapped to the field's width when wrapping is on.

#include <cstdint>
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
  TextField();

  // Plain text: shown as it stands.
  const std::string& text() const { return text_; }
  void setText(std::string text);
  // Rich text: a small markup of <b>, <i>, <br>, <font color="#rrggbb" size="n" face="...">, <p align="...">;
  // text() then holds the plain characters.
  void setHtmlText(const std::string& markup);
  const std::string& htmlText() const { return markup_; }

  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& f);

  // The field's box; text outside it is cut off unless autoSize grows the box.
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

  // Pango markup of what is shown, for the renderer.
  std::string pangoMarkup() const;
  std::uint64_t version() const { return version_; }

 private:
  void changed();
  std::string text_;
  std::string markup_;
  TextFormat format_;
  double boxWidth_ = 200, boxHeight_ = 40;
  bool wordWrap_ = false;
  bool autoSize_ = false;
  std::uint64_t version_ = 1;
};

}  // namespace rt
