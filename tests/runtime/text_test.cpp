/*
 * Lays out text fields and checks them in two ways: through their own measures and text, and by
 * drawing them into a bitmap and reading its pixels. field() gives a box 200 high with wrapping on
 * or off, and a test then sets the format before the text or changes the box later. pixelsOf()
 * counts the pixels near a colour, so painting is judged by amounts and not by exact shapes.
 */
#include <gtest/gtest.h>

#include "render_support.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/fonts.hpp"
#include "runtime/text.hpp"

namespace {

using namespace rt;

constexpr const char* kLongLine = "The fairies brush their wings and dance in the garden by the pond";

std::shared_ptr<TextField> field(double width, bool wrap) {
  auto f = rt::make<TextField>();
  f->setBox(width, 200);
  f->setWordWrap(wrap);
  return f;
}

// How many pixels of the picture are mostly of the colour.
int pixelsOf(const BitmapData& b, std::uint32_t rgb) {
  int n = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      std::uint32_t p = b.getPixel32(x, y);
      // The comparison adds 0 or 1. Pixels with an alpha of 0xc0 or less are left out, so the
      // faint edges of glyphs do not count.
      n += (p >> 24) > 0xc0 && drawing::near(p & 0xffffff, rgb, 40);
    }
  }
  return n;
}

TEST(Fonts, TheGamesOwnFontsAreLoaded) {
  EXPECT_TRUE(fonts::ownFontsLoaded());
}

TEST(TextField, WrapsToTheBoxWidthOnlyWhenWrapping) {
  auto wrapped = field(200, true);
  wrapped->setText(kLongLine);
  EXPECT_GT(wrapped->numLines(), 2);
  EXPECT_LE(wrapped->textWidth(), 200 - 2 * TextField::gutter);
  auto single = field(200, false);
  single->setText(kLongLine);
  EXPECT_EQ(single->numLines(), 1);
  EXPECT_GT(single->textWidth(), 600);
  // Both fields use the same font, so the wrapped height is about the line count times one line's
  // height, give or take a fifth of a line.
  EXPECT_NEAR(wrapped->textHeight(), wrapped->numLines() * single->textHeight(), single->textHeight() * 0.2);
}

TEST(TextField, RichTextShowsMarkupCharactersAsText) {
  auto f = field(400, false);
  f->setHtmlText("<p align='center'><b>1 < 2</b> &amp; <font color='#ff0000'>3 > 2</font><br>x<y</p>");
  EXPECT_EQ(f->text(), "1 < 2 & 3 > 2\nx<y");
  EXPECT_EQ(f->numLines(), 2);
  EXPECT_NE(f->pangoMarkup().find("1 &lt; 2"), std::string::npos);
  // Tags closed out of order or never opened, unknown tags and unknown entities leave plain text.
  f->setHtmlText("<font color='#00ff00'>a<i>b</font>c</i></b><blink>d</blink>&bogus;<font color='red\"/>'>e");
  EXPECT_EQ(f->text(), "abcd&bogus;e");
  EXPECT_GT(f->textWidth(), 0);
}

TEST(TextField, WrappedCentredLinesSitInTheMiddleOfTheBox) {
  auto f = field(400, true);
  f->setFormat({.color = 0xff0000, .align = TextAlign::Center});
  f->setText("Hi");
  BitmapData picture(400, 80);
  picture.draw(*f);
  // The two start values are crossed so that a blank picture is caught by the ASSERT_LT below.
  // Without it, (400 + 0) / 2 would give 200 and pass as centred.
  int left = 400, right = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 400; ++x) {
      if (picture.getPixel32(x, y) >> 24 > 0x80) left = std::min(left, x), right = std::max(right, x);
    }
  }
  ASSERT_LT(left, right);
  EXPECT_NEAR((left + right) / 2.0, 200, 6);
}

TEST(TextField, PaintsInTheColoursOfItsMarkupAndCutsOffAtTheBox) {
  auto f = field(300, false);
  f->setBox(300, 60);
  f->setHtmlText("<font color='#ff0000' size='40'>RED</font> <font color='#0000ff'>blue</font>");
  BitmapData picture(300, 100);
  picture.draw(*f);
  EXPECT_GT(pixelsOf(picture, 0xff0000), 100);
  EXPECT_GT(pixelsOf(picture, 0x0000ff), 50);
  f->setBox(300, 20);
  BitmapData cut(300, 100);
  cut.draw(*f);
  // Row 25 lies below the 20 pixel box but within the reach of the size 40 word, so any paint
  // there means the clipping failed.
  for (int x = 0; x < 300; ++x) EXPECT_EQ(cut.getPixel32(x, 25), 0u);
}

TEST(TextField, AutoSizeFitsTheBoxKeepingTheAlignedEdge) {
  auto f = field(400, false);
  TextFormat centred;
  centred.align = TextAlign::Center;
  f->setFormat(centred);
  f->setAutoSize(true);
  f->setText("Hello");
  // The centre is taken after the first text has sized the box. The longer text must then widen it
  // equally on both sides.
  double centre = f->x() + f->boxWidth() / 2;
  EXPECT_NEAR(f->boxWidth(), f->textWidth() + 2 * TextField::gutter, 1e-9);
  EXPECT_NEAR(f->boxHeight(), f->textHeight() + 2 * TextField::gutter, 1e-9);
  f->setText("Hello and welcome");
  EXPECT_NEAR(f->x() + f->boxWidth() / 2, centre, 1e-9);
  EXPECT_NEAR(f->boxWidth(), f->textWidth() + 2 * TextField::gutter, 1e-9);
}

}  // namespace
