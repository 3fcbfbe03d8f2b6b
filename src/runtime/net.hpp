#pragma once
// Network loading through the device: text, bytes and pictures by HTTP GET, and a reachability monitor.
// Replies arrive on the game's thread between frames; a loader that is released cancels its request.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/bitmap.hpp"
#include "runtime/event.hpp"
#include "runtime/timing.hpp"

namespace rt {

// "progress" from a loader: how much of the reply's body has arrived, and the whole length when the reply
// says it.
class ProgressEvent : public Event {
 public:
  ProgressEvent(std::uint64_t loaded, std::optional<std::uint64_t> total)
      : Event(std::string(events::progress)), bytesLoaded(loaded), bytesTotal(total) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<ProgressEvent>(*this); }
  std::uint64_t bytesLoaded;
  std::optional<std::uint64_t> bytesTotal;
};

// Loads an address. Sends "progress" (a ProgressEvent) as the body arrives, "httpStatus" (a ValueEvent
// holding the int status), then "complete" with `data` set, or "ioError" (a ValueEvent holding the error
// text) with `error` set. Loading again replaces the request in flight.
class UrlLoader : public EventDispatcher {
 public:
  UrlLoader();
  ~UrlLoader() override;
  void load(const std::string& url);
  void close();  // cancels a request in flight; nothing more is sent for it
  bool loading() const { return request_ != 0; }

  std::string data;   // the body as received
  int status = 0;     // HTTP status, 0 when there was no reply
  std::string error;  // why it failed

 private:
  std::uint64_t request_ = 0;
};

// Loads a picture from an address or from bytes. Sends "progress" (a ProgressEvent) as the bytes of an
// address arrive, then "complete" with `picture` set, or "ioError" when the request fails or the bytes are
// no picture (or too large to decode); in that last case `error` starts with "could not decode". Bytes are
// decoded on the next turn.
class PictureLoader : public EventDispatcher {
 public:
  PictureLoader();
  ~PictureLoader() override;
  void load(const std::string& url);
  void loadBytes(const std::vector<std::uint8_t>& bytes);
  void close();

  std::shared_ptr<BitmapData> picture;
  std::string error;
  std::string url;
  // Set before a load for a picture that never shows at more pixels than this: a larger one is decoded
  // scaled down to fit (0: decoded as it is). ownWidth and ownHeight give the picture's own size.
  int fitWidth = 0, fitHeight = 0;
  int ownWidth = 0, ownHeight = 0;

 private:
  void decode(const std::vector<std::uint8_t>& bytes);
  std::uint64_t request_ = 0;
  TimeoutId pending_ = 0;
};

// Watches whether an address answers: it is available while a GET of it succeeds. Probes when started,
// whenever the device's reachability changes (going off the network answers "unavailable" at once), and
// every `pollInterval` ms. Sends "status" (a ValueEvent holding `available`) whenever `available`
// changes, and once after the first probe.
class UrlMonitor : public EventDispatcher {
 public:
  explicit UrlMonitor(std::string url);
  ~UrlMonitor() override;
  void start();
  void stop();
  bool available() const { return available_; }
  bool running() const { return running_; }
  double pollInterval = 0;  // ms between probes while running; 0: only when the network changes
  const std::string& url() const { return url_; }

 private:
  void probe();
  void answered(bool ok);
  std::string url_;
  bool available_ = false;
  bool running_ = false;
  bool probed_ = false;
  std::uint64_t request_ = 0;
  TimeoutId next_ = 0;
  std::uint64_t watch_ = 0;
};

}  // namespace rt
