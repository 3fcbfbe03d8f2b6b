#pragma once
// A simulated phone for the tests and the playtest tool. Its clock moves only when told to, its random
// source is seeded, and everything the game sends out (sounds, records, requests, pictures, analytics,
// opened addresses, log lines) is recorded for a test to read. Requests, network changes and ad notices
// are scripted and arrive, as on a phone, from Device::poll. A test owns the phone and the runtime on it.

#include <cstdint>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/device.hpp"
#include "support/sim_services.hpp"

namespace sim {

// The phone's virtual time, shared by its parts.
struct Clock {
  double nowMs = 0;
};

// Sounds by name. A play lasts its loop count times the sound's length, unless stopped; plays of a loop
// count of `endless` or more never end by themselves.
class SimSound : public rt::SoundOut {
 public:
  static constexpr int endless = 1000;
  struct Channel {
    std::string name;
    int loops = 1;
    double volume = 1;
    double startMs = 0;  // clock time of the play
    double endMs = 0;
    double offsetMs = 0;  // into the sound at the start
    double lengthMs = 0;  // of one play
    bool stopped = false;
  };
  explicit SimSound(const Clock& clock) : clock_(clock) {}

  // Declares a sound the device holds, with the length of one play.
  void add(const std::string& name, double lengthMs = 1000) { lengths_[name] = lengthMs; }
  double defaultLengthMs = 1000;  // for plays of names never declared

  bool has(std::string_view name) override { return lengths_.count(std::string(name)) > 0; }
  std::uint64_t play(std::string_view name, int loops, double volume, double startMs) override;
  double position(std::uint64_t channel) override;
  void stop(std::uint64_t channel) override;
  void setVolume(std::uint64_t channel, double volume) override;
  bool playing(std::uint64_t channel) override;

  std::vector<std::string> played;  // names, in order of play
  const Channel* channel(std::uint64_t id) const;
  // Names of the sounds playing now, in order of play.
  std::vector<std::string> playingNow() const;
  // Drops the channels that have ended or been stopped, for long runs that measure memory.
  void forgetEnded();

 private:
  const Clock& clock_;
  std::map<std::string, double> lengths_;
  std::map<std::uint64_t, Channel> channels_;
  std::uint64_t lastChannel_ = 0;
};

// Records as `DIR/<name>.json` files, or in memory without a folder. A damaged record set aside keeps
// its bytes: as `DIR/<name>.json.damaged` (numbered when there are several), or in `setAsideTexts`.
class SimRecords : public rt::RecordStore {
 public:
  explicit SimRecords(std::optional<std::filesystem::path> folder) : folder_(std::move(folder)) {}
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& text) override;
  void setAside(const std::string& name) override;

  // Puts a record's text in place directly, as a test's starting state (for instance a damaged one).
  void put(const std::string& name, const std::string& text);
  bool refuseWrites = false;  // writes fail and leave the old record whole
  std::vector<std::pair<std::string, std::string>> setAsideTexts;  // name and bytes, in order
  int writes = 0;

 private:
  std::filesystem::path fileOf(const std::string& name) const;
  std::optional<std::filesystem::path> folder_;
  std::map<std::string, std::string> memory_;
};

// Reachability, switched by the test; each change notifies the watchers at the next poll.
class SimNetwork : public rt::Reachability {
 public:
  SimNetwork(NoticeQueue& notices, bool online) : queue_(notices), online_(online) {}
  bool online() override { return online_; }
  std::uint64_t watch(std::function<void(bool)> onChange) override;
  void unwatch(std::uint64_t id) override { watchers_.erase(id); }
  void set(bool online);
  std::size_t watchers() const { return watchers_.size(); }

 private:
  NoticeQueue& queue_;
  bool online_;
  std::map<std::uint64_t, std::function<void(bool)>> watchers_;
  std::uint64_t lastId_ = 0;
};

// Scripted HTTP: replies come from `serve`d addresses, else from `handler`, `latencyMs` after the
// request; off the network every request fails. A body arrives whole with its reply, or in parts of
// `pieceBytes`, the first `latencyMs` after the request and one more every `pieceMs`, the reply with the
// last; each part is told to the request's progress handler, with the whole length unless `saysLength`
// is false. With a real implementation set, requests go there instead and `SimPhone::advance` waits for
// them to finish.
class SimHttp : public rt::Http {
 public:
  using Handler = std::function<rt::HttpReply(const std::string& url)>;
  SimHttp(const Clock& clock, SimNetwork& network) : clock_(clock), network_(network) {}

  using rt::Http::get;
  std::uint64_t get(const std::string& url, Done done, Progress progress) override;
  void cancel(std::uint64_t id) override;

  void serve(const std::string& url, rt::HttpReply reply) { served_[url] = std::move(reply); }
  void serveText(const std::string& url, const std::string& text, int status = 200);
  static rt::HttpReply failure(int status, std::string error);
  Handler handler;             // for addresses not served; none: 404
  double latencyMs = 0;        // virtual time a scripted reply takes
  std::size_t pieceBytes = 0;  // 0: the body comes whole
  double pieceMs = 0;
  bool saysLength = true;

  void setReal(rt::Http* real, std::function<void()> pump);
  std::vector<std::string> requests;   // every address asked for, in order
  std::vector<std::string> cancelled;  // addresses of requests cancelled while in flight
  std::size_t inFlight() const { return pending_.size() + real_.size(); }
  bool waitingForReal() const { return !real_.empty(); }

  // Earliest time a scripted reply is due; infinity when none is.
  double nextDueMs() const;
  // Delivers the scripted replies due by now, one at a time, and collects real ones.
  void deliver();
  void pumpReal();

 private:
  // A part of the body that the progress handler hears of at `due`.
  struct Part {
    double due;
    rt::HttpProgress progress;
  };
  struct Pending {
    std::string url;
    double due;
    Done done;
    rt::HttpReply reply;
    Progress progress{};
    std::deque<Part> parts{};  // in order, none due after the reply
    double nextDue() const { return parts.empty() ? due : parts.front().due; }
  };
  rt::HttpReply answer(const std::string& url) const;
  std::deque<Part> partsOf(const rt::HttpReply& reply) const;
  const Clock& clock_;
  SimNetwork& network_;
  std::map<std::string, rt::HttpReply> served_;
  std::map<std::uint64_t, Pending> pending_;
  struct RealRequest {
    std::string url;
    std::uint64_t realId;
  };
  std::map<std::uint64_t, RealRequest> real_;
  rt::Http* realHttp_ = nullptr;
  std::function<void()> pump_;
  std::uint64_t lastId_ = 0;
};

struct SimOptions {
  int width = 720;
  int height = 1280;
  std::uint64_t seed = 1;
  // Records as DIR/<name>.json and gallery pictures in DIR/gallery/; in memory when absent.
  std::optional<std::filesystem::path> dataDir{};
  bool online = true;
  bool adNetworks = true;     // the three ad networks are there (scripted)
  bool installedApps = true;  // the installed-apps service is there
};

class SimPhone : public rt::Device {
 public:
  explicit SimPhone(SimOptions options = {});
  ~SimPhone() override;

  // Moves the clock on by `ms`, running the runtime at every moment in between at which something is due
  // (timeouts, ticks, replies, notices), in order; then waits for real requests in flight to finish.
  void advance(double ms);
  // Delivers what is due now without moving the clock.
  void settle() { advance(0); }
  // Sets the wall clock (taken as local time) as of now; it then moves with the virtual clock.
  void setLocalTime(const std::tm& local);
  void setOnline(bool online) { network.set(online); }
  // Forwards HTTP to a real implementation; `pump` delivers its finished requests.
  void setHttp(rt::Http* real, std::function<void()> pump = {}) { web.setReal(real, std::move(pump)); }
  // Changes the screen and tells the runtime.
  void resize(int widthPx, int heightPx);

  // rt::Device
  int screenWidth() override { return width_; }
  int screenHeight() override { return height_; }
  double nowMs() override { return clock.nowMs; }
  std::tm localTime() override;
  double random() override;
  rt::SoundOut& sound() override { return audio; }
  rt::RecordStore& records() override { return store; }
  rt::Http& http() override { return web; }
  rt::Reachability& reachability() override { return network; }
  rt::Gallery& gallery() override { return photos; }
  rt::Analytics& analytics() override { return tracker; }
  bool openUrl(const std::string& url) override;
  rt::AdMob* admob() override { return options_.adNetworks ? &admobAds : nullptr; }
  rt::AdColony* adcolony() override { return options_.adNetworks ? &adcolonyAds : nullptr; }
  rt::AdBuddiz* adbuddiz() override { return options_.adNetworks ? &adbuddizAds : nullptr; }
  rt::InstalledApps* installedApps() override { return options_.installedApps ? &apps : nullptr; }
  void exitApp() override { exited = true; }
  void log(std::string_view line) override;
  void poll() override;

  Clock clock;
  NoticeQueue notices;
  SimSound audio{clock};
  SimRecords store;
  SimNetwork network;
  SimHttp web{clock, network};
  SimGallery photos;
  SimAnalytics tracker;
  SimAdMob admobAds{notices};
  SimAdColony adcolonyAds{notices};
  SimAdBuddiz adbuddizAds{notices};
  SimInstalledApps apps;

  std::vector<std::string> opened;  // addresses opened outside the game
  std::vector<std::string> logLines;
  bool echoLog = false;  // also print log lines to standard error
  bool exited = false;

 private:
  double nextDueMs() const;
  void runUntil(double targetMs);
  void waitForReal();

  SimOptions options_;
  int width_, height_;
  std::mt19937_64 rng_;
  std::time_t wallAtZero_;  // wall clock, in seconds, when the virtual clock read 0
};

}  // namespace sim
