#pragma once
// The choices of one character in memory: the item number worn per category key (0: none), and for a
// painted make-up category the drawing made on it during this run. Repository holds one per character.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/graphics.hpp"

namespace brisella {

struct PersChoiceMap {
  std::map<std::string, int, std::less<>> items;
  // Painted categories are absent until the player paints them; their drawings are never saved.
  std::map<std::string, rt::Drawing, std::less<>> painted;

  // The item worn in a category; 0 for none, also when the category is unknown.
  int item(std::string_view key) const {
    auto found = items.find(key);
    return found == items.end() ? 0 : found->second;
  }
  void set(std::string_view key, int value) { items.insert_or_assign(std::string(key), value); }
  void clear() {
    items.clear();
    painted.clear();
  }
};

}  // namespace brisella
