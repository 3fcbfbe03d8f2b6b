#pragma once
// DataManager: named access to one of the device's local records, which outlive the run of the app. Each
// operation opens the record afresh, so managers of one name share one record; every change is written
// out at once. Values are JSON: numbers, flags, texts, lists and plain objects.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vesk {

class DataManager {
 public:
  explicit DataManager(std::string recordName) : recordName_(std::move(recordName)) {}

  const std::string& recordName() const { return recordName_; }

  // Whether the device took the write (a refused one leaves the record as it was).
  bool saveData(const std::string& name, const nlohmann::json& value);
  // The value under the name; nothing when it was never stored (a stored null comes back as null).
  std::optional<nlohmann::json> loadData(const std::string& name) const;
  // Stores the default when the name holds nothing or null; returns what the name now holds.
  nlohmann::json initData(const std::string& name, const nlohmann::json& defaultValue);
  // saveData under another name kept for its callers; the middle argument has no effect.
  void saveAndRefresh(const std::string& name, const nlohmann::json& /*unused*/,
                      const nlohmann::json& value) {
    saveData(name, value);
  }

 private:
  std::string recordName_;
};

}  // namespace vesk
