// playtest: runs the real game on a simulated phone with a virtual clock. One command a line on standard
// input, one line of JSON for each on standard output; the exit status is 1 when any command failed.

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "support/game_host.hpp"

namespace {

constexpr const char* usage =
    "usage: playtest [--screen WxH] [--data DIR] [--seed N] [--site URL] [--no-ads] [--no-tracking] "
    "[--offline]";

// Reads "390x844" as 390 and 844. Both numbers must use up their whole part and be above zero, so
// "390x", "390x844px" and "0x844" fail. On failure width or height may already be overwritten.
bool parseSize(std::string_view text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto w = text.substr(0, x), h = text.substr(x + 1);
  auto a = std::from_chars(w.data(), w.data() + w.size(), width);
  auto b = std::from_chars(h.data(), h.data() + h.size(), height);
  return a.ec == std::errc() && b.ec == std::errc() && a.ptr == w.data() + w.size() &&
         b.ptr == h.data() + h.size() && width > 0 && height > 0;
}

bool parseOptions(int argc, char** argv, sim::PlayOptions& options) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option. It
    // gives null at the end of the line, which callers must test before using the text.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--screen") {
      const char* v = value();
      if (!v || !parseSize(v, options.width, options.height)) return false;
    } else if (arg == "--data") {
      const char* v = value();
      if (!v) return false;
      options.dataDir = v;
    } else if (arg == "--seed") {
      const char* v = value();
      if (!v) return false;
      std::string_view s = v;
      if (std::from_chars(s.data(), s.data() + s.size(), options.seed).ec != std::errc()) return false;
    } else if (arg == "--site") {
      const char* v = value();
      if (!v) return false;
      options.site = v;
      // A site gets a closing slash if it lacks one; an empty one stays empty.
      if (!options.site->empty() && options.site->back() != '/') *options.site += '/';
    } else if (arg == "--no-ads") {
      options.ads = false;
    } else if (arg == "--no-tracking") {
      options.tracking = false;
    } else if (arg == "--offline") {
      options.offline = true;
    } else if (arg == "--no-promotion") {
      options.promotion = false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  sim::PlayOptions options;
  // Set before the options are parsed, so that --no-promotion can still turn it off.
  options.promotion = true;  // the game as it ships shows the promotion of other games
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr, "%s\n", usage);
    return 2;
  }
  // Declared outside the try block so that it outlives the host, whose error handler holds a
  // reference to it.
  bool anyFailed = false;
  try {
    sim::GameHost host(options);
    // These errors go to standard error, which keeps standard output to one JSON line per command,
    // but they still make the exit status 1.
    host.runtime->onEscapedError = [&](const std::string& line) {
      std::fprintf(stderr, "playtest: %s\n", line.c_str());
      anyFailed = true;
    };
    std::string line;
    while (std::getline(std::cin, line)) {
      // Blank lines, including a lone carriage return, get no answer.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      sim::Driver::Result result;
      try {
        result = host.driver->run(line);
      } catch (const std::exception& error) {
        // A command that throws becomes a failed answer, and the loop goes on to the next line.
        result = sim::Driver::Result::fail(error.what());
      }
      // The fields below need an object, so data of another kind gives way to an empty one.
      // Setting ok last overrides a field of that name in the data.
      nlohmann::json answer = result.data.is_object() ? result.data : nlohmann::json::object();
      answer["ok"] = result.ok;
      if (!result.ok) answer["error"] = result.error;
      anyFailed = anyFailed || !result.ok;
      // An indent of -1 keeps the answer on one line, and the replace handler swaps invalid UTF-8
      // for a replacement character instead of throwing. endl flushes, so a program waiting on the
      // pipe gets each answer before it sends the next command.
      std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
    host.close();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
    return 1;
  }
  return anyFailed ? 1 : 0;
}
