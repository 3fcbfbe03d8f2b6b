/*
 * Takes an flock on a file in the data folder and ties it to one descriptor, which moves from
 * object to object and whose closing drops the lock.
 */
#include "desktop/data_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <glib.h>

namespace desktop {
namespace {

constexpr const char* lockName = "brisella.lock";
constexpr int lockMode = 0600;
constexpr int folderMode = 0700;

}  // namespace

std::optional<DataLock> DataLock::acquire(const std::filesystem::path& folder) {
  if (g_mkdir_with_parents(folder.c_str(), folderMode) != 0) return std::nullopt;
  // Close-on-exec keeps a program started from here from inheriting the descriptor and holding the
  // lock on.
  int fd = ::open((folder / lockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, lockMode);
  if (fd < 0) return std::nullopt;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  return DataLock(fd);
}

DataLock& DataLock::operator=(DataLock&& other) noexcept {
  if (this != &other) {
    // The lock held so far is dropped before the other is taken over.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

DataLock::~DataLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace desktop
