/*
 * Writes to the device's log, or to stderr while no runtime exists.
 */
#include "runtime/log.hpp"

#include <cstdio>

#include "runtime/runtime.hpp"

namespace rt {

void logLine(std::string_view line) {
  if (Runtime::exists()) {
    Runtime::current().device().log(line);
  } else {
    // The precision bounds the read, as a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

}  // namespace rt
