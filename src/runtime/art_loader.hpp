#pragma once
// Reads the symbols of one art file: the structure that our data- attributes give (symbols, instances,
// clips drawn in place, text fields, extents, spans, keyframes, masks) and, for every plain drawing, a
// standalone SVG document that librsvg parses only when the drawing is first measured or shown. The
// format is described in docs/art.md. Internal to the library.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/library.hpp"
#include "runtime/symbol.hpp"

namespace rt::art {

struct Loaded {
  std::vector<std::shared_ptr<const SymbolDef>> symbols;  // in the order of the file
  std::vector<ArtProblem> problems;
};

Loaded load(std::string_view text, const std::string& fileName);

}  // namespace rt::art
