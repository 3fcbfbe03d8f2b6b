/*
 * Builds the looks a sheet shows, each a character with a map from category key to item number,
 * where 0 means nothing worn. Looks are read from text, listed item by item or drawn at random.
 * firstRun is the common base: parse and eachItem lay their changes over it, and caption prints
 * only what differs from it, in the notation parse reads.
 */
#include "looks.hpp"

#include <stdexcept>

#include "game/com/data/repository.hpp"

namespace outfits {
namespace {

using brisella::Repository;

std::string letterOf(int character) {
  return std::string(Repository::persLetter(character));
}

// Returns 0 for nothing, or an item from 1 to count. The draw lies below 1, so a chance of 1 picks
// an item whenever there is one.
int pick(std::mt19937& random, int count, double chance) {
  if (count == 0 || std::uniform_real_distribution<>(0, 1)(random) >= chance) return 0;
  return std::uniform_int_distribution<>(1, count)(random);
}

}  // namespace

std::string Look::caption() const {
  std::string text = letterOf(character) + ":";
  bool first = true;
  Look plain = firstRun(character);
  for (auto& [key, number] : items) {
    auto usual = plain.items.find(key);
    // A key the first-run look lacks counts as 0 there. Top 3 with bottom 1 on character 1 reads
    // "A:bottom=1,dress=0,top=3": the removed dress is named, and the map sorts the keys.
    if (usual == plain.items.end() ? number == 0 : usual->second == number) continue;
    text += (first ? "" : ",") + key + "=" + std::to_string(number);
    first = false;
  }
  return text;
}

// Each pass takes the text up to the next comma, here "dress=3" and then "hairA=2". A repeated key
// keeps its last number, a trailing comma is accepted, and "A:" alone gives the first-run look.
// Keys are not checked against the art.
Look parse(const std::string& text) {
  if (text.size() < 2 || text[1] != ':' || text[0] < 'A' || text[0] > 'C')
    throw std::invalid_argument("a look reads like A:dress=3,hairA=2, not " + text);
  Look look = firstRun(text[0] - 'A' + 1);
  std::size_t at = 2;
  while (at < text.size()) {
    std::size_t end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    std::string pair = text.substr(at, end - at);
    std::size_t equals = pair.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("no number in " + pair);
    look.items[pair.substr(0, equals)] = std::stoi(pair.substr(equals + 1));
    at = end + 1;
  }
  return look;
}

Look firstRun(int character) {
  Look look{character, {}};
  std::string letter = letterOf(character);
  look.items["dress"] = character;
  for (auto stem : {"eye", "hair", "eyebrows"}) look.items[stem + letter] = 1;
  return look;
}

// Counts up from 1 and stops at the first gap: with top1, top2 and top4 the answer is 2.
int itemCount(const rt::Library& art, const std::string& key) {
  int count = 0;
  while (art.find(key + std::to_string(count + 1))) ++count;
  return count;
}

std::vector<Look> eachItem(const rt::Library& art, const std::string& category) {
  std::vector<Look> looks;
  bool dressup = std::find(Repository::DRESSUP_ARRAY.begin(), Repository::DRESSUP_ARRAY.end(), category) !=
                 Repository::DRESSUP_ARRAY.end();
  for (int character = 1; character <= 3; ++character) {
    // A category outside DRESSUP_ARRAY fits only the doll whose letter ends its key.
    if (!dressup && !category.ends_with(letterOf(character))) continue;
    for (int n = 1, count = itemCount(art, category); n <= count; ++n) {
      Look look = firstRun(character);
      look.items[category] = n;
      // The first-run look wears a dress, so a top or bottom has to take it off and gets item 1 of
      // the other half.
      if (category == "top" || category == "bottom") {
        look.items["dress"] = 0;
        look.items[category == "top" ? "bottom" : "top"] = 1;
      } else if (category == "dress") {
        look.items["top"] = look.items["bottom"] = 0;
      }
      looks.push_back(look);
    }
  }
  return looks;
}

// Characters take turns 1, 2, 3, 1. The looks depend on the generator's state, the item counts and
// the order of the calls to item, so reordering them changes what a seed yields.
std::vector<Look> randomLooks(const rt::Library& art, int count, std::mt19937& random) {
  std::vector<Look> looks;
  for (int i = 0; i < count; ++i) {
    int character = 1 + i % 3;
    Look look{character, {}};
    auto item = [&](const std::string& key, double chance) {
      look.items[key] = pick(random, itemCount(art, key), chance);
    };
    if (std::uniform_int_distribution<>(0, 1)(random) == 0) {
      item("dress", 1);
    } else {
      item("top", 1);
      item("bottom", 1);
    }
    item("overtop", 0.35);
    item("shoes", 0.9);
    item("bracelet", 0.5);
    item("tattoo", 0.3);
    std::string letter = letterOf(character);
    for (auto stem : {"eye", "eyebrows", "hair"}) item(stem + letter, 1);
    for (auto stem : {"tiara", "earrings", "necklace"}) item(stem + letter, 0.5);
    looks.push_back(look);
  }
  return looks;
}

}  // namespace outfits
