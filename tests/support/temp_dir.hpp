#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the object goes.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace sim {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "brisella-test") {
    std::random_device entropy;
    auto base = std::filesystem::temp_directory_path();
    do {
      path_ = base / (prefix + "-" + std::to_string(entropy()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace sim
