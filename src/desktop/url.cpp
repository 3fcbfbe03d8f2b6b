/*
 * Cuts an absolute address into scheme, authority, path and query, and decides from those pieces
 * whether it may be opened outside the game. splitUrl first turns away unprintable text and bad
 * schemes, then cuts from the end inwards; openableAddress judges only the pieces it gets back.
 */
#include "desktop/url.hpp"

#include <algorithm>
#include <cctype>

namespace desktop {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool validScheme(std::string_view scheme) {
  if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
  return std::all_of(scheme.begin(), scheme.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

bool printable(std::string_view url) {
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

}  // namespace

std::optional<UrlParts> splitUrl(std::string_view url) {
  if (!printable(url)) return std::nullopt;
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || !validScheme(url.substr(0, colon))) return std::nullopt;
  UrlParts parts;
  parts.scheme = lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 1);
  // The fragment goes before the query is looked for, so in "a:b#c?d" the question mark is part of
  // the fragment and the query stays empty.
  if (std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
  if (std::size_t question = rest.find('?'); question != std::string_view::npos) {
    parts.query = std::string(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    // Without a slash, find gives npos, the largest size, so the minimum takes all the rest:
    // "//Host:80" gives authority "host:80" and an empty path.
    std::size_t slash = std::min(rest.find('/'), rest.size());
    parts.authority = lower(rest.substr(0, slash));
    rest.remove_prefix(slash);
  }
  parts.path = std::string(rest);
  return parts;
}

}  // namespace desktop

namespace desktop {

bool openableAddress(std::string_view url) {
  constexpr std::string_view storeSchemes[] = {"market", "itms-apps"};
  auto parts = splitUrl(url);
  if (!parts) return false;
  // "http:page" splits well but has no authority, so it is refused here.
  if (parts->scheme == "http" || parts->scheme == "https") return !parts->authority.empty();
  return std::find(std::begin(storeSchemes), std::end(storeSchemes), parts->scheme) !=
             std::end(storeSchemes) &&
         (!parts->authority.empty() || !parts->path.empty());
}

}  // namespace desktop
