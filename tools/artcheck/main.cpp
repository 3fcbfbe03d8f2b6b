// The art checker: reads art files and folders as the game does, with every drawing parsed, and prints
// each problem as file:line: message. Exits 1 when there is any, 2 when called wrongly.

#include <filesystem>
#include <iostream>
#include <string_view>

#include "runtime/library.hpp"

namespace {

constexpr int kFaulty = 1;
constexpr int kUsage = 2;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string_view(argv[1]) == "--help") {
    std::cerr << "usage: artcheck FILE-OR-FOLDER...\n"
                 "Checks SVG art as the game reads it; prints file:line: message for each problem.\n";
    return kUsage;
  }
  rt::Library art;
  int missing = 0;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path path = argv[i];
    if (std::filesystem::is_directory(path)) {
      art.loadFolder(path);
    } else if (std::filesystem::exists(path)) {
      art.loadFile(path);
    } else {
      std::cout << path.string() << ": no such file or folder\n";
      ++missing;
    }
  }
  auto problems = art.check({.drawings = true});
  for (auto& problem : problems) std::cout << problem.text() << "\n";
  return problems.empty() && missing == 0 ? 0 : kFaulty;
}
