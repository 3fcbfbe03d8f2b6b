#pragma once
// The real device of a desktop: the window's size, the clocks, one random source, and the services
// (sound, records, HTTP with the bundled site, gallery, analytics log). The ad networks and the
// installed-apps service do not exist here, so those stay null. main owns one, beside the window.

#include <chrono>
#include <filesystem>
#include <random>

#include "desktop/analytics_log.hpp"
#include "desktop/bundled_site.hpp"
#include "desktop/curl_http.hpp"
#include "desktop/file_records.hpp"
#include "desktop/jpeg_gallery.hpp"
#include "desktop/mixer_sound.hpp"
#include "runtime/device.hpp"

namespace desktop {

// A desktop cannot tell much about the network without sending something, so it says online and never
// changes its mind; a request that fails says the rest.
class SteadyReachability : public rt::Reachability {
 public:
  bool online() override { return true; }
  std::uint64_t watch(std::function<void(bool)>) override { return ++next_; }
  void unwatch(std::uint64_t) override {}

 private:
  std::uint64_t next_ = 0;
};

struct DesktopPlaces {
  std::filesystem::path data;      // records and the analytics log
  std::filesystem::path pictures;  // the gallery
  std::filesystem::path sounds;    // <name>.ogg
  std::filesystem::path site;      // the bundled site's files
};

class DesktopDevice : public rt::Device {
 public:
  DesktopDevice(const DesktopPlaces& places, int widthPx, int heightPx);

  void setScreenSize(int widthPx, int heightPx);
  int screenWidth() override { return width_; }
  int screenHeight() override { return height_; }

  double nowMs() override;
  std::tm localTime() override;
  double random() override;

  rt::SoundOut& sound() override { return sound_; }
  MixerSound& mixer() { return sound_; }
  rt::RecordStore& records() override { return records_; }
  rt::Http& http() override { return http_; }
  rt::Reachability& reachability() override { return reachability_; }
  rt::Gallery& gallery() override { return gallery_; }
  rt::Analytics& analytics() override { return analytics_; }
  bool openUrl(const std::string& url) override;

  void exitApp() override { exitAsked_ = true; }
  bool exitAsked() const { return exitAsked_; }
  void log(std::string_view line) override;
  void poll() override { http_.poll(); }
  // Whether replies are awaited, so the main loop should come back to poll soon.
  bool awaiting() const { return http_.busy(); }

  BundledSite& site() { return site_; }

 private:
  int width_, height_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::mt19937_64 random_;
  MixerSound sound_;
  FileRecords records_;
  BundledSite site_;
  CurlHttp http_;
  SteadyReachability reachability_;
  JpegGallery gallery_;
  AnalyticsLog analytics_;
  bool exitAsked_ = false;
};

}  // namespace desktop
