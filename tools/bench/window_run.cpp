#include "window_run.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "desktop/x_server.hpp"
#include "support/temp_dir.hpp"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto pollEvery = 2ms;
constexpr auto pictureIn = 20s;  // given up after this: a loaded machine is slow, not that slow
constexpr auto titleWatch = 5s;  // memory is read over this much of the title screen
constexpr auto settle = 1s;      // after minimising, before the processor time counts
constexpr auto cpuWindow = 5s;
constexpr auto endIn = 5s;
constexpr int sampleStep = 7;  // every seventh pixel of every seventh row is looked at

double seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The program with a home of its own, so its records, pictures and lock are fresh, and no sound device.
pid_t launch(const std::filesystem::path& program, const std::string& display,
             const std::filesystem::path& home) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::setenv("DISPLAY", display.c_str(), 1);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Its log would bury the figures.
  if (FILE* quiet = std::fopen("/dev/null", "w")) {
    ::dup2(::fileno(quiet), STDOUT_FILENO);
    ::dup2(::fileno(quiet), STDERR_FILENO);
  }
  ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  ::_exit(127);
}

bool running(pid_t pid) {
  return ::waitpid(pid, nullptr, WNOHANG) == 0;
}

// The program's shown top-level window, if it has one yet.
std::optional<Window> shownWindow(Display* x) {
  Window root = DefaultRootWindow(x), parent = 0, *children = nullptr;
  unsigned count = 0;
  std::optional<Window> found;
  if (!XQueryTree(x, root, &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(x, children[i], &a) && a.map_state == IsViewable && a.width > 1)
      found = children[i];
  }
  if (children) XFree(children);
  return found;
}

// Every seventh pixel of every seventh row of the window, as the screen shows it; empty when it cannot
// be read.
std::vector<unsigned long> samples(Display* x, Window window) {
  std::vector<unsigned long> out;
  XWindowAttributes a;
  if (!XGetWindowAttributes(x, window, &a)) return out;
  XImage* image = XGetImage(x, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return out;
  for (int y = 0; y < a.height; y += sampleStep)
    for (int px = 0; px < a.width; px += sampleStep) out.push_back(XGetPixel(image, px, y) & 0xffffff);
  XDestroyImage(image);
  return out;
}

// Whether anything but black shows: the screen's root is black, and so is a frame not yet drawn.
bool showsPicture(const std::vector<unsigned long>& seen) {
  return std::any_of(seen.begin(), seen.end(), [](unsigned long pixel) { return pixel != 0; });
}

// Whether a good part of the picture has changed since `before`.
bool changedMuch(const std::vector<unsigned long>& before, const std::vector<unsigned long>& now) {
  constexpr double muchShare = 0.25;
  if (before.size() != now.size()) return !now.empty();
  std::size_t changed = 0;
  for (std::size_t i = 0; i < now.size(); ++i) changed += before[i] != now[i];
  return static_cast<double>(changed) > muchShare * static_cast<double>(now.size());
}

// A field of /proc/PID/status in kibibytes, as MiB.
double statusMib(pid_t pid, const std::string& field) {
  std::ifstream in(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(field + ":")) continue;
    std::istringstream words(line.substr(field.size() + 1));
    double kib = 0;
    words >> kib;
    return kib / 1024;
  }
  return 0;
}

// User and system time used so far, in seconds.
double cpuSeconds(pid_t pid) {
  std::ifstream in(fmt::format("/proc/{}/stat", pid));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream words(text.substr(text.rfind(')') + 2));  // the name may hold spaces
  std::vector<std::string> fields;
  for (std::string w; words >> w;) fields.push_back(w);
  constexpr std::size_t utime = 11, stime = 12;  // counted from the state field
  if (fields.size() <= stime) return 0;
  return static_cast<double>(std::stoull(fields[utime]) + std::stoull(fields[stime])) /
         static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double cpuOver(pid_t pid, Clock::duration span) {
  double before = cpuSeconds(pid);
  std::this_thread::sleep_for(span);
  return cpuSeconds(pid) - before;
}

// Minimises as a person would; on a screen without a window manager, which is what answers that request,
// the window is unmapped as a window manager does when it iconifies one.
std::string minimise(Display* x, const xtest::XServer& server, Window window) {
  server.xdotool(fmt::format("windowminimize {}", window));
  std::this_thread::sleep_for(500ms);
  XWindowAttributes a;
  if (XGetWindowAttributes(x, window, &a) && a.map_state != IsViewable) return "xdotool windowminimize";
  XUnmapWindow(x, window);
  XSync(x, False);
  return "unmapped (no window manager answers a minimise here)";
}

void end(pid_t pid) {
  ::kill(pid, SIGTERM);
  for (auto deadline = Clock::now() + endIn; Clock::now() < deadline; std::this_thread::sleep_for(20ms))
    if (!running(pid)) return;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

// Polls the screen until `done` holds for what it shows; the time since `start`, or nothing.
std::optional<double> watch(Display* x, std::optional<Window>& window, pid_t pid, Clock::time_point start,
                            const std::function<bool(const std::vector<unsigned long>&)>& done) {
  while (Clock::now() - start < pictureIn && running(pid)) {
    if (!window) window = shownWindow(x);
    if (window && done(samples(x, *window))) return seconds(Clock::now() - start);
    std::this_thread::sleep_for(pollEvery);
  }
  return std::nullopt;
}

void measure(WindowFigures& f, Display* x, const xtest::XServer& server, pid_t pid, Clock::time_point start) {
  std::optional<Window> window;
  std::vector<unsigned long> first;
  auto picture = watch(x, window, pid, start, [&](const auto& seen) {
    first = seen;
    return showsPicture(seen);
  });
  if (!picture) {
    f.failure = running(pid) ? "no picture showed" : "the program ended";
    return;
  }
  f.firstPictureS = *picture;
  // The game's own first picture is the first that differs much from that one; it may be the same.
  auto game = watch(x, window, pid, start, [&](const auto& seen) { return changedMuch(first, seen); });
  f.gamePictureS = game.value_or(0);
  for (auto until = Clock::now() + titleWatch; Clock::now() < until; std::this_thread::sleep_for(100ms))
    f.titleRssMib = std::max(f.titleRssMib, statusMib(pid, "VmRSS"));
  f.cpuWindowS = seconds(cpuWindow);
  f.shownCpuS = cpuOver(pid, cpuWindow);
  f.minimisedBy = minimise(x, server, *window);
  std::this_thread::sleep_for(settle);
  f.minimisedCpuS = cpuOver(pid, cpuWindow);
}

}  // namespace

WindowFigures measureWindow(const std::filesystem::path& program, const std::string& screen) {
  WindowFigures f;
  f.screen = screen;
  xtest::XServer server(screen);
  if (server.display().empty()) {
    f.failure = "no X server started (Xvfb is needed)";
    return f;
  }
  Display* x = XOpenDisplay(server.display().c_str());
  if (!x) {
    f.failure = "the X server took no connection";
    return f;
  }
  sim::TempDir home("brisella-window");
  auto start = Clock::now();
  pid_t pid = launch(program, server.display(), home.path());
  if (pid < 0) {
    f.failure = "the program could not be started";
  } else {
    measure(f, x, server, pid, start);
    end(pid);
  }
  XCloseDisplay(x);
  return f;
}

nlohmann::json toJson(const WindowFigures& f) {
  nlohmann::json out{{"first_picture_s", f.firstPictureS},
                     {"game_picture_s", f.gamePictureS},
                     {"title_rss_mib", f.titleRssMib},
                     {"shown_cpu_s", f.shownCpuS},
                     {"minimised_cpu_s", f.minimisedCpuS},
                     {"cpu_window_s", f.cpuWindowS},
                     {"screen", f.screen},
                     {"minimised_by", f.minimisedBy}};
  if (!f.failure.empty()) out["failure"] = f.failure;
  return out;
}

std::string toTable(const WindowFigures& f) {
  std::string out = fmt::format("build/brisella in a window on an X server of its own ({}):\n", f.screen);
  if (!f.failure.empty()) return out + "  not measured: " + f.failure + "\n";
  out += fmt::format("  first picture {:.3f} s after launch (goal: within 0.25 s)\n", f.firstPictureS);
  out += fmt::format("  the game's own first picture (the title) {:.3f} s after launch\n", f.gamePictureS);
  out += fmt::format("  memory at the title {:.0f} MiB at most (goal: under 90 MiB)\n", f.titleRssMib);
  out += fmt::format(
      "  processor time over {:.0f} s: {:.3f} s shown at the title, {:.3f} s minimised (goal: none)\n",
      f.cpuWindowS, f.shownCpuS, f.minimisedCpuS);
  out += "  minimised by " + f.minimisedBy + "\n";
  return out;
}

}  // namespace bench
