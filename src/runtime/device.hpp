#pragma once
// The device: everything outside the game that the runtime reaches. The desktop implements it with a
// real window, mixer, network and files; tests use a simulated phone. Every call is made on the game's
// thread; replies come back through Device::poll.

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// Sound output. Channels are numbers handed out by play; 0 is no channel.
class SoundOut {
 public:
  virtual ~SoundOut() = default;
  virtual bool has(std::string_view name) = 0;
  // Plays the named sound `loops` times in a row at `volume` (0..1), the first time from `startMs` into
  // the sound.
  virtual std::uint64_t play(std::string_view name, int loops, double volume, double startMs) = 0;
  // How far into the sound the channel is, in ms; 0 when it is no channel.
  virtual double position(std::uint64_t channel) = 0;
  virtual void stop(std::uint64_t channel) = 0;
  virtual void setVolume(std::uint64_t channel, double volume) = 0;
  virtual bool playing(std::uint64_t channel) = 0;
};

// Named records, each a text (JSON) that is replaced whole.
class RecordStore {
 public:
  virtual ~RecordStore() = default;
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Replaces the record atomically; false when refused, leaving the old one whole.
  virtual bool write(const std::string& name, const std::string& text) = 0;
  // Moves a damaged record out of the way, keeping its bytes.
  virtual void setAside(const std::string& name) = 0;
};

struct HttpReply {
  int status = 0;  // 0: no reply
  std::vector<std::uint8_t> body;
  std::string error;  // empty on success (a 2xx status)
  bool ok() const { return error.empty(); }
  std::string text() const { return {body.begin(), body.end()}; }
};

// How much of a reply's body has arrived, and its whole length when the reply says it.
struct HttpProgress {
  std::uint64_t loaded = 0;
  std::optional<std::uint64_t> total;
};

class Http {
 public:
  virtual ~Http() = default;
  using Done = std::function<void(HttpReply)>;
  using Progress = std::function<void(HttpProgress)>;
  // Starts a GET; `done` runs later from Device::poll, never from inside get. `progress` (may be empty)
  // runs from poll too, each time more of the body has arrived, and always before `done`. Returns an id
  // (never 0); after cancel neither runs again.
  virtual std::uint64_t get(const std::string& url, Done done, Progress progress) = 0;
  std::uint64_t get(const std::string& url, Done done) { return get(url, std::move(done), {}); }
  virtual void cancel(std::uint64_t id) = 0;
};

// Whether the network can be reached; `onChange` runs from Device::poll when that changes.
class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool online() = 0;
  virtual std::uint64_t watch(std::function<void(bool)> onChange) = 0;
  virtual void unwatch(std::uint64_t id) = 0;
};

// A picture for the gallery: premultiplied ARGB32 rows.
struct PictureView {
  int width = 0, height = 0, stride = 0;
  const std::uint8_t* data = nullptr;
};

class Gallery {
 public:
  virtual ~Gallery() = default;
  // Adds a picture; returns false when the gallery refused it.
  virtual bool add(const PictureView& picture, std::string_view name, int quality) = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void screenView(std::string_view property, std::string_view screen) = 0;
  virtual void event(std::string_view property, std::string_view category, std::string_view action,
                     std::string_view label) = 0;
};

// Banner and interstitial network.
class AdMob {
 public:
  struct Notices {
    std::function<void(bool interstitial, std::string reason)> failedToReceive{};
    std::function<void(bool interstitial, int width, int height)> received{};
    std::function<void()> presented{};
    std::function<void()> dismissed{};
    std::function<void()> leftApp{};
  };
  enum class HAlign { Left, Centre, Right };
  enum class VAlign { Top, Bottom };
  virtual ~AdMob() = default;
  virtual void setNotices(Notices notices) = 0;
  virtual void init(const std::string& unitId) = 0;
  virtual void setChildDirected(bool childDirected) = 0;
  virtual std::vector<std::string> testDeviceIds() = 0;
  virtual void enableTestDevices(const std::vector<std::string>& ids) = 0;
  virtual void loadInterstitial(const std::string& unitId, bool showOnArrival) = 0;
  virtual bool interstitialReady() = 0;
  virtual void showInterstitial() = 0;
  virtual void showSmartBanner(HAlign h, VAlign v) = 0;
  virtual void setBannerVisible(bool visible) = 0;  // may throw
};

// Video network.
class AdColony {
 public:
  virtual ~AdColony() = default;
  virtual bool supported() = 0;
  virtual void setStatusListener(std::function<void(std::string code)> listener) = 0;
  virtual void configure(const std::string& appVersion, const std::string& appId,
                         const std::string& zoneId) = 0;
  virtual bool videoAvailable() = 0;
  virtual void showVideo() = 0;
};

// Full-screen ad network.
class AdBuddiz {
 public:
  struct Notices {
    std::function<void()> cached{};
    std::function<void()> hidden{};
    std::function<void()> failedToShow{};
    std::function<void()> shown{};
  };
  virtual ~AdBuddiz() = default;
  virtual void setNotices(Notices notices) = 0;
  virtual void setPublisherKey(const std::string& key) = 0;
  virtual void setTestMode() = 0;
  virtual void cacheAds() = 0;
  virtual bool readyToShow() = 0;
  virtual void showAd() = 0;
};

// Lists and launches the apps installed on the device.
class InstalledApps {
 public:
  virtual ~InstalledApps() = default;
  // The package names of user-installed apps; nothing when the list cannot be read.
  virtual std::optional<std::vector<std::string>> userApps() = 0;
  virtual bool launch(const std::string& package) = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  // Screen size in pixels.
  virtual int screenWidth() = 0;
  virtual int screenHeight() = 0;

  // Monotonic milliseconds since the device started, and the local wall-clock time.
  virtual double nowMs() = 0;
  virtual std::tm localTime() = 0;
  // The one random source: uniform in [0, 1).
  virtual double random() = 0;

  virtual SoundOut& sound() = 0;
  virtual RecordStore& records() = 0;
  virtual Http& http() = 0;
  virtual Reachability& reachability() = 0;
  virtual Gallery& gallery() = 0;
  virtual Analytics& analytics() = 0;
  // Opens a web or store address outside the game; anything else is refused (false).
  virtual bool openUrl(const std::string& url) = 0;

  // Ad networks and the installed-apps service; null where the device has none.
  virtual AdMob* admob() { return nullptr; }
  virtual AdColony* adcolony() { return nullptr; }
  virtual AdBuddiz* adbuddiz() { return nullptr; }
  virtual InstalledApps* installedApps() { return nullptr; }

  // The app asks to end.
  virtual void exitApp() = 0;
  // A developer trace line.
  virtual void log(std::string_view line) = 0;
  // Delivers replies and notices that have arrived (called by the runtime between frames).
  virtual void poll() = 0;
};

}  // namespace rt
