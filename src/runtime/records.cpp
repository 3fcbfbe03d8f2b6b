/*
 * Moves JSON objects between the game and the device's record store, answering a missing or
 * damaged record with an empty object and a refused write with false.
 */
#include "runtime/records.hpp"

#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace rt::records {

nlohmann::json read(const std::string& name) {
  RecordStore& store = Runtime::current().device().records();
  std::optional<std::string> text = store.read(name);
  if (!text) return nlohmann::json::object();
  // With exceptions off, bad text yields a discarded value; valid JSON that is not an object
  // counts as damaged too.
  auto value = nlohmann::json::parse(*text, nullptr, false);
  if (value.is_discarded() || !value.is_object()) {
    // Kept, not overwritten: the next write starts the record afresh beside the damaged copy.
    log("record {} is damaged; set aside, defaults used", name);
    store.setAside(name);
    return nlohmann::json::object();
  }
  return value;
}

bool write(const std::string& name, const nlohmann::json& value) {
  if (!value.is_object()) throw std::invalid_argument("record " + name + " must be a JSON object");
  constexpr int indent = 1;
  // Invalid UTF-8 is replaced rather than making dump throw.
  std::string text = value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
  if (Runtime::current().device().records().write(name, text)) return true;
  log("record {} could not be written; the old one stays", name);
  return false;
}

}  // namespace rt::records
