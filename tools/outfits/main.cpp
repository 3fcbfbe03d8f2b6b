// The outfit sheet: dresses the three dolls of the art as the game dresses them and renders the looks in
// a labelled grid to a PNG, so that items can be checked on every body and against each other.
//   outfits OUT.png LOOK...                  looks such as A:dress=3,hairA=2 (over the first-run look)
//   outfits OUT.png --each CATEGORY          every item of a category ("top", "hairB") on each doll
//   outfits OUT.png --random N [--seed S]    N random looks within the wardrobe's rules
// --face frames the head instead of the whole doll; --cell PIXELS sets the size of a cell; --art FOLDER
// reads another folder of art than the game's.

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "contactsheet/sheet.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/pers/create_pers.hpp"
#include "looks.hpp"

namespace {

constexpr int kUsage = 2, kFailed = 1;
constexpr int kColumns = 6;
// What a cell frames, in the doll's own units.
constexpr rt::Rect kWholeDoll{0, -120, 1460, 2140};
constexpr rt::Rect kHead{450, -80, 560, 720};
const std::string_view kDolls[] = {"persA", "persB", "persC"};

int usage() {
  std::cerr << "usage: outfits OUT.png [--face] [--cell PIXELS] [--art FOLDER] (LOOK... | --each CATEGORY | "
               "--random N "
               "[--seed S])\n";
  return kUsage;
}

std::shared_ptr<rt::Clip> cellOf(const rt::Library& art, const outfits::Look& look, const rt::Rect& frame,
                                 double side) {
  auto& choices = brisella::Repository::persChoices(look.character);
  choices.clear();
  for (auto& [key, number] : look.items) choices.set(key, number);
  auto doll = art.create(std::string(kDolls[look.character - 1]));
  brisella::createPers(*doll, look.character, {});
  double margin = contactsheet::cellMargin;
  double room = side - contactsheet::captionHeight - 2 * margin;
  double scale = std::min((side - 2 * margin) / frame.width, room / frame.height);
  doll->setScale(scale);
  doll->setPosition(side / 2 - (frame.x + frame.width / 2) * scale, margin - frame.y * scale);
  return contactsheet::captionedCell(doll, look.caption(), side);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  std::string out = argv[1];
  rt::Rect frame = kWholeDoll;
  double side = 300;
  std::string each;
  int randomCount = 0;
  unsigned seed = 1;
  std::vector<std::string> given;
  std::filesystem::path folder = std::filesystem::path(BRISELLA_ASSETS_DIR) / "art";
  for (int i = 2; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool more = i + 1 < argc;
    if (arg == "--face") {
      frame = kHead;
    } else if (arg == "--cell" && more) {
      side = std::atof(argv[++i]);
    } else if (arg == "--art" && more) {
      folder = argv[++i];
    } else if (arg == "--each" && more) {
      each = argv[++i];
    } else if (arg == "--random" && more) {
      randomCount = std::atoi(argv[++i]);
    } else if (arg == "--seed" && more) {
      seed = static_cast<unsigned>(std::atoi(argv[++i]));
    } else if (arg.starts_with("--")) {
      return usage();
    } else {
      given.emplace_back(arg);
    }
  }
  if (side < 80 || (given.empty() && each.empty() && randomCount <= 0)) return usage();
  rt::Library art;
  art.loadFolder(folder);
  for (auto& problem : art.check()) std::cerr << problem.text() << "\n";
  std::vector<outfits::Look> looks;
  looks.reserve(given.size());
  try {
    for (auto& text : given) looks.push_back(outfits::parse(text));
  } catch (const std::exception& error) {
    std::cerr << "outfits: " << error.what() << "\n";
    return usage();
  }
  if (!each.empty()) looks = outfits::eachItem(art, each);
  if (randomCount > 0) {
    std::mt19937 random(seed);
    looks = outfits::randomLooks(art, randomCount, random);
  }
  if (looks.empty()) {
    std::cerr << "outfits: the art holds no such items\n";
    return kFailed;
  }
  std::vector<std::shared_ptr<rt::Clip>> cells;
  cells.reserve(looks.size());
  for (auto& look : looks) cells.push_back(cellOf(art, look, frame, side));
  std::string error = contactsheet::writeCells(cells, kColumns, side, out);
  if (!error.empty()) {
    std::cerr << "outfits: " << error << "\n";
    return kFailed;
  }
  return 0;
}
