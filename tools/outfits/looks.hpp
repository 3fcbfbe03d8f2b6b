#pragma once
// Looks for the outfit sheet: what one character wears, written as "A:dress=3,hairA=2", and the looks a
// sheet shows (given, every item of a category, or drawn at random within the rules of the wardrobe).

#include <map>
#include <random>
#include <string>
#include <vector>

#include "runtime/library.hpp"

namespace outfits {

struct Look {
  int character = 1;                 // 1, 2 or 3
  std::map<std::string, int> items;  // category key with letter where it has one, item number
  std::string caption() const;       // what differs from the first-run look
};

// "A:dress=3,hairA=2" (letters A to C); throws std::invalid_argument when it does not read.
Look parse(const std::string& text);

// The first-run look of a character, over which the other looks are laid.
Look firstRun(int character);

// Every item of one category ("top", or "hairB") on each doll that can wear it.
std::vector<Look> eachItem(const rt::Library& art, const std::string& category);

// Random looks that keep the wardrobe's rules: a dress alone or a top with a bottom.
std::vector<Look> randomLooks(const rt::Library& art, int count, std::mt19937& random);

// How many items the art holds of a category key ("top", "hairA").
int itemCount(const rt::Library& art, const std::string& key);

}  // namespace outfits
