/*
 * Changes one name by reading the whole record, altering that entry and writing everything back,
 * which keeps the other names in it.
 */
#include "game/vesk/wit/data/data_manager.hpp"

#include "runtime/records.hpp"

namespace vesk {

bool DataManager::saveData(const std::string& name, const nlohmann::json& value) {
  nlohmann::json record = rt::records::read(recordName_);
  record[name] = value;
  return rt::records::write(recordName_, record);  // a refused write is logged by the store
}

std::optional<nlohmann::json> DataManager::loadData(const std::string& name) const {
  nlohmann::json record = rt::records::read(recordName_);
  auto found = record.find(name);
  if (found == record.end()) return std::nullopt;
  return *found;
}

nlohmann::json DataManager::initData(const std::string& name, const nlohmann::json& defaultValue) {
  std::optional<nlohmann::json> held = loadData(name);
  // A stored null counts as missing here, although loadData reports it as a value; false, 0 and
  // empty text are kept.
  if (held && !held->is_null()) return *held;
  saveData(name, defaultValue);
  return defaultValue;
}

}  // namespace vesk
