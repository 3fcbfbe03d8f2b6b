// Records as files: names never leave the folder, a refused write keeps the old record whole, a damaged
// record is set aside without losing an earlier one, and a kill at any moment leaves old or new. Also the
// lock that keeps one copy per data folder.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "temp_folder.hpp"

#include "desktop/data_lock.hpp"
#include "desktop/file_records.hpp"

namespace {

namespace fs = std::filesystem;

class RecordsTest : public ::testing::Test {
 protected:
  std::set<std::string> filesIn(const fs::path& folder) const {
    std::set<std::string> names;
    for (auto& entry : fs::recursive_directory_iterator(folder))
      names.insert(fs::relative(entry.path(), top_.path()));
    return names;
  }
  TempFolder top_;
};

TEST_F(RecordsTest, NamesStayInsideTheFolderAndApart) {
  desktop::FileRecords records(top_ / "data");
  const std::string names[] = {"VORN_STORE_MEMO_7",      "../escape", "a/b",     "a_b",      "a%2Fb",
                               std::string("nul\0x", 5), "..",        ".hidden", "tab\tname"};
  for (const std::string& name : names) ASSERT_TRUE(records.write(name, "{\"name\":1}")) << name;
  for (const std::string& name : names) {
    records.write(name, name);
    EXPECT_EQ(records.read(name), name);
  }
  EXPECT_EQ(filesIn(top_.path()).size(), std::size(names) + 1);  // the folder and one file per name
  for (auto& entry : fs::directory_iterator(top_ / "data")) EXPECT_TRUE(entry.is_regular_file());
  EXPECT_TRUE(fs::exists(top_ / "data" / "VORN_STORE_MEMO_7.json"));
  EXPECT_FALSE(records.write("", "{}"));
  EXPECT_FALSE(records.write(std::string(300, 'x'), "{}"));
  EXPECT_FALSE(records.read("never-written"));
}

TEST_F(RecordsTest, DamagedRecordsAreSetAsideNeverOverwritten) {
  desktop::FileRecords records(top_.path());
  records.write("game", "{\"first\":");
  EXPECT_EQ(records.read("game"), "{\"first\":");  // the store hands the bytes over; the game judges them
  records.setAside("game");
  EXPECT_FALSE(records.read("game"));
  records.write("game", "garbage\x01");
  records.setAside("game");
  records.setAside("game");  // nothing left to set aside
  std::set<std::string> kept;
  for (auto& entry : fs::directory_iterator(top_.path())) {
    std::string name = entry.path().filename();
    EXPECT_TRUE(name.starts_with("game.json.damaged-")) << name;
    std::ifstream in(entry.path());
    kept.insert(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  EXPECT_EQ(kept, (std::set<std::string>{"{\"first\":", "garbage\x01"}));
}

TEST_F(RecordsTest, RefusedWritesKeepTheOldRecordWhole) {
  // A folder below a plain file cannot be made, whoever runs the test.
  std::ofstream(top_ / "file") << "x";
  EXPECT_FALSE(desktop::FileRecords(top_ / "file" / "data").write("game", "{}"));

  // A full disk, made with a file size limit that binds root too.
  desktop::FileRecords records(top_ / "data");
  ASSERT_TRUE(records.write("game", "{\"old\":true}"));
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  rlimit limit{}, saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  limit.rlim_cur = 4096;
  limit.rlim_max = saved.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
  bool written = records.write("game", std::string(100'000, ' ') + "{}");
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &previous, nullptr);
  EXPECT_FALSE(written);
  EXPECT_EQ(records.read("game"), "{\"old\":true}");
  EXPECT_EQ(filesIn(top_ / "data"), (std::set<std::string>{"data/game.json"}));

  if (::geteuid() != 0) {  // permissions do not bind root
    fs::permissions(top_ / "data", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(records.write("game", "{\"new\":true}"));
    fs::permissions(top_ / "data", fs::perms::owner_all);
    EXPECT_EQ(records.read("game"), "{\"old\":true}");
  }
}

TEST_F(RecordsTest, AKillAtAnyMomentLeavesOldOrNew) {
  // A child process saves three records over and over, as the game saves its state, until it is killed
  // at a random moment; each record must then be whole, the one or the other version.
  const std::string names[] = {"game", "VORN_STORE_MEMO_7", "pers 2"};
  const std::string versions[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
  constexpr int kills = 200;
  constexpr int longestWaitUs = 20'000;
  desktop::FileRecords records(top_.path());
  for (const std::string& name : names) ASSERT_TRUE(records.write(name, versions[0]));
  std::mt19937 random(7);
  for (int round = 0; round < kills; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 1;; ++i) {
        for (const std::string& name : names) records.write(name, versions[i % 2]);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % longestWaitUs));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    for (const std::string& name : names) {
      auto text = records.read(name);
      ASSERT_TRUE(text) << "round " << round << ": " << name << " lost";
      ASSERT_TRUE(*text == versions[0] || *text == versions[1])
          << "round " << round << ": " << name << " torn at " << text->size();
    }
  }
  // A kill inside a write leaves its temporary file behind.
  EXPECT_GT(filesIn(top_.path()).size(), std::size(names)) << "no kill landed inside a write";
  desktop::FileRecords again(top_.path());
  EXPECT_EQ(filesIn(top_.path()),
            (std::set<std::string>{"VORN_STORE_MEMO_7.json", "game.json", "pers%202.json"}))
      << "the next start removes what the cut writes left";
}

TEST_F(RecordsTest, OneLockPerDataFolder) {
  auto first = desktop::DataLock::acquire(top_ / "data");
  ASSERT_TRUE(first);
  EXPECT_FALSE(desktop::DataLock::acquire(top_ / "data"));
  EXPECT_TRUE(desktop::DataLock::acquire(top_ / "other"));
  first.reset();
  EXPECT_TRUE(desktop::DataLock::acquire(top_ / "data"));
}

}  // namespace
