#pragma once
// A contact sheet of symbols: each symbol and each of its frames in a labelled cell, laid out in rows,
// drawn by the game's own renderer. Symbols with very many frames show a sample of them: the first, the
// labelled and stopping ones, and evenly spaced others.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/library.hpp"

namespace contactsheet {

// A cell's side, in pixels, unless asked otherwise.
constexpr double defaultCell = 180;

// Draws the symbols into a PNG file in cells of `cell` pixels a side; returns an error message, or ""
// when the sheet was written.
std::string write(const rt::Library& art, const std::vector<std::string>& symbols,
                  const std::filesystem::path& out, double cell = defaultCell);

// The frames of a symbol that get a cell.
std::vector<int> framesShown(const rt::SymbolDef& symbol);

// The parts of every sheet, the outfit sheet's too. A cell is a white square of `side` pixels: the
// picture, cut off above a caption strip of `captionHeight`, and the caption beneath it.
constexpr double captionHeight = 40;
constexpr double cellMargin = 8;  // around the picture and between cells
std::shared_ptr<rt::Clip> captionedCell(const std::shared_ptr<rt::DisplayObject>& picture,
                                        const std::string& caption, double side);
// Lays the cells out in rows of `columns` and writes them to a PNG; an error message, or "".
std::string writeCells(const std::vector<std::shared_ptr<rt::Clip>>& cells, int columns, double side,
                       const std::filesystem::path& out);

}  // namespace contactsheet
