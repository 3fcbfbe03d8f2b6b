/*
 * Answers addresses under one base from a folder, without any network. The constructor splits the
 * base into origin and path, covers compares an address with both, and answer then gives the date
 * text or the file that lookUp finds. An address outside the base gets no reply at all, while a
 * bad path under it gets a 403 or 404.
 */
#include "desktop/bundled_site.hpp"

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <glib.h>

#include "desktop/http_reply.hpp"
#include "desktop/url.hpp"

namespace desktop {
namespace {

constexpr int statusOk = 200;
constexpr int statusForbidden = 403;
constexpr int statusNotFound = 404;

std::vector<std::uint8_t> bytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// One path segment with its %-escapes read; nothing when it hides a separator, a NUL or a dot segment.
std::optional<std::string> plainSegment(std::string_view segment) {
  std::unique_ptr<char, decltype(&g_free)> plain(
      g_uri_unescape_segment(segment.data(), segment.data() + segment.size(), "/\\"), &g_free);
  if (!plain) return std::nullopt;
  std::string text(plain.get());
  // Checked after unescaping, so that "%2e%2e" is caught as well as "..".
  if (text == "." || text == "..") return std::nullopt;
  return text;
}

// Compares whole path components, so /srv/site2 does not count as inside /srv/site. The folder
// itself is not inside itself.
bool inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  auto [folderEnd, fileAt] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  return folderEnd == folder.end() && fileAt != file.end();
}

}  // namespace

BundledSite::BundledSite(std::string base, std::filesystem::path root, std::string datePath, Clock clock)
    : base_(std::move(base)), datePath_(std::move(datePath)), clock_(std::move(clock)) {
  // A base that cannot be split leaves the origin empty, and covers then says no to every address.
  if (auto parts = splitUrl(base_)) {
    baseOrigin_ = parts->scheme + "://" + parts->authority;
    basePath_ = parts->path.empty() ? "/" : parts->path;
  }
  std::error_code error;
  // Resolved once here, because lookUp compares it with paths whose links are already resolved.
  root_ = std::filesystem::canonical(root, error);
  if (error) root_ = std::move(root);
}

bool BundledSite::covers(std::string_view url) const {
  auto parts = splitUrl(url);
  // The base path may also come without its last slash: for "/game/", both "/game" and
  // "/game/a.txt" are covered, but "/games" is not.
  return parts && !baseOrigin_.empty() && parts->scheme + "://" + parts->authority == baseOrigin_ &&
         (parts->path.starts_with(basePath_) || parts->path + "/" == basePath_);
}

std::optional<rt::HttpReply> BundledSite::answer(std::string_view url) const {
  if (!covers(url)) return std::nullopt;
  std::string path = splitUrl(url)->path;
  // For the base path "/game/", "/game/a.txt" leaves "a.txt". The shorter "/game" leaves nothing,
  // and min keeps substr within range.
  std::string_view below = std::string_view(path).substr(std::min(path.size(), basePath_.size()));
  // The date comes before the files, so a file of the same path is never served.
  if (below == datePath_) return statusReply(statusOk, bytesOf(dateOverride_.value_or(dateText(clock_()))));

  Lookup found = lookUp(below);
  if (found.kind == Lookup::Refused) return statusReply(statusForbidden, {});
  auto bytes = found.kind == Lookup::Found ? readFile(found.file) : std::nullopt;
  if (!bytes) return statusReply(statusNotFound, {});
  return statusReply(statusOk, std::move(*bytes));
}

// Finds the file that a path below the base names. Links are followed, and whatever they lead to must lie
// inside the root too.
BundledSite::Lookup BundledSite::lookUp(std::string_view path) const {
  std::filesystem::path file = root_;
  std::size_t start = 0;
  // The last segment sets start to size + 1, which ends the loop. Empty segments from doubled or
  // trailing slashes are skipped.
  while (start <= path.size()) {
    std::size_t end = std::min(path.find('/', start), path.size());
    std::string_view segment = path.substr(start, end - start);
    start = end + 1;
    if (segment.empty()) continue;
    auto plain = plainSegment(segment);
    if (!plain) return {Lookup::Refused, {}};
    file /= *plain;
  }
  std::error_code error;
  std::filesystem::path real = std::filesystem::canonical(file, error);
  // The root is tested before inside, which would refuse it: asking for the bare base is a 404,
  // not a 403.
  if (error || real == root_) return {Lookup::Missing, {}};
  if (!inside(real, root_)) return {Lookup::Refused, {}};
  if (!std::filesystem::is_regular_file(real, error)) return {Lookup::Missing, {}};
  return {Lookup::Found, real};
}

std::string BundledSite::dateText(const std::tm& time) {
  // Numbers are not padded, so minute 7 prints as 7, and tm_year 124 prints as 2024.
  return fmt::format("{}/{}/{}/{}/{}/{}", time.tm_hour, time.tm_min, time.tm_sec, time.tm_mday, time.tm_mon,
                     time.tm_year + 1900);
}

}  // namespace desktop
