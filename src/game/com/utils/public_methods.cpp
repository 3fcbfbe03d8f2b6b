/*
 * Splits a name by scanning its characters; getNumber and getName2 treat the last character apart
 * from the rest, while getName strips trailing digits.
 */
#include "game/com/utils/public_methods.hpp"

#include <charconv>

namespace brisella {
namespace {

bool countsAsZero(char c) {
  return c < '1' || c > '9';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

int publicMethods::getNumber(std::string_view element) {
  if (element.empty()) return 0;
  std::string digits;
  for (char c : element.substr(0, element.size() - 1)) {
    if (!countsAsZero(c)) digits += c;
  }
  // The last character is kept whatever it is, so a final 0 counts: "top10" gives "1" plus "0",
  // read as 10.
  digits += element.back();
  int number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // An overflowing number or a leftover character gives 0.
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return number;
}

std::string publicMethods::getName(std::string_view element) {
  std::size_t end = element.size();
  while (end > 0 && isDigit(element[end - 1])) --end;
  return std::string(element.substr(0, end));
}

std::string publicMethods::getName2(std::string_view element) {
  std::string name;
  if (element.empty()) return name;
  for (char c : element.substr(0, element.size() - 1)) {
    if (countsAsZero(c)) name += c;
  }
  return name;
}

}  // namespace brisella
