#pragma once
// Keeps one copy of the game per data folder: an exclusive lock on a file in the folder, held for as
// long as this object lives and dropped by the system when the process ends, however it ends.

#include <filesystem>
#include <optional>

namespace desktop {

class DataLock {
 public:
  // The lock, or nothing when another holder has it or the folder cannot be made.
  static std::optional<DataLock> acquire(const std::filesystem::path& folder);

  DataLock(DataLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  DataLock& operator=(DataLock&& other) noexcept;
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;
  ~DataLock();

 private:
  explicit DataLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace desktop
