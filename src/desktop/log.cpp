/*
 * Prints one prefixed line; the precision bounds text lacking a terminator.
 */
#include "desktop/log.hpp"

#include <cstdio>

namespace desktop {

void logLine(std::string_view line) {
  std::fprintf(stderr, "brisella: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace desktop
