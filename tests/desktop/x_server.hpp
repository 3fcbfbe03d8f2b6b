#pragma once
// A real X server for the tests of the program's window, and what they ask of it: whether its tools are
// installed, the colour of a pixel on its screen, and input sent to it as a person would.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace xtest {

inline bool onPath(const char* program) {
  return std::system(fmt::format("command -v {} >/dev/null", program).c_str()) == 0;
}

// An X server of its own on the first free display, for as long as the object lives.
class XServer {
 public:
  // `screen` is the screen's width x height x depth.
  explicit XServer(std::string screen = "720x1280x24") : screen_(std::move(screen)) {
    // A display number of our own, chosen at random among free ones, so that servers started side by
    // side do not race for one; the server is ready when its socket appears.
    std::random_device entropy;
    constexpr int attempts = 8;
    for (int i = 0; i < attempts && display_.empty(); ++i) start(100 + static_cast<int>(entropy() % 800));
  }
  ~XServer() { stop(); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  const std::string& display() const { return display_; }

  // Runs xdotool on this display with the arguments; returns whether it succeeded.
  bool xdotool(const std::string& arguments) const {
    return std::system(fmt::format("DISPLAY={} xdotool {}", display_, arguments).c_str()) == 0;
  }

 private:
  void start(int number) {
    namespace fs = std::filesystem;
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    if (fs::exists(socket) || fs::exists(lock)) return;
    std::string name = ":" + std::to_string(number);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen_.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (pid_ < 0) return;
    constexpr auto patience = std::chrono::seconds(10);
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {  // it gave up: another server took the number
        pid_ = -1;
        return;
      }
      if (fs::exists(socket)) {
        display_ = name;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    stop();
  }
  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  std::string screen_;
  pid_t pid_ = -1;
  std::string display_;
};

// The colour of one screen pixel, read back from the X server.
inline std::optional<std::uint32_t> screenPixel(const std::string& display, const std::filesystem::path& shot,
                                                int x, int y) {
  if (std::system(
          fmt::format("DISPLAY={} import -window root {} 2>/dev/null", display, shot.string()).c_str()) != 0)
    return std::nullopt;
  GdkPixbuf* picture = gdk_pixbuf_new_from_file(shot.c_str(), nullptr);
  if (!picture) return std::nullopt;
  const guchar* p = gdk_pixbuf_get_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture) +
                    x * gdk_pixbuf_get_n_channels(picture);
  std::uint32_t rgb = (p[0] << 16) | (p[1] << 8) | p[2];
  g_object_unref(picture);
  return rgb;
}

}  // namespace xtest
