#pragma once
// A contact sheet of symbols: each symbol and each of its frames in a labelled cell, laid out in rows,
// drawn by the game's own renderer. Symbols with very many frames show a sample of them: the first, the
// labelled and stopping ones, and evenly spaced others.

#include <filesystem>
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

}  // namespace contactsheet
