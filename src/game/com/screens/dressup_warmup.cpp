#include "game/com/screens/dressup_warmup.hpp"

#include <set>

#include "runtime/library.hpp"
#include "runtime/svg.hpp"

namespace brisella {
namespace {

using Pieces = std::vector<std::shared_ptr<const rt::SvgPiece>>;

// The drawings of a symbol and of the symbols placed in it, each once.
void collect(const rt::Library& art, const rt::SymbolDef& symbol, Pieces& pieces,
             std::set<const rt::SymbolDef*>& seen) {
  if (!seen.insert(&symbol).second) return;
  for (const rt::ChildDef& child : symbol.children) {
    if (child.piece) pieces.push_back(child.piece);
    if (child.inner) collect(art, *child.inner, pieces, seen);
    if (!child.symbol.empty()) {
      if (const rt::SymbolDef* placed = art.find(child.symbol)) collect(art, *placed, pieces, seen);
    }
  }
}

}  // namespace

DrawingWarmup::DrawingWarmup(const rt::Library& art, const std::vector<std::string>& symbols) {
  Pieces pieces;
  std::set<const rt::SymbolDef*> seen;
  for (const std::string& name : symbols) {
    if (const rt::SymbolDef* symbol = art.find(name)) collect(art, *symbol, pieces, seen);
  }
  // The worker holds the drawings themselves, so they outlast anything the game lets go meanwhile.
  worker_ = std::jthread([pieces = std::move(pieces)](const std::stop_token& stop) {
    for (const auto& piece : pieces) {
      if (stop.stop_requested()) return;
      piece->bounds();
    }
  });
}

DrawingWarmup::~DrawingWarmup() {
  worker_.request_stop();
}

}  // namespace brisella
