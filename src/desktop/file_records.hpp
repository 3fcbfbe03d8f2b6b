#pragma once
// Named records as files `<name>.json` in one folder. A write replaces the whole file atomically (a
// temporary file, flushed to disk, renamed over the old one, then the folder flushed), so a crash at any
// moment leaves the old record or the new one; the temporary file of a write cut short is removed when
// the store is next made, which the lock on the data folder keeps to one copy of the game. Names come from
// the game and are escaped so that no name can reach outside the folder or collide with another. Owned by the
// device.

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/device.hpp"

namespace desktop {

class FileRecords : public rt::RecordStore {
 public:
  explicit FileRecords(std::filesystem::path folder);

  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& text) override;
  // Renames the record to `<name>.json.damaged-<time>`, never over an earlier one.
  void setAside(const std::string& name) override;

  // The file that holds a record; nothing for a name that cannot be stored (empty or too long).
  std::optional<std::filesystem::path> fileOf(const std::string& name) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  void removeUnfinishedWrites();

  std::filesystem::path folder_;
};

}  // namespace desktop
