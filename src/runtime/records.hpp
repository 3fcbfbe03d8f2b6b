#pragma once
// Named local records: one JSON object each, written out at once. A damaged record is set aside by the
// device and read as empty, so the game starts on its defaults and loses nothing that was whole.

#include <string>

#include <nlohmann/json.hpp>

namespace rt {

namespace records {
// The record's object; empty when it is missing or damaged.
nlohmann::json read(const std::string& name);
// Writes the whole record; false (and a log line) when the device refused, leaving the old one whole.
bool write(const std::string& name, const nlohmann::json& value);
}  // namespace records

}  // namespace rt
