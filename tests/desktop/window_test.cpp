// The program's window under a real X server: SVG art shows on the screen, a real click reaches it as a
// tap, and the tap's handler writes a record to the data folder.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include "desktop/app.hpp"
#include "desktop/desktop_device.hpp"
#include "desktop/window.hpp"
#include "runtime/runtime.hpp"
#include "temp_folder.hpp"

// SDL's video start-up opens a D-Bus connection whose library keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* art = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g data-symbol="Target"><rect x="-100" y="-100" width="200" height="200" rx="30" fill="#e0207a"/></g>
</svg>)";

bool onPath(const char* program) {
  return std::system(fmt::format("command -v {} >/dev/null", program).c_str()) == 0;
}

// An X server of its own on the first free display, for as long as the object lives.
class XServer {
 public:
  XServer() {
    // A display number of our own, chosen at random among free ones, so that servers started side by
    // side do not race for one; the server is ready when its socket appears.
    std::random_device entropy;
    constexpr int attempts = 8;
    for (int i = 0; i < attempts && display_.empty(); ++i) start(100 + static_cast<int>(entropy() % 800));
  }
  ~XServer() { stop(); }
  const std::string& display() const { return display_; }

 private:
  void start(int number) {
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    if (fs::exists(socket) || fs::exists(lock)) return;
    std::string name = ":" + std::to_string(number);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "720x1280x24", "-nolisten", "tcp",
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

  pid_t pid_ = -1;
  std::string display_;
};

// The colour of one screen pixel, read back from the X server.
std::optional<std::uint32_t> screenPixel(const std::string& display, const fs::path& shot, int x, int y) {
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

TEST(WindowTest, ShowsArtAndAnswersARealClick) {
  if (!onPath("Xvfb") || !onPath("xdotool") || !onPath("import"))
    GTEST_SKIP() << "needs Xvfb, xdotool and import";
  XServer x;
  ASSERT_FALSE(x.display().empty());
  ::setenv("DISPLAY", x.display().c_str(), 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempFolder folder;
  {
    std::string whyNot;
    auto window = desktop::Window::open("Brisella window test", whyNot);
    ASSERT_TRUE(window) << whyNot;
    desktop::DesktopDevice device({folder / "data", folder / "pictures", folder / "sounds", folder / "site"},
                                  window->widthPx(), window->heightPx());
    rt::Runtime runtime(device);
    runtime.onEscapedError = [](const std::string& line) { ADD_FAILURE() << line; };
    runtime.library().loadText(art, "window_test.svg");
    ASSERT_TRUE(runtime.library().problems().empty()) << runtime.library().problems().front().what;
    auto target = runtime.library().create("Target");
    target->setX(360);
    target->setY(640);
    runtime.stage().addChild(target);
    target->addEventListener(rt::events::tap,
                             [&](rt::Event&) { device.records().write("tapped", R"({"taps":1})"); });

    desktop::App app(*window, device, runtime);
    auto until = [&](auto done) {
      for (auto deadline = Clock::now() + std::chrono::seconds(10); !done() && Clock::now() < deadline;)
        app.step();
    };
    auto settled = Clock::now() + std::chrono::milliseconds(500);
    until([&] { return Clock::now() > settled; });

    rt::Point centre = runtime.stage().screenMatrix().apply(rt::Point{360, 640});
    auto pixel =
        screenPixel(x.display(), folder / "shot.png", static_cast<int>(centre.x), static_cast<int>(centre.y));
    ASSERT_TRUE(pixel);
    EXPECT_EQ(*pixel, 0xe0207au) << fmt::format("{:06x}", *pixel);
    EXPECT_NE(screenPixel(x.display(), folder / "shot.png", 5, 5), 0xe0207au);

    std::string click = fmt::format(
        "DISPLAY={} xdotool search --sync --name 'Brisella window test' "
        "mousemove --window %1 {} {} click 1",
        x.display(), static_cast<int>(centre.x / window->pixelsPerPoint()),
        static_cast<int>(centre.y / window->pixelsPerPoint()));
    std::thread clicker([&] { EXPECT_EQ(std::system(click.c_str()), 0); });
    until([&] { return fs::exists(folder / "data" / "tapped.json"); });
    clicker.join();
    EXPECT_EQ(device.records().read("tapped"), R"({"taps":1})");
  }
  SDL_Quit();
  ::unsetenv("SDL_AUDIODRIVER");
  ::unsetenv("DISPLAY");
}

}  // namespace
