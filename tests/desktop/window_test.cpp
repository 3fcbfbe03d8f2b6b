// The program's window under a real X server: SVG art shows on the screen, a real click reaches it as a
// tap, and the tap's handler writes a record to the data folder.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "desktop/app.hpp"
#include "desktop/desktop_device.hpp"
#include "desktop/window.hpp"
#include "runtime/runtime.hpp"
#include "temp_folder.hpp"
#include "x_server.hpp"

// SDL's video start-up opens a D-Bus connection whose library keeps a buffer until the process ends.
extern "C" const char*
__lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's hook
  return "leak:libdbus-1.so\n";
}

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using xtest::onPath;
using xtest::screenPixel;
using xtest::XServer;

constexpr const char* art = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g data-symbol="Target"><rect x="-100" y="-100" width="200" height="200" rx="30" fill="#e0207a"/></g>
</svg>)";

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
    auto settle = [&] {
      auto settled = Clock::now() + std::chrono::milliseconds(500);
      until([&] { return Clock::now() > settled; });
    };
    auto centreShowsTarget = [&] {
      rt::Point centre = runtime.stage().screenMatrix().apply(rt::Point{360, 640});
      auto pixel = screenPixel(x.display(), folder / "shot.png", static_cast<int>(centre.x),
                               static_cast<int>(centre.y));
      ASSERT_TRUE(pixel);
      EXPECT_EQ(*pixel, 0xe0207au) << fmt::format("{:06x}", *pixel);
      EXPECT_NE(screenPixel(x.display(), folder / "shot.png", 5, 5), 0xe0207au);
    };
    settle();
    // On this screen the frames are composed in the window's own memory, which SDL makes anew when the
    // window changes size: the game must show whole after that too.
    EXPECT_TRUE(window->composesOnScreen());
    centreShowsTarget();
    int wideBefore = window->widthPx();
    ASSERT_TRUE(x.xdotool(fmt::format("search --name 'Brisella window test' windowsize %1 {} {}",
                                      wideBefore / 2, window->heightPx() / 2)));
    until([&] { return window->widthPx() != wideBefore; });
    EXPECT_EQ(window->widthPx(), wideBefore / 2);
    settle();
    centreShowsTarget();
    rt::Point centre = runtime.stage().screenMatrix().apply(rt::Point{360, 640});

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

// Before any art is read the window already shows the app's icon on its lavender, and the picture stays
// while the program is busy, with nothing to answer the window's events. The window manager has the
// icon too, whole.
TEST(WindowTest, ShowsAFirstPictureAtOnce) {
  if (!onPath("Xvfb") || !onPath("import")) GTEST_SKIP() << "needs Xvfb and import";
  XServer x;
  ASSERT_FALSE(x.display().empty());
  ::setenv("DISPLAY", x.display().c_str(), 1);
  TempFolder folder;
  {
    std::string whyNot;
    auto window = desktop::Window::open("Brisella first picture test", whyNot);
    ASSERT_TRUE(window) << whyNot;
    window->showFirstPicture();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto near = [](std::optional<std::uint32_t> pixel, std::uint32_t want) {
      if (!pixel) return false;
      for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((*pixel >> shift) & 0xff) - static_cast<int>((want >> shift) & 0xff)) >
            4)
          return false;
      return true;
    };
    constexpr std::uint32_t lavender = 0xd6b6fd, pink = 0xfaa0cd;
    int w = window->widthPx(), h = window->heightPx();
    auto top = screenPixel(x.display(), folder / "shot.png", w / 2, 1);
    EXPECT_TRUE(near(top, lavender)) << fmt::format("{:06x}", top.value_or(0));
    auto bottom = screenPixel(x.display(), folder / "shot.png", w / 2, h - 2);
    EXPECT_TRUE(near(bottom, pink)) << fmt::format("{:06x}", bottom.value_or(0));
    // The icon stands in the middle, in colours of its own.
    auto face = screenPixel(x.display(), folder / "shot.png", w / 2, h / 2);
    EXPECT_FALSE(near(face, lavender) || near(face, pink)) << fmt::format("{:06x}", face.value_or(0));
    if (onPath("xprop")) {
      // Only the property's first two numbers, read as plain cardinals: the icon's width and height.
      std::string query = fmt::format(
          "DISPLAY={} xprop -len 16 -notype -f _NET_WM_ICON 32c -name 'Brisella first picture test' "
          "_NET_WM_ICON",
          x.display());
      std::FILE* out = ::popen(query.c_str(), "r");
      ASSERT_NE(out, nullptr);
      char start[128] = {};
      std::size_t read = std::fread(start, 1, sizeof start - 1, out);
      ::pclose(out);
      EXPECT_NE(std::string(start, read).find("_NET_WM_ICON = 256, 256"), std::string::npos) << start;
    }
  }
  SDL_Quit();
  ::unsetenv("DISPLAY");
}

}  // namespace
