#pragma once
// The pieces of an absolute address that the device decides on: which scheme, which host, which path.
// Only splits; reading the pieces (escapes, dot segments) is left to whoever serves or opens them.

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

struct UrlParts {
  std::string scheme;     // lower case
  std::string authority;  // host and port, lower case; empty for "scheme:path" forms
  std::string path;       // as written, up to the query or fragment
  std::string query;      // without the "?"
};

// Splits "scheme:[//authority]path[?query][#fragment]"; nothing when there is no valid scheme or the
// address holds control characters or spaces.
std::optional<UrlParts> splitUrl(std::string_view url);

}  // namespace desktop

namespace desktop {

// Whether an address may be opened outside the game: a web page (http or https with a host) or a store
// page; never a local file or anything a handler on the system might run.
bool openableAddress(std::string_view url);

}  // namespace desktop
