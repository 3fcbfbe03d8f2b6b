/*
 * Defines the content tables that the header declares and the lookups over them. The lookups take
 * either a character number or a key: the number picks one character's keys, letter and choices,
 * and a key is matched against the tables to tell painted make-up from numbered items or to find a
 * strip width. The shared state is handled through one macro list, which is expanded here once to
 * restore the starting values and once to write them out as JSON.
 */
#include "game/com/data/repository.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace brisella {

// These keys carry no character letter, because createPers walks the same list for each character
// and reads the number from that character's own choices.
const std::vector<std::string> Repository::DRESSUP_ARRAY = {"top",      "bottom", "overtop", "shoes",
                                                            "bracelet", "dress",  "tattoo"};
// The three make-up lists hold the same ten stems in the same order and differ in the last letter
// only. That letter must match persLetter, since isPainted strips it to get back to the stem.
const std::vector<std::string> Repository::MAKEUP_ARRAY1 = {"tiaraA", "earringsA",  "eyeA",       "eyebrowsA",
                                                            "hairA",  "eyelashesA", "eyeshadowA", "lipsA",
                                                            "blushA", "necklaceA"};
const std::vector<std::string> Repository::MAKEUP_ARRAY2 = {"tiaraB", "earringsB",  "eyeB",       "eyebrowsB",
                                                            "hairB",  "eyelashesB", "eyeshadowB", "lipsB",
                                                            "blushB", "necklaceB"};
const std::vector<std::string> Repository::MAKEUP_ARRAY3 = {"tiaraC", "earringsC",  "eyeC",       "eyebrowsC",
                                                            "hairC",  "eyelashesC", "eyeshadowC", "lipsC",
                                                            "blushC", "necklaceC"};
// Stems without letter. A stem listed here makes createPers replay a drawing into a holder instead
// of showing a numbered child.
const std::vector<std::string> Repository::COLORING_ELEMENTS = {"eyeshadow", "lips", "blush", "eyelashes"};
const std::vector<std::string> Repository::specialElementsArray = {"hair", "eyebrows", "dress",
                                                                   "eye",  "top",      "bottom"};

// Rows are name, width, distance. Keys without a row, such as "top" and "tattoo", get the defaults
// from widthOf.
const std::vector<WidthRow> Repository::specialWidthArray = {
    {"lips", 90, 50},      {"earrings", 100, 50},  {"necklace", 80, 50},   {"eye", 110, 50},
    {"eyebrows", 100, 50}, {"eyelashes", 100, 50}, {"eyeshadow", 110, 50}, {"bracelet", 70, 50},
    {"tiara", 100, 50},    {"hair", 80, 50},       {"shoes", 110, 50},     {"blush", 110, 50},
    {"dress", 110, 40},    {"overtop", 110, 40},   {"bottom", 110, 40},
};

// Columns and rows are crossed, so 2 by 3 gives 6 card positions on the first level.
const std::vector<double> Repository::memoryPozX1 = {280, 428};
// The first level's three rows sit in the middle of the board, as the four rows of the others do.
const std::vector<double> Repository::memoryPozY1 = {524, 716, 908};
// 3 columns by 4 rows: 12 positions. The steps are slightly uneven (146 and 148 across), so
// positions have to be read from the lists, not computed from a fixed pitch.
const std::vector<double> Repository::memoryPozX2 = {214, 360, 508};
const std::vector<double> Repository::memoryPozY2 = {432, 624, 816, 1014};
// 4 columns by 4 rows: 16 positions.
const std::vector<double> Repository::memoryPozX3 = {138, 286, 432, 580};
const std::vector<double> Repository::memoryPozY3 = {432, 624, 816, 1014};

// Columns: nume, flip, animBtn, animDown, dragRotation, animDraged, specialAnimation, animationType.
const std::vector<StepObject> Repository::spaSteps = {
    {"curatare", false, false, false, -30, false, "none", 1},
    {"scrub", false, false, false, -30, false, "none", 1},
    {"hidratare", false, false, false, -30, false, "none", 1},
    {"ulei", false, false, false, -30, false, "none", 1},
    {"masaj", false, false, false, 0, true, "none", 4},
    {"fluture", false, false, false, 0, false, "trail", 4},
    {"sparkles", false, false, false, -30, false, "none", 1},
    {"dus1", false, false, false, 0, true, "none", 4},
    {"dus2", false, false, false, 0, true, "none", 4},
    {"dus3", false, false, false, 0, true, "none", 4},
};

// Tool names are unique within one table but not across tables: "masaj" is kind 4 for the spa and
// kind 3 here. A row must therefore be looked up in the table of its own treatment.
const std::vector<StepObject> Repository::jacuzziSteps = {
    {"masaj", true, true, false, 0, true, "none", 3},
    {"clepsidra", true, false, true, 0, false, "none", 1},
    {"sparkles", false, true, true, 0, false, "trail", 4},
    {"hidratare", true, true, true, 0, true, "none", 2},
    {"oil", true, true, false, 40, true, "none", 5},
    {"trandafir", false, true, true, 0, false, "removeObject", 5},
};

// Rows are filled by position, and the three flags in a row share a type, so swapping two of them
// still compiles.
const std::vector<StepObject> Repository::cleanupSteps = {
    {"mascaAlbastra", false, false, false, 0, false, "none", 1},
    {"dus1", false, false, false, 0, true, "none", 4},
    {"mascaMov", false, false, false, 0, false, "none", 1},
    {"dus2", false, false, false, 0, true, "none", 4},
    {"cos", false, false, false, 0, false, "removeObject", 5},
    {"shadowCos", false, false, false, 0, false, "removeObject", 5},
    {"penseta", false, false, false, 0, false, "removeObject", 3},
    {"mascaSprancene", false, false, false, 0, false, "none", 2},
    {"mascaStelute", false, false, false, 0, false, "none", 1},
    {"dus3", false, false, false, 0, true, "none", 4},
};

const std::vector<StepObject> Repository::hairSteps = {
    {"dus1", true, false, false, 0, true, "none", 4},
    {"dus2", true, false, false, 0, true, "none", 4},
    {"dus3", true, false, false, 0, true, "none", 4},
    {"bigudiu", false, false, false, 0, false, "none", 7},
    {"mascaPar", true, false, false, 40, true, "none", 1},
    {"mascaVarfuri", true, true, false, 40, false, "none", 1},
    {"spumaPar", true, true, false, 40, true, "none", 1},
    {"parfum", true, false, false, 0, true, "none", 3},
};

const std::vector<StepObject> Repository::manicureSteps = {
    {"cremaMaini", false, true, false, 0, false, "none", 2},
    {"cuticule", false, false, false, 0, true, "removeObject", 2},
    {"acetona", false, false, false, 0, false, "removeObject", 5},
    {"starManicure", false, false, false, 0, false, "removeObject", 5},
    {"oil", false, true, false, 40, true, "none", 5},
    {"trandafir", false, false, false, 0, false, "removeObject", 5},
    {"mainiInApa", false, false, false, 0, false, "none", 7},
    {"prosop", false, false, false, 0, true, "removeObject", 3},
};

// The result refers to a static table, so it stays valid and need not be copied.
const std::vector<double>& Repository::memoryGrid(std::string_view name) {
  // Built on the first call. It holds addresses, not copies, and the transparent comparison finds
  // a string_view without making a string.
  static const std::map<std::string, const std::vector<double>*, std::less<>> byName = {
      {"memoryPozX1", &memoryPozX1}, {"memoryPozY1", &memoryPozY1}, {"memoryPozX2", &memoryPozX2},
      {"memoryPozY2", &memoryPozY2}, {"memoryPozX3", &memoryPozX3}, {"memoryPozY3", &memoryPozY3},
  };
  auto found = byName.find(name);
  if (found == byName.end()) throw std::out_of_range("no memory grid named " + std::string(name));
  return *found->second;
}

// Any number other than 2 or 3 counts as character 1, here and in persLetter and persChoices
// alike. The three must keep the same fallback, or keys and choices would belong to different
// characters.
const std::vector<std::string>& Repository::makeupArray(int pers) {
  switch (pers) {
    case 2:
      return MAKEUP_ARRAY2;
    case 3:
      return MAKEUP_ARRAY3;
    default:
      return MAKEUP_ARRAY1;
  }
}

std::string_view Repository::persLetter(int pers) {
  switch (pers) {
    case 2:
      return "B";
    case 3:
      return "C";
    default:
      return "A";
  }
}

// Hands out the stored map itself, so a change made through the reference changes the shared
// choices.
PersChoiceMap& Repository::persChoices(int pers) {
  switch (pers) {
    case 2:
      return PERS2;
    case 3:
      return PERS3;
    default:
      return PERS1;
  }
}

// For example "lipsA" ends in "A", leaves "lips" and is painted; "hairA" leaves "hair" and is not;
// plain "lips" has no letter and fails for all three characters.
bool Repository::isPainted(std::string_view key) {
  for (int pers = 1; pers <= 3; ++pers) {
    std::string_view letter = persLetter(pers);
    // A key no longer than the letter would leave an empty stem.
    if (key.size() <= letter.size() || !key.ends_with(letter)) continue;
    std::string_view stem = key.substr(0, key.size() - letter.size());
    if (std::find(COLORING_ELEMENTS.begin(), COLORING_ELEMENTS.end(), stem) != COLORING_ELEMENTS.end())
      return true;
  }
  return false;
}

// The match is exact and expects no letter: "lips" gives 90 and 50, while "lipsA" falls through to
// 100 and 20.
WidthRow Repository::widthOf(std::string_view key) {
  for (const WidthRow& row : specialWidthArray)
    if (row.nume == key) return row;
  return {std::string(key), elementsWidth, distanceBetweenObject};
}

void Repository::reset() {
  // The stage pointer stands outside the macro list, so it is cleared by hand, as are the choices
  // and the element list below.
  STAGE_REF = nullptr;
// Turns each entry of the list into an assignment of the same initial value that its declaration
// uses.
#define BRISELLA_RESET_STATE(type, name, initial) name = initial;
  BRISELLA_SHARED_STATE(BRISELLA_RESET_STATE)
#undef BRISELLA_RESET_STATE
  PERS1.clear();
  // Clearing drops the drawings as well as the item numbers, but the map objects remain, so
  // references from persChoices still hold.
  PERS2.clear();
  PERS3.clear();
  TOTAL_ELEMENTS_ARRAY.clear();
}

nlohmann::json Repository::values() {
  // The build settings are not in the macro list, so a new one must be added here by hand.
  nlohmann::json all = {
      {"ads", ads},
      {"tracking", tracking},
      {"TRACK_ID", TRACK_ID},
      {"GAME_ID", GAME_ID},
      {"PUBLISHER_URL", PUBLISHER_URL},
      {"GAME_URL", GAME_URL},
      {"GAME_WIDTH", GAME_WIDTH},
      {"GAME_HEIGHT", GAME_HEIGHT},
      {"BasicButonDistance", BasicButonDistance},
      {"freeElements", freeElements},
      {"elementsWidth", elementsWidth},
      {"distanceBetweenObject", distanceBetweenObject},
      {"shapesLevels", shapesLevels},
      {"maxLevels", maxLevels},
  };
// The key is the member's own name turned into text, so renaming a member also renames its JSON
// entry.
#define BRISELLA_SHOW_STATE(type, name, initial) all[#name] = name;
  BRISELLA_SHARED_STATE(BRISELLA_SHOW_STATE)
#undef BRISELLA_SHOW_STATE
  return all;
}

}  // namespace brisella
