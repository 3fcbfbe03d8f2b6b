#pragma once
// The simulated phone's outside services that only record what the game asks of them and answer as a
// test scripts them: the gallery, analytics, the three ad networks and the installed-apps service. Their
// notices reach the game through the phone's notice queue, so they arrive from Device::poll, never from
// inside the call or the script step that caused them. Owned by SimPhone.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/device.hpp"

namespace sim {

// Work waiting to be delivered at the next poll, in the order posted.
class NoticeQueue {
 public:
  void post(std::function<void()> notice) { queue_.push_back(std::move(notice)); }
  bool empty() const { return queue_.empty(); }
  // Runs the notices posted before the call; ones they post wait for the next.
  void deliver();

 private:
  std::deque<std::function<void()>> queue_;
};

// Pictures added to the gallery, kept in memory and, with a folder, written there as PNG files that never
// overwrite each other.
class SimGallery : public rt::Gallery {
 public:
  struct Picture {
    std::string name;
    int width = 0, height = 0, quality = 0;
    std::vector<std::uint32_t> pixels;  // premultiplied ARGB, row by row
    std::filesystem::path file;         // empty without a folder
    std::uint32_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  };
  explicit SimGallery(std::optional<std::filesystem::path> folder) : folder_(std::move(folder)) {}
  bool add(const rt::PictureView& picture, std::string_view name, int quality) override;

  bool refuse = false;  // the next adds fail, as a full or forbidden gallery would
  std::vector<Picture> pictures;

 private:
  std::filesystem::path freshFile(std::string_view name) const;
  std::optional<std::filesystem::path> folder_;
};

class SimAnalytics : public rt::Analytics {
 public:
  struct Entry {
    std::string property, screen;         // a screen view
    std::string category, action, label;  // an event
    bool isView() const { return !screen.empty(); }
  };
  void screenView(std::string_view property, std::string_view screen) override;
  void event(std::string_view property, std::string_view category, std::string_view action,
             std::string_view label) override;
  std::vector<std::string> views() const;
  std::vector<Entry> entries;  // in order
};

// Every scripted network records the calls it gets, by name, in `calls`.
class SimAdMob : public rt::AdMob {
 public:
  explicit SimAdMob(NoticeQueue& notices) : queue_(notices) {}
  void setNotices(Notices n) override { notices = std::move(n); }
  void init(const std::string& unitId) override;
  void setChildDirected(bool on) override;
  std::vector<std::string> testDeviceIds() override { return testIds; }
  void enableTestDevices(const std::vector<std::string>& ids) override;
  void loadInterstitial(const std::string& unitId, bool showOnArrival) override;
  bool interstitialReady() override { return ready; }
  void showInterstitial() override;
  void showSmartBanner(HAlign h, VAlign v) override;
  void setBannerVisible(bool visible) override;

  // Script: notices fired on demand, delivered at the next poll.
  void receive(bool interstitial, int width = 320, int height = 50);
  void failToReceive(bool interstitial, std::string reason = "no fill");
  void present();
  void dismiss();
  void leaveApp();

  Notices notices;
  std::vector<std::string> calls;
  std::vector<std::string> testIds{"sim-device"};
  bool ready = false;  // an interstitial is loaded
  bool bannerShown = false;
  bool bannerVisible = false;
  bool bannerRefuses = false;  // setBannerVisible throws, as the real extension may
  bool childDirected = false;

 private:
  NoticeQueue& queue_;
};

class SimAdColony : public rt::AdColony {
 public:
  explicit SimAdColony(NoticeQueue& notices) : queue_(notices) {}
  bool supported() override { return isSupported; }
  void setStatusListener(std::function<void(std::string)> l) override { listener = std::move(l); }
  void configure(const std::string& appVersion, const std::string& appId, const std::string& zoneId) override;
  bool videoAvailable() override { return available; }
  void showVideo() override;

  void status(std::string code);  // script: a status notice

  std::function<void(std::string)> listener;
  std::vector<std::string> calls;
  bool isSupported = true;
  bool available = false;

 private:
  NoticeQueue& queue_;
};

class SimAdBuddiz : public rt::AdBuddiz {
 public:
  explicit SimAdBuddiz(NoticeQueue& notices) : queue_(notices) {}
  void setNotices(Notices n) override { notices = std::move(n); }
  void setPublisherKey(const std::string& key) override;
  void setTestMode() override;
  void cacheAds() override;
  bool readyToShow() override { return ready; }
  void showAd() override;

  // Script: notices fired on demand; cached() also makes an ad ready, hidden() uses it up.
  void cached();
  void shown();
  void hidden();
  void failToShow();

  Notices notices;
  std::vector<std::string> calls;
  bool ready = false;

 private:
  NoticeQueue& queue_;
};

class SimInstalledApps : public rt::InstalledApps {
 public:
  std::optional<std::vector<std::string>> userApps() override { return apps; }
  bool launch(const std::string& package) override;

  std::optional<std::vector<std::string>> apps = std::vector<std::string>{};  // nothing: unreadable
  std::vector<std::string> launched;
};

}  // namespace sim
