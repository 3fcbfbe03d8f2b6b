#include "game/com/utils/public_methods.hpp"

#include <gtest/gtest.h>

namespace brisella {
namespace {

// Zeros survive only as the last character: the art names no item with three digits, and the category
// keys and item numbers that the screens read rely on these exact results.
TEST(PublicMethodsTest, NumbersTakeTheDigitsOneToNineAndTheLastCharacter) {
  struct Case {
    const char* name;
    int number;
  };
  for (auto [name, number] : {Case{"top10", 10},
                              {"eyeA3", 3},
                              {"lips12", 12},
                              {"top100", 10},
                              {"top105", 15},
                              {"top0", 0},
                              {"top", 0},
                              {"a1b", 0},
                              {"color12Btn", 0},
                              {"", 0},
                              {"7", 7}}) {
    EXPECT_EQ(publicMethods::getNumber(name), number) << name;
  }
}

TEST(PublicMethodsTest, NamesDropTheirTrailingDigitsOrTheirLastCharacterAndNonZeroDigits) {
  struct Case {
    const char* name;
    const char* withoutNumber;  // getName
    const char* key;            // getName2
  };
  for (auto [name, withoutNumber, key] : {Case{"top10", "top", "top"},
                                          {"top3", "top", "top"},
                                          {"eyeA12", "eyeA", "eyeA"},
                                          {"top100", "top", "top0"},
                                          {"stickerTiara10", "stickerTiara", "stickerTiara"},
                                          {"topGem10", "topGem", "topGem"},
                                          {"tiara", "tiara", "tiar"},
                                          {"a1b", "a1b", "a"},
                                          {"", "", ""}}) {
    EXPECT_EQ(publicMethods::getName(name), withoutNumber) << name;
    EXPECT_EQ(publicMethods::getName2(name), key) << name;
  }
}

}  // namespace
}  // namespace brisella
