/*
 * Checks the art twice over: in process through rt::Library, then by running the built artcheck
 * program in a shell and comparing its exit status and printed text with what small fixture
 * drawings must give.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "runtime/library.hpp"

namespace {

const std::filesystem::path kSource = BRISELLA_SOURCE_DIR;
const std::filesystem::path kFixtures = kSource / "tests/fixtures/art";

// The game's own art, every drawing parsed: a fault anywhere fails here with its file, line and name.
TEST(ArtCheck, TheGamesArtHasNoProblems) {
  rt::Library art;
  art.loadFolder(kSource / "assets/art");  // a missing or empty folder holds no problems
  for (auto& problem : art.check({.drawings = true})) ADD_FAILURE() << problem.text();
}

struct ToolRun {
  int status;
  std::string output;
};

// The 2>&1 folds the error stream into the pipe, so output holds both. Status stays -1 when no
// pipe opens or the command ends by a signal; a program that is not there shows as the shell's 127
// instead.
ToolRun artcheck(const std::string& arguments) {
  std::string command = std::string(BRISELLA_BINARY_DIR) + "/artcheck " + arguments + " 2>&1";
  ToolRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ArtCheck, TheToolPrintsEachProblemAsFileLineMessageAndFails) {
  ToolRun faulty = artcheck((kFixtures / "faulty").string());
  EXPECT_EQ(faulty.status, 1);
  std::string file = (kFixtures / "faulty/faulty.svg").string();
  // The whole output is compared, so the path must come back exactly as it was passed and the
  // problems in line order.
  EXPECT_EQ(faulty.output, file + ":3: Broken: an instance of Nowhere, which the art lacks\n" + file +
                               ":4: Broken: unknown attribute data-spam\n");

  ToolRun good = artcheck((kFixtures / "good/example.svg").string());
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.output, "");

  ToolRun missing = artcheck((kFixtures / "nowhere.svg").string());
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("no such file or folder"), std::string::npos);
}

}  // namespace
