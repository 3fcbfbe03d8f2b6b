/*
 * Checks how the two saved records, the unlock counters and the outfits, are read, repaired and
 * written back. A test puts JSON into the simulated phone's store, calls load() as a start-up
 * would, then compares three places: the record objects, the static Repository choices and the
 * text now in the store. Repair goes value by value, so one damaged entry does not cost the player
 * the others. Only a record that cannot be parsed is replaced whole.
 */
#include <gtest/gtest.h>

#include "game/com/data/repository.hpp"
#include "game/com/utils/elements_cookie.hpp"
#include "game/com/utils/pers_cookie.hpp"
#include "runtime/records.hpp"
#include "support/phone_test.hpp"

namespace brisella {
namespace {

using nlohmann::json;

class SavedRecordsTest : public sim::PhoneTest {
 protected:
  // The choices are static and outlive a test object, so they are reset before and after each test
  // to keep one test's outfits out of the next.
  SavedRecordsTest() { Repository::reset(); }
  ~SavedRecordsTest() override { Repository::reset(); }

  // Opens both records as the start-up does, on whatever the phone holds.
  void load() {
    // Clearing the choices and replacing both objects leaves the store as the only source, so a
    // second load() in a test acts as a restart.
    Repository::reset();
    counters = elementsCookie();
    outfits = persCookie();
    // setCookies also writes the repaired or default values back, which is why the tests can read
    // the store right after load().
    counters.setCookies();
    outfits.setCookies();
  }
  void put(const std::string& name, const json& value) { phone.store.put(name, value.dump()); }
  // Reads the stored record itself and not the objects' members, so a value that was only changed
  // in memory would show up as a difference.
  static json saved(const std::string& name) { return rt::records::read(name); }

  elementsCookie counters;
  persCookie outfits;
};

TEST_F(SavedRecordsTest, AFirstRunWritesThirtySevenCountersOfFiveAndTheFirstOutfits) {
  load();
  json unlocks = saved(elementsCookie::recordName());
  ASSERT_EQ(counters.myElements.size(), 37u);
  EXPECT_EQ(unlocks.size(), 37u);
  for (const std::string& key : counters.myElements) EXPECT_EQ(unlocks[key], 5) << key;
  // 37 counters of 5 each make 185.
  EXPECT_EQ(counters.total(), 185);
  // The order of the keys is the order of the awards' positions.
  EXPECT_EQ(counters.myElements[0], "top");
  EXPECT_EQ(counters.myElements[7], "tiaraA");
  EXPECT_EQ(counters.myElements[17], "tiaraB");
  EXPECT_EQ(counters.myElements[27], "tiaraC");
  EXPECT_EQ(counters.myElements[36], "necklaceC");

  json worn = saved(persCookie::recordName());
  EXPECT_EQ(worn["myCurrentPers"], 1);
  EXPECT_EQ(outfits.myCurrentPers, 1);
  for (int pers = 1; pers <= 3; ++pers) {
    // Make-up keys end in the character's letter: eyeA belongs to character 1, eyeB to 2 and eyeC
    // to 3. Dress-up keys have no letter, because each character has its own map.
    std::string letter(Repository::persLetter(pers));
    const PersChoiceMap& choices = Repository::persChoices(pers);
    json dressup = worn["myPers" + std::to_string(pers) + "Dressup"];
    json makeup = worn["myPers" + std::to_string(pers) + "Makeup"];
    // The whole map is compared, so an extra key fails too. Only the dress is set, and its number
    // equals the character's: 1, 2 or 3.
    EXPECT_EQ(dressup, (json{{"top", 0},
                             {"bottom", 0},
                             {"overtop", 0},
                             {"shoes", 0},
                             {"bracelet", 0},
                             {"dress", pers},
                             {"tattoo", 0}}));
    // Six are the three stems that start at 1 and the three that start at 0, both checked below.
    EXPECT_EQ(makeup.size(), 6u) << "the four painted categories are never saved";
    for (const char* stem : {"eye", "hair", "eyebrows"}) EXPECT_EQ(makeup[stem + letter], 1);
    for (const char* stem : {"tiara", "earrings", "necklace"}) EXPECT_EQ(makeup[stem + letter], 0);
    EXPECT_FALSE(makeup.contains("lips" + letter));
    EXPECT_EQ(choices.item("dress"), pers);
    EXPECT_EQ(choices.item("hair" + letter), 1);
    EXPECT_FALSE(choices.items.contains("blush" + letter));
  }
}

TEST_F(SavedRecordsTest, AValueOfTheWrongTypeOrOutOfRangeTakesItsDefaultAndTheRestStays) {
  // Only top and tiaraB hold usable counters. The others are text, a value under the starting 5, a
  // fraction, null, an array and a number far too large; tattoo is left out altogether.
  put(elementsCookie::recordName(), {{"top", 9},
                                     {"bottom", "seven"},
                                     {"overtop", 2},
                                     {"shoes", 6.5},
                                     {"bracelet", nullptr},
                                     {"dress", json::array({8})},
                                     {"tiaraB", 12},
                                     {"lipsA", 2147483000},
                                     {"somethingElse", "kept"}});
  put(persCookie::recordName(),
      {{"myCurrentPers", 4},
       {"myPers1Dressup", {{"top", 2}, {"dress", "x"}, {"shoes", -1}, {"bottom", 100000}}},
       {"myPers1Makeup", {{"eyeA", 3}, {"hairA", true}}},
       {"myPers2Dressup", "not a map"},
       {"myPers3Dressup", {{"dress", 4}, {"bottom", 2}}}});
  load();

  json unlocks = saved(elementsCookie::recordName());
  EXPECT_EQ(unlocks["top"], 9);
  EXPECT_EQ(unlocks["tiaraB"], 12);
  // A key the game does not know is carried through the rewrite unchanged and adds nothing to the
  // total.
  EXPECT_EQ(unlocks["somethingElse"], "kept");
  for (const char* damaged : {"bottom", "overtop", "shoes", "bracelet", "dress", "tattoo", "lipsA"})
    EXPECT_EQ(unlocks[damaged], 5) << damaged;
  // Top adds 9 - 5 = 4 and tiaraB adds 12 - 5 = 7, so the total is 196; each repaired counter is
  // back at 5.
  EXPECT_EQ(counters.total(), 185 + 4 + 7);

  json worn = saved(persCookie::recordName());
  EXPECT_EQ(worn["myCurrentPers"], 1) << "a character that is not 1 to 3";
  EXPECT_EQ(worn["myPers1Dressup"]["top"], 2);
  // A bad item inside a usable map becomes 0, not the first outfit's dress 1. The first outfit is
  // used only when the map as a whole is missing or is no map, as for character 2 below.
  EXPECT_EQ(worn["myPers1Dressup"]["dress"], 0);
  EXPECT_EQ(worn["myPers1Dressup"]["shoes"], 0);
  EXPECT_EQ(worn["myPers1Dressup"]["bottom"], 0) << "an item far beyond any category";
  EXPECT_EQ(worn["myPers1Makeup"]["eyeA"], 3);
  EXPECT_EQ(worn["myPers1Makeup"]["hairA"], 0);
  EXPECT_EQ(Repository::PERS1.item("top"), 2);
  EXPECT_EQ(Repository::PERS1.item("hairA"), 0);
  EXPECT_EQ(worn["myPers2Dressup"]["dress"], 2) << "a map that is no map takes the first outfit";
  EXPECT_EQ(Repository::PERS2.item("dress"), 2);
  EXPECT_EQ(Repository::PERS3.item("dress"), 4);
  EXPECT_EQ(Repository::PERS3.item("bottom"), 2);
  EXPECT_EQ(worn["myPers3Makeup"]["eyeC"], 1) << "a missing make-up map takes the first choices";
}

TEST_F(SavedRecordsTest, ACurrentCharacterOutsideOneToThreeTakesTheDefault) {
  struct Case {
    json stored;
    int expected;
  };
  // 0 and 4 lie just outside the range. 2.5 and the text "2" are neither rounded nor converted:
  // both give 1.
  for (const Case& c : {Case{3, 3}, Case{1, 1}, Case{0, 1}, Case{4, 1}, Case{2.5, 1}, Case{"2", 1},
                        Case{nullptr, 1}, Case{json::object(), 1}}) {
    // Dress 3 differs from character 1's first dress, 1, so finding it later proves that it was
    // read and not filled in.
    put(persCookie::recordName(), {{"myCurrentPers", c.stored}, {"myPers1Dressup", {{"dress", 3}}}});
    load();
    EXPECT_EQ(outfits.myCurrentPers, c.expected) << c.stored;
    EXPECT_EQ(saved(persCookie::recordName())["myCurrentPers"], c.expected);
    EXPECT_EQ(Repository::PERS1.item("dress"), 3) << "the rest of the record stays";
  }
}

TEST_F(SavedRecordsTest, ChoicesAndAwardsAreWrittenAtOnceAndLastOverARestart) {
  load();
  counters.saveData("eyeB", 6);
  outfits.saveData("myPers2Makeup", "eyeB", 6);
  outfits.saveData("myCurrentPers", "", 3);
  // Nothing is flushed or closed before this restart, so the values survive only if saveData wrote
  // them at once.
  load();
  EXPECT_EQ(counters.counter("eyeB"), 6);
  // One counter went from 5 to 6, so the total is 185 + 1.
  EXPECT_EQ(counters.total(), 186);
  EXPECT_EQ(Repository::PERS2.item("eyeB"), 6);
  EXPECT_EQ(outfits.myCurrentPers, 3);
}

TEST_F(SavedRecordsTest, ADamagedRecordIsSetAsideAndDefaultsTakeItsPlace) {
  // Stored directly and not through put(), which would dump the text as a valid JSON string. The
  // missing brace makes the record unparsable.
  phone.store.put(elementsCookie::recordName(), "{\"top\": 9");
  load();
  ASSERT_EQ(phone.store.setAsideTexts.size(), 1u);
  EXPECT_EQ(phone.store.setAsideTexts[0].second, "{\"top\": 9");
  // The 9 that can still be seen in the broken text is not salvaged; the counter starts again at
  // 5.
  EXPECT_EQ(saved(elementsCookie::recordName())["top"], 5);
}

}  // namespace
}  // namespace brisella
