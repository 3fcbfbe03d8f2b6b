#include "desktop/file_records.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <glib.h>
#include <glib/gstdio.h>

#include "desktop/folders.hpp"
#include "desktop/log.hpp"

namespace desktop {
namespace {

// File names are limited to 255 bytes on the usual file systems; the suffixes need the rest.
constexpr std::size_t maxEscapedName = 200;
constexpr int recordMode = 0600;
constexpr int folderMode = 0700;
constexpr const char* recordSuffix = ".json";

// Letters, digits, '_' and '-' stand for themselves; every other byte becomes %XX. So no name holds a
// separator or a dot, and two names never share a file.
std::string escapeName(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '_' || c == '-') {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

// A write goes first to `<record>.json.XXXXXX` beside the record; one that was cut short (the process
// killed, the power gone) leaves that file behind. Escaped names hold no dot, so nothing else looks so.
bool isUnfinishedWrite(const std::string& fileName) {
  constexpr std::size_t tailLength = 6;
  std::string middle = std::string(recordSuffix) + ".";
  auto at = fileName.find(middle);
  if (at == 0 || at == std::string::npos || fileName.find('.') != at) return false;
  std::string_view tail = std::string_view(fileName).substr(at + middle.size());
  return tail.size() == tailLength &&
         std::all_of(tail.begin(), tail.end(), [](unsigned char c) { return std::isalnum(c); });
}

// A rename is on disk only once the folder that holds it is.
void syncFolder(const std::filesystem::path& folder) {
  int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

FileRecords::FileRecords(std::filesystem::path folder) : folder_(std::move(folder)) {
  removeUnfinishedWrites();
}

void FileRecords::removeUnfinishedWrites() {
  std::error_code error;
  for (auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    if (!entry.is_regular_file(error) || !isUnfinishedWrite(entry.path().filename().string())) continue;
    std::filesystem::remove(entry.path(), error);
    log("unfinished record write {} removed", entry.path().filename().string());
  }
}

std::optional<std::filesystem::path> FileRecords::fileOf(const std::string& name) const {
  std::string escaped = escapeName(name);
  if (escaped.empty() || escaped.size() > maxEscapedName) return std::nullopt;
  return folder_ / (escaped + recordSuffix);
}

std::optional<std::string> FileRecords::read(const std::string& name) {
  auto file = fileOf(name);
  if (!file) return std::nullopt;
  gchar* contents = nullptr;
  gsize length = 0;
  GError* error = nullptr;
  if (!g_file_get_contents(file->c_str(), &contents, &length, &error)) {
    if (!g_error_matches(error, G_FILE_ERROR, G_FILE_ERROR_NOENT))
      log("record {} cannot be read: {}", name, error->message);
    g_error_free(error);
    return std::nullopt;
  }
  std::string text(contents, length);
  g_free(contents);
  return text;
}

bool FileRecords::write(const std::string& name, const std::string& text) {
  auto file = fileOf(name);
  if (!file) {
    log("record name refused: {}", name);
    return false;
  }
  if (g_mkdir_with_parents(folder_.c_str(), folderMode) != 0) {
    log("record {} not written: no folder {}", name, folder_.string());
    return false;
  }
  GError* error = nullptr;
  auto flags =
      static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE);
  if (!g_file_set_contents_full(file->c_str(), text.data(), static_cast<gssize>(text.size()), flags,
                                recordMode, &error)) {
    log("record {} not written: {}", name, error->message);
    g_error_free(error);
    return false;
  }
  syncFolder(folder_);
  return true;
}

void FileRecords::setAside(const std::string& name) {
  auto file = fileOf(name);
  if (!file || !g_file_test(file->c_str(), G_FILE_TEST_EXISTS)) return;
  std::string base = file->string() + ".damaged-" + localStamp();
  std::string target = base;
  for (int copy = 2; g_file_test(target.c_str(), G_FILE_TEST_EXISTS); ++copy)
    target = fmt::format("{}-{}", base, copy);
  if (g_rename(file->c_str(), target.c_str()) != 0)
    log("damaged record {} could not be set aside", name);
  else
    log("damaged record {} set aside as {}", name, target);
}

}  // namespace desktop
