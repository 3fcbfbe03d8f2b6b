// The desktop's smaller services: gallery files that never replace each other, an analytics log that
// stays within its bound, which addresses may be opened, and sound: silent without a device, music
// streamed beside the effects.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include "temp_folder.hpp"

#include "desktop/analytics_log.hpp"
#include "desktop/jpeg_gallery.hpp"
#include "desktop/mixer_sound.hpp"
#include "desktop/url.hpp"

namespace {

namespace fs = std::filesystem;

class ServicesTest : public ::testing::Test {
 protected:
  TempFolder top_;
};

TEST_F(ServicesTest, GalleryKeepsEveryPicture) {
  constexpr int width = 8, height = 4;
  // Premultiplied ARGB32: opaque red, then half-transparent black (which lands on white as grey).
  std::vector<std::uint32_t> pixels(width * height, 0xffff0000);
  for (int x = 0; x < width; ++x) pixels[(height - 1) * width + x] = 0x80000000;
  rt::PictureView view{width, height, width * 4, reinterpret_cast<const std::uint8_t*>(pixels.data())};
  desktop::JpegGallery gallery(top_ / "Pictures" / "Brisella");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(gallery.add(view, "doll/../photo", 90));
  std::set<fs::path> files;
  for (auto& entry : fs::directory_iterator(gallery.folder())) files.insert(entry.path());
  ASSERT_EQ(files.size(), 3u);
  for (const fs::path& file : files) {
    EXPECT_EQ(file.extension(), ".jpg");
    GdkPixbuf* picture = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
    ASSERT_TRUE(picture) << file;
    EXPECT_EQ(gdk_pixbuf_get_width(picture), width);
    const guchar* top = gdk_pixbuf_get_pixels(picture);
    EXPECT_GT(top[0], 200);
    EXPECT_LT(top[1], 60);
    g_object_unref(picture);
  }
  EXPECT_FALSE(gallery.add(rt::PictureView{}, "empty", 90));
}

TEST_F(ServicesTest, AnalyticsLogStaysBounded) {
  constexpr std::size_t limit = 2000;
  desktop::AnalyticsLog analytics(top_ / "analytics.log", limit);
  for (int i = 0; i < 200; ++i) {
    analytics.screenView("UA-1", "village");
    analytics.event("UA-1", "dress\tup", "tap\nhere", "label");
  }
  EXPECT_LE(fs::file_size(top_ / "analytics.log"), limit);
  EXPECT_LE(fs::file_size(analytics.olderFile()), limit);
  EXPECT_EQ(std::distance(fs::directory_iterator(top_.path()), fs::directory_iterator()), 2);
}

TEST(OpenableAddress, OnlyWebAndStorePages) {
  for (const char* url : {"https://example.com/game", "http://example.com", "market://details?id=com.example",
                          "itms-apps://itunes.example.com/app/id1"})
    EXPECT_TRUE(desktop::openableAddress(url)) << url;
  for (const char* url :
       {"file:///etc/passwd", "/etc/passwd", "javascript:alert(1)", "ftp://example.com/", "http://",
        "https:///path", "http://example.com/a b", "", "mailto:a@example.com", "smb://server/share"})
    EXPECT_FALSE(desktop::openableAddress(url)) << url;
}

TEST_F(ServicesTest, SoundWithoutADevicePlaysInSilence) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::ofstream(top_ / "click.ogg") << "not really a sound";
  desktop::MixerSound sound(top_.path());
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(sound.audible());
  EXPECT_TRUE(sound.has("click"));
  EXPECT_FALSE(sound.has("../click"));
  EXPECT_FALSE(sound.has("missing"));
  std::uint64_t first = sound.play("click", 3, 0.5, 0);
  std::uint64_t second = sound.play("missing", 1, 1, 0);
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  EXPECT_FALSE(sound.playing(first));
  sound.setVolume(first, 0.2);
  sound.stop(first);
  sound.stop(0);
}

// With a sound device, numbers stay with their own play even when the mixer reuses a channel.
TEST_F(ServicesTest, ChannelNumbersStayWithTheirPlay) {
  std::string make = "sox -n -r 22050 -c 1 " + (top_ / "tone.ogg").string() + " synth 2 sine 440 2>/dev/null";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no sox to make a sound";
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  desktop::MixerSound sound(top_.path());
  ::unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(sound.audible());
  std::uint64_t first = sound.play("tone", 1, 1, 0);
  EXPECT_TRUE(sound.playing(first));
  sound.stop(first);
  EXPECT_FALSE(sound.playing(first));
  std::uint64_t second = sound.play("tone", 2, 0.5, 0);  // may reuse the first one's mixer channel
  EXPECT_TRUE(sound.playing(second));
  sound.stop(first);
  EXPECT_TRUE(sound.playing(second));
}

// Music streams on the mixer's one stream, beside the effects, from where it was asked to start.
TEST_F(ServicesTest, LongSoundsStreamOneAtATimeBesideTheShortOnes) {
  std::string tone = "sox -n -r 22050 -c 1 " + (top_ / "tone.ogg").string() + " synth 2 sine 440 2>/dev/null";
  std::string music =
      "sox -n -r 44100 -c 2 " + (top_ / "music.ogg").string() + " synth 40 whitenoise 2>/dev/null";
  if (std::system(tone.c_str()) != 0 || std::system(music.c_str()) != 0) GTEST_SKIP() << "no sox";
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  desktop::MixerSound sound(top_.path());
  ::unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(sound.audible());
  ASSERT_TRUE(sound.streamed("music"));
  EXPECT_FALSE(sound.streamed("tone"));
  constexpr double startMs = 10000, slackMs = 2000;
  std::uint64_t first = sound.play("music", 3, 0.5, startMs);
  std::uint64_t effect = sound.play("tone", 1, 1, 0);
  EXPECT_TRUE(sound.playing(first));
  EXPECT_TRUE(sound.playing(effect));
  EXPECT_GE(sound.position(first), startMs);
  EXPECT_LT(sound.position(first), startMs + slackMs);
  std::uint64_t second = sound.play("music", 1, 1, 0);  // takes the stream over
  EXPECT_FALSE(sound.playing(first));
  EXPECT_TRUE(sound.playing(second));
  EXPECT_LT(sound.position(second), slackMs);
  sound.stop(first);  // no longer the stream's: leaves it playing
  EXPECT_TRUE(sound.playing(second));
  // Held in the background: still playing, and no further on when let go on.
  sound.setPaused(true);
  double held = sound.position(second);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(sound.position(second), held);
  EXPECT_TRUE(sound.playing(second));
  sound.setPaused(false);
  sound.stop(second);
  EXPECT_FALSE(sound.playing(second));
  EXPECT_TRUE(sound.playing(effect));
}

}  // namespace
