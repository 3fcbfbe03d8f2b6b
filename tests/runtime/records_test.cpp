/*
 * Checks that records are written and read back as JSON objects, and that damaged ones are put
 * aside and read as empty instead of failing. The first tests work on the simulated phone's store,
 * where raw text can be planted and writes refused. The last one makes the same calls with a data
 * folder and looks at the files themselves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "runtime/records.hpp"
#include "support/phone_test.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace rt;
using nlohmann::json;

bool logged(const sim::SimPhone& phone, const std::string& words) {
  for (auto& line : phone.logLines) {
    if (line.find(words) != std::string::npos) return true;
  }
  return false;
}

class RecordsTest : public sim::PhoneTest {};

TEST_F(RecordsTest, ARecordReadsBackAsWritten) {
  json saved = {{"level", 3}, {"name", "Devov"}, {"items", {1, 2, 3}}};
  EXPECT_TRUE(records::write("game-elements", saved));
  EXPECT_EQ(records::read("game-elements"), saved);
  EXPECT_EQ(records::read("never-written"), json::object());
  // Only an object may be a record; another kind of JSON is the caller's mistake and throws, while
  // a refused write returns false.
  EXPECT_THROW(records::write("game-elements", json::array()), std::invalid_argument);
}

TEST_F(RecordsTest, ADamagedRecordIsSetAsideAndReadsAsEmpty) {
  // Text cut short, text that is no JSON, valid JSON that is not an object, and nothing at all
  // count as damaged alike.
  const std::string damaged[] = {"{\"level\": 3, \"na", "garbage \x01\x02", "[1, 2, 3]", "\"text\"", ""};
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    // logged searches every line kept, so a line from the text before would satisfy the check
    // below.
    phone.logLines.clear();
    phone.store.put("game-elements", text);
    EXPECT_EQ(records::read("game-elements"), json::object());
    ASSERT_FALSE(phone.store.setAsideTexts.empty());
    EXPECT_EQ(phone.store.setAsideTexts.back().second, text);  // kept, byte for byte
    EXPECT_TRUE(logged(phone, "game-elements"));
    // The damaged text has left its place, so the name is free again.
    EXPECT_FALSE(phone.store.read("game-elements"));
  }
}

TEST_F(RecordsTest, ARefusedWriteIsLoggedAndLeavesTheOldRecord) {
  records::write("game-elements", {{"level", 1}});
  phone.store.refuseWrites = true;
  EXPECT_FALSE(records::write("game-elements", {{"level", 2}}));
  EXPECT_TRUE(logged(phone, "game-elements"));
  EXPECT_EQ(records::read("game-elements")["level"], 1);
}

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A base class, not a member, because bases are built in order: the folder must exist before its
// path is handed to PhoneTest.
struct Folder {
  sim::TempDir dir;
};

// Records kept as files in a folder, as the playtest tool keeps them.
class FolderRecordsTest : private Folder, public sim::PhoneTest {
 protected:
  FolderRecordsTest() : PhoneTest({.dataDir = dir.path()}) {}
  std::filesystem::path file(const std::string& name) { return dir.path() / name; }
};

TEST_F(FolderRecordsTest, RecordsAreFilesAndDamagedOnesAreKeptBeside) {
  records::write("kelvathSO", {{"bestRecord", 12}});
  EXPECT_EQ(json::parse(contents(file("kelvathSO.json"))), (json{{"bestRecord", 12}}));

  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // read.
  std::ofstream(file("kelvathSO.json"), std::ios::trunc) << "{\"bestRec";
  EXPECT_EQ(records::read("kelvathSO"), json::object());
  std::ofstream(file("kelvathSO.json"), std::ios::trunc) << "[]";
  EXPECT_EQ(records::read("kelvathSO"), json::object());
  EXPECT_EQ(contents(file("kelvathSO.json.damaged")), "{\"bestRec");
  // The second damaged file gets a number, so the first one kept is not overwritten.
  EXPECT_EQ(contents(file("kelvathSO.json.damaged-2")), "[]");
  EXPECT_FALSE(std::filesystem::exists(file("kelvathSO.json")));

  records::write("kelvathSO", {{"bestRecord", 1}});
  EXPECT_EQ(records::read("kelvathSO")["bestRecord"], 1);
}

}  // namespace
