/*
 * Turns symbols of the art into captioned cells on one PNG. For each symbol, write picks the
 * frames to show, measures them together and builds a clip per frame, scaled and centred by that
 * shared measure; writeCells then places the clips on a sheet, renders it and saves it.
 * captionedCell and writeCells take finished pictures and know nothing of symbols, so other sheets
 * can use them. Failures come back as a message, and an empty string means success.
 */
#include "sheet.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "runtime/bitmap.hpp"
#include "runtime/renderer.hpp"
#include "runtime/text.hpp"

namespace contactsheet {
namespace {

constexpr double kLabel = captionHeight;
constexpr double kMargin = cellMargin;
constexpr int kColumns = 8;
constexpr int kMostFrames = 48;       // a symbol with more shows a sample of this many
constexpr int kTallestSheet = 32000;  // Cairo's pictures end at 32767 pixels a side
constexpr std::uint32_t kPaper = 0xffe9e1ef;
constexpr std::uint32_t sideColour = 0xffffff;
constexpr std::uint32_t kInk = 0x4a2a5c;
constexpr double kCaptionSize = 13;

struct Cell {
  std::string symbol;
  int frame;
  std::string caption;
};

// A symbol of one frame is captioned by its name alone. Otherwise a second line gives the number,
// the total and each label on that frame, as in "3 of 20 open".
std::string caption(const rt::SymbolDef& def, int frame) {
  std::string text = def.name;
  if (def.totalFrames == 1) return text;
  text += "\n" + std::to_string(frame) + " of " + std::to_string(def.totalFrames);
  for (auto& label : def.labels) {
    if (label.frame == frame) text += " " + label.name;
  }
  return text;
}

// What all the shown frames cover, in the symbol's own units, so the frames of one symbol share a scale.
rt::Rect boundsOver(const rt::Library& art, const std::string& symbol, const std::vector<int>& frames) {
  // One clip is stepped through the frames and measured in its own coordinates, so no position or
  // scale enters the result.
  auto clip = art.create(symbol);
  rt::Rect all;
  for (int frame : frames) {
    clip->gotoAndStop(frame);
    all = all.united(clip->getBounds(clip.get()));
  }
  return all;
}

// Scales by the tighter side, then centres. With side 180 the room is 164 by 124; bounds 200 wide,
// 100 high and starting at x -100 give min(0.82, 1.24) = 0.82 and x = 8 + 0 + 82 = 90.
std::shared_ptr<rt::Clip> cellOf(const rt::Library& art, const Cell& cell, const rt::Rect& bounds,
                                 double side) {
  auto clip = art.create(cell.symbol);
  clip->gotoAndStop(cell.frame);
  double roomX = side - 2 * kMargin, roomY = side - kLabel - 2 * kMargin;
  // Empty bounds keep a scale of 1, as there is no size to divide by.
  double scale = bounds.empty() ? 1 : std::min(roomX / bounds.width, roomY / bounds.height);
  clip->setScale(scale);
  clip->setPosition(kMargin + (roomX - bounds.width * scale) / 2 - bounds.x * scale,
                    kMargin + (roomY - bounds.height * scale) / 2 - bounds.y * scale);
  return captionedCell(clip, cell.caption, side);
}

}  // namespace

// The set sorts the frames and drops duplicates. With 100 frames, i = 1 gives 1 + round(99 / 47) =
// 3 and i = 47 gives 100, so both ends are in. Labelled and stopping frames come on top, so the
// result can exceed kMostFrames.
std::vector<int> framesShown(const rt::SymbolDef& symbol) {
  int total = symbol.totalFrames;
  std::set<int> frames;
  if (total <= kMostFrames) {
    for (int frame = 1; frame <= total; ++frame) frames.insert(frame);
  } else {
    for (int i = 0; i < kMostFrames; ++i)
      frames.insert(1 + static_cast<int>(std::lround(double(i) * (total - 1) / (kMostFrames - 1))));
    for (auto& label : symbol.labels) frames.insert(label.frame);
    frames.insert(symbol.stops.begin(), symbol.stops.end());
  }
  return {frames.begin(), frames.end()};
}

std::shared_ptr<rt::Clip> captionedCell(const std::shared_ptr<rt::DisplayObject>& picture,
                                        const std::string& caption, double side) {
  auto box = rt::make<rt::Clip>();
  box->graphics().beginFill(sideColour);
  box->graphics().drawRect(0, 0, side, side);
  box->graphics().endFill();
  auto above = rt::make<rt::Clip>();  // the picture is cut off above the caption
  above->addChild(picture);
  above->setScrollRect(rt::Rect{0, 0, side, side - kLabel});
  box->addChild(above);
  auto label = rt::make<rt::TextField>();
  rt::TextFormat format;
  format.size = kCaptionSize;
  format.color = kInk;
  format.align = rt::TextAlign::Center;
  label->setFormat(format);
  label->setBox(side, kLabel);
  label->setWordWrap(true);
  label->setText(caption);
  label->setY(side - kLabel);
  box->addChild(label);
  box->setScrollRect(rt::Rect{0, 0, side, side});
  return box;
}

std::string writeCells(const std::vector<std::shared_ptr<rt::Clip>>& cells, int columns, double side,
                       const std::filesystem::path& out) {
  auto sheet = rt::make<rt::Clip>();
  int placed = 0;
  for (auto& cell : cells) {
    // Rows fill from the left: with 8 columns and side 180, the tenth cell (placed = 9) lands in
    // column 1, row 1, at 196, 196.
    const int column = placed % columns, row = placed / columns;
    cell->setPosition(kMargin + column * (side + kMargin), kMargin + row * (side + kMargin));
    sheet->addChild(cell);
    ++placed;
  }
  // Rounds up, so a part-filled row counts: 10 cells in 8 columns make 17 / 8 = 2 rows.
  int rows = (placed + columns - 1) / columns;
  int across = std::clamp(placed, 1, columns);  // a short sheet is no wider than its cells
  int width = static_cast<int>(kMargin + across * (side + kMargin));
  int height = static_cast<int>(kMargin + rows * (side + kMargin));
  // Tested before the bitmap is made. With side 180, 170 rows take 31968 pixels and pass, while
  // 171 take 32156 and are refused.
  if (height > kTallestSheet)
    return "too many cells for one sheet (" + std::to_string(placed) + "): ask for fewer";
  rt::BitmapData picture(width, height, false, kPaper);
  rt::Renderer renderer;
  renderer.capture(*sheet, picture, rt::Matrix{}, true);
  auto* surface = static_cast<cairo_surface_t*>(picture.surface());
  cairo_surface_flush(surface);
  if (cairo_surface_write_to_png(surface, out.c_str()) != CAIRO_STATUS_SUCCESS)
    return "cannot write " + out.string();
  return "";
}

std::string write(const rt::Library& art, const std::vector<std::string>& symbols,
                  const std::filesystem::path& out, double side) {
  std::vector<std::shared_ptr<rt::Clip>> cells;
  for (auto& name : symbols) {
    const rt::SymbolDef* def = art.find(name);
    // An unknown name ends the call before writeCells, so no sheet is written.
    if (!def) return "the art has no symbol " + name;
    auto frames = framesShown(*def);
    rt::Rect bounds = boundsOver(art, name, frames);
    for (int frame : frames) cells.push_back(cellOf(art, {name, frame, caption(*def, frame)}, bounds, side));
  }
  return writeCells(cells, kColumns, side, out);
}

}  // namespace contactsheet
