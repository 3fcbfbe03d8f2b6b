// The contact sheet: renders symbols of the art, and each of their frames, in a labelled grid to a PNG.
//   contactsheet OUT.png [--art FOLDER] SYMBOL...   the named symbols (from the game's art by default)
//   contactsheet OUT.png --all FOLDER               every symbol of the folder
// --cell PIXELS sets the size of a cell.
// Problems in the art are printed as the art checker prints them; the sheet is drawn anyway.

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "sheet.hpp"

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr double kSmallestCell = 60;  // room for a picture above its two lines of caption

int usage() {
  std::cerr << "usage: contactsheet OUT.png [--cell PIXELS] [--art FOLDER] SYMBOL...\n"
               "       contactsheet OUT.png [--cell PIXELS] --all FOLDER\n";
  return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  std::filesystem::path out = argv[1];
  std::filesystem::path folder = std::filesystem::path(BRISELLA_ASSETS_DIR) / "art";
  bool all = false;
  double cell = contactsheet::defaultCell;
  std::vector<std::string> symbols;
  for (int i = 2; i < argc; ++i) {
    std::string_view arg = argv[i];
    if ((arg == "--art" || arg == "--all") && i + 1 < argc) {
      all = all || arg == "--all";
      folder = argv[++i];
    } else if (arg == "--cell" && i + 1 < argc) {
      cell = std::atof(argv[++i]);
      if (cell < kSmallestCell) return usage();
    } else if (arg.substr(0, 2) == "--") {
      return usage();
    } else {
      symbols.emplace_back(arg);
    }
  }
  if (all == !symbols.empty()) return usage();
  rt::Library art;
  art.loadFolder(folder);
  for (auto& problem : art.check()) std::cerr << problem.text() << "\n";
  if (all) symbols = art.symbolNames();
  if (symbols.empty()) {
    std::cerr << "contactsheet: no symbols in " << folder.string() << "\n";
    return kFailed;
  }
  std::string error = contactsheet::write(art, symbols, out, cell);
  if (!error.empty()) {
    std::cerr << "contactsheet: " << error << "\n";
    return kFailed;
  }
  return 0;
}
