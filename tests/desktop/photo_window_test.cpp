// The whole game in the program's window under a real X server, in the photo studio: the mouse wheel
// over a fairy grows her and Shift with the wheel turns her, as two fingers do on a phone; a click on
// save leaves exactly one JPEG of the stage, without the controls, in the pictures folder, and two
// clicks within a second leave two more.

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include "desktop/app.hpp"
#include "desktop/desktop_device.hpp"
#include "desktop/input_translator.hpp"
#include "desktop/window.hpp"
#include "game/code_igniter.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/photo_screen.hpp"
#include "game/com/utils/save_jpg.hpp"
#include "game/document_class.hpp"
#include "game/start.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/runtime.hpp"
#include "temp_folder.hpp"
#include "x_server.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using brisella::photoScreen;
using brisella::saveJpg;

constexpr auto patience = std::chrono::seconds(30);  // for anything the X server and a loaded machine do
constexpr double arrivalMs = 3500;                   // the studio's curtain has opened
constexpr double afterPictureMs = 1500;              // a second flare would have ended by then
// The controls that a picture leaves out.
const std::vector<std::string> controls = {"menuBtn", "pers1Btn",     "pers2Btn", "pers3Btn",
                                           "saveBtn", "moreGamesBtn", "bgBtn",    "stickerSlider",
                                           "slider",  "recicle"};

std::vector<fs::path> jpegs(const fs::path& folder) {
  std::set<fs::path> found;
  std::error_code missing;
  for (auto& entry : fs::directory_iterator(folder, missing))
    if (entry.path().extension() == ".jpg") found.insert(entry.path());
  return {found.begin(), found.end()};
}

// The game as the desktop program runs it, in a window of its own.
class PhotoWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!xtest::onPath("Xvfb") || !xtest::onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    ASSERT_FALSE(x.display().empty());
    ::setenv("DISPLAY", x.display().c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string whyNot;
    window = desktop::Window::open("Brisella photo test", whyNot);
    ASSERT_TRUE(window) << whyNot;
    fs::path assets = BRISELLA_ASSETS_DIR;
    device = std::make_unique<desktop::DesktopDevice>(
        desktop::DesktopPlaces{folder / "data", folder / "pictures", assets / "sounds", assets / "site"},
        window->widthPx(), window->heightPx());
    runtime = std::make_unique<rt::Runtime>(*device);
    runtime->onEscapedError = [](const std::string& line) { ADD_FAILURE() << line; };
    {
      rt::DeliveryScope scope;
      runtime->library().loadFolder(assets / "art");
      runtime->library().loadSounds(assets / "sounds");
      brisella::startGame(*runtime);
    }
    app = std::make_unique<desktop::App>(*window, *device, *runtime);
    // Into the studio as the village's photo house opens it, without its tutorial.
    brisella::Repository::tutorialAvailable = false;
    {
      rt::DeliveryScope scope;
      controller().destroyIntro();
      controller().addPhotoScreen();
    }
    runFor(arrivalMs);
    ASSERT_NE(studio(), nullptr);
  }
  void TearDown() override {
    app.reset();
    runtime.reset();
    device.reset();
    window.reset();
    SDL_Quit();
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("DISPLAY");
  }

  brisella::codeIgniter& controller() {
    for (const auto& child : runtime->stage().children())
      if (auto* main = dynamic_cast<brisella::DocumentClass*>(child.get())) return *main->myCodeIgniter;
    throw std::logic_error("no main clip on the stage");
  }
  photoScreen* studio() {
    for (const auto& child : controller().children())
      if (auto* found = dynamic_cast<photoScreen*>(child.get())) return found;
    return nullptr;
  }
  rt::Clip& fairy(int n) {
    return studio()->require<rt::Container>("stickerHolder").require<rt::Clip>("pers" + std::to_string(n));
  }

  // Runs the program's loop until `done` says so; false when it never did.
  bool until(const std::function<bool()>& done) {
    for (auto deadline = Clock::now() + patience; Clock::now() < deadline;) {
      if (done()) return true;
      app->step();
    }
    return done();
  }
  void runFor(double ms) {
    double end = runtime->now() + ms;
    until([&] { return runtime->now() >= end; });
  }
  // xdotool at a stage point of the window, then the commands.
  bool at(rt::Point stagePoint, const std::string& then) {
    rt::Point px = runtime->stage().screenMatrix().apply(stagePoint);
    return x.xdotool(fmt::format("search --sync --name 'Brisella photo test' mousemove --window %1 {} {} {}",
                                 std::lround(px.x / window->pixelsPerPoint()),
                                 std::lround(px.y / window->pixelsPerPoint()), then));
  }

  // The studio as a picture shows it, the controls shown or left out.
  std::unique_ptr<rt::BitmapData> drawn(bool withControls) {
    std::vector<rt::DisplayObject*> hidden;
    if (rt::Clip* notice = studio()->notice()) hidden.push_back(notice);
    if (!withControls)
      for (const auto& name : controls) hidden.push_back(studio()->getChildByName(name));
    for (auto* one : hidden) one->setVisible(false);
    auto picture =
        std::make_unique<rt::BitmapData>(saveJpg::pictureWidth, saveJpg::pictureHeight, false, 0xffffffff);
    picture->draw(*studio());
    for (auto* one : hidden) one->setVisible(true);
    return picture;
  }

  xtest::XServer x;
  TempFolder folder;
  std::unique_ptr<desktop::Window> window;
  std::unique_ptr<desktop::DesktopDevice> device;
  std::unique_ptr<rt::Runtime> runtime;
  std::unique_ptr<desktop::App> app;
};

TEST_F(PhotoWindowTest, TheWheelGrowsAFairyAndShiftWithItTurnsHer) {
  // Her dress, where she stays under the pointer however she bobs; she is the front one.
  rt::Clip& her = fairy(3);
  rt::Point onDress = her.localToGlobal({0, 150});
  double scale = her.scaleX();
  ASSERT_TRUE(at(onDress, "click 4"));  // a notch up
  EXPECT_TRUE(until([&] {
    return std::abs(her.scaleX() - scale * desktop::InputTranslator::zoomPerNotch) < 1e-9;
  })) << her.scaleX();
  EXPECT_EQ(her.rotation(), 0);
  ASSERT_TRUE(at(onDress, "keydown shift click 5 keyup shift"));  // a notch down with Shift
  EXPECT_TRUE(until([&] { return her.rotation() != 0; }));
  EXPECT_DOUBLE_EQ(her.rotation(), -desktop::InputTranslator::degreesPerNotch);
  EXPECT_NEAR(her.scaleX(), scale * desktop::InputTranslator::zoomPerNotch, 1e-9);
  for (int n : {1, 2}) {
    EXPECT_EQ(fairy(n).rotation(), 0);
    EXPECT_EQ(fairy(n).scaleX(), scale);
  }
}

TEST_F(PhotoWindowTest, ASaveClickLeavesOneJpegOfTheStageAndTwoClicksWithinASecondTwo) {
  fs::path gallery = folder / "pictures";
  rt::Point save = studio()->require<rt::Clip>("saveBtn").localToGlobal({0, 0});
  ASSERT_TRUE(at(save, "click 1"));
  ASSERT_TRUE(until([&] { return !jpegs(gallery).empty(); }));
  auto bare = drawn(false), shown = drawn(true);
  runFor(afterPictureMs);
  auto files = jpegs(gallery);
  ASSERT_EQ(files.size(), 1u);

  GError* error = nullptr;
  GdkPixbuf* picture = gdk_pixbuf_new_from_file(files[0].c_str(), &error);
  ASSERT_TRUE(picture) << (error ? error->message : "");
  EXPECT_EQ(gdk_pixbuf_get_width(picture), saveJpg::pictureWidth);
  EXPECT_EQ(gdk_pixbuf_get_height(picture), saveJpg::pictureHeight);
  gint width = 0, height = 0;
  GdkPixbufFormat* format = gdk_pixbuf_get_file_info(files[0].c_str(), &width, &height);
  ASSERT_TRUE(format);
  EXPECT_STREQ(gdk_pixbuf_format_get_name(format), "jpeg");
  // Where the save button, the strip and a fairy's toggle are, the picture shows what lies
  // behind them, not them.
  auto distance = [&](const rt::BitmapData& from, rt::Point p) {
    int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const guchar* in = gdk_pixbuf_get_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture) +
                       x * gdk_pixbuf_get_n_channels(picture);
    std::uint32_t want = from.getPixel32(x, y);
    int worst = 0;
    for (int c = 0; c < 3; ++c)
      worst = std::max(worst, std::abs(in[c] - static_cast<int>(want >> (16 - 8 * c) & 0xff)));
    return worst;
  };
  for (const char* control : {"saveBtn", "stickerSlider", "pers1Btn"}) {
    SCOPED_TRACE(control);
    rt::Point p = studio()->require<rt::DisplayObject>(control).localToGlobal({10, 0});
    EXPECT_LE(distance(*bare, p), 16);
    EXPECT_GT(distance(*shown, p), 40);
  }
  g_object_unref(picture);

  ASSERT_TRUE(at(save, "click --repeat 2 --delay 400 1"));
  ASSERT_TRUE(until([&] { return jpegs(gallery).size() >= 3; }));
  runFor(afterPictureMs);
  EXPECT_EQ(jpegs(gallery).size(), 3u);
}

}  // namespace
