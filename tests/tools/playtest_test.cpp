// The playtest tool as a developer runs it: commands in, one JSON line out for each.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/temp_dir.hpp"

namespace {

struct Session {
  std::vector<nlohmann::json> answers;
  int status = -1;
};

// The folder lives until the return, so the command file outlasts the tool's run and is then
// removed.
Session playtest(const std::string& commands, const std::string& options = "") {
  sim::TempDir dir("brisella-playtest");
  auto input = dir.path() / "commands.txt";
  // The unnamed stream closes at the end of this statement, which puts the commands on disk before
  // the tool starts reading.
  std::ofstream(input) << commands;
  std::string command = std::string(BRISELLA_BINARY_DIR) + "/playtest " + options + " < " + input.string();
  Session run;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return run;
  // A line that is not JSON makes parse throw and fails the test, so stray printing is caught too.
  char buffer[65536];
  while (std::fgets(buffer, sizeof buffer, out)) run.answers.push_back(nlohmann::json::parse(buffer));
  int status = pclose(out);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(Playtest, AnswersEachCommandWithOneLineAndFailsTheRunOnAFailedCommand) {
  Session good = playtest("wait 250\nevents\n", "--screen 1080x2400 --seed 7 --no-ads");
  ASSERT_EQ(good.answers.size(), 2u);
  EXPECT_EQ(good.answers[0]["ok"], true);
  EXPECT_TRUE(good.answers[1].contains("sounds"));
  EXPECT_EQ(good.status, 0);

  // The failed tap does not stop the run: the wait after it is still answered, and the failure
  // shows in the exit status.
  Session bad = playtest("tap nothingHere\nwait 10\n");
  ASSERT_EQ(bad.answers.size(), 2u);
  EXPECT_EQ(bad.answers[0]["ok"], false);
  EXPECT_FALSE(bad.answers[0]["error"].get<std::string>().empty());
  EXPECT_EQ(bad.status, 1);

  EXPECT_EQ(playtest("", "--screen wide").status, 2) << "a bad option is refused";
}

}  // namespace
