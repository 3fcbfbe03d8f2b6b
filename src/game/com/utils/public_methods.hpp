#pragma once
// publicMethods: splits the names the art gives to items and buttons (a word followed by a number, such
// as "top10" or "eyeA3") into their word and their number. Screens use it to tell what was tapped.
//
// getNumber and getName2 look at one character at a time, and a character counts as zero unless it is
// one of the digits 1 to 9. Names of three digits or more are not part of the naming scheme; their
// results ("top100" gives 10 and "top0") are what the art relies on and stay as they are.

#include <string>
#include <string_view>

namespace brisella {

class publicMethods {
 public:
  // The digits 1 to 9 of the name in order, followed by its last character, read as a number; 0 when
  // that does not read as one (the name ends in something other than a digit, or is empty).
  static int getNumber(std::string_view element);
  // The name without the run of digits at its end.
  static std::string getName(std::string_view element);
  // The name without its last character and without its digits 1 to 9.
  static std::string getName2(std::string_view element);
};

}  // namespace brisella
