#include "runtime/net.hpp"

#include <memory>
#include <utility>

#include "runtime/runtime.hpp"

namespace rt {
namespace {

Device* device() {
  return Runtime::exists() ? &Runtime::current().device() : nullptr;
}

// A reply or notice reaches its object as a delivery of its own: what a handler releases is freed after
// it, and what escapes it is reported without stopping the other replies.
template <class Fn>
void guarded(const char* where, Fn&& fn) {
  DeliveryScope scope;
  try {
    fn();
  } catch (...) {
    Runtime::current().escaped(std::current_exception(), where);
  }
}

// Whether a request's owner hears how far its body has come, as ProgressEvents.
enum class Progress : bool { Quiet, Sent };

// Starts a GET for `owner`. The reply, and the body's progress when it is sent, arrive only while the owner
// lives and `slot` still holds this request, so a request that was closed or replaced by a newer one stays
// quiet whatever the device does.
void fetch(EventDispatcher& owner, std::uint64_t& slot, const std::string& url, const char* where,
           Progress sent, std::function<void(HttpReply)> fn) {
  auto id = std::make_shared<std::uint64_t>(0);
  auto life = owner.life();
  auto current = [life, id, &slot] { return !life.expired() && slot == *id; };
  auto done = [current, &slot, where, fn = std::move(fn)](HttpReply reply) {
    if (!current()) return;
    slot = 0;
    guarded(where, [&] { fn(std::move(reply)); });
  };
  Http::Progress progress;
  if (sent == Progress::Sent) {
    progress = [current, where, &owner](HttpProgress part) {
      if (current()) guarded(where, [&] { owner.dispatchEvent(ProgressEvent(part.loaded, part.total)); });
    };
  }
  *id = Runtime::current().device().http().get(url, std::move(done), std::move(progress));
  slot = *id;
}

void cancel(std::uint64_t& request) {
  if (request == 0) return;
  if (Device* d = device()) d->http().cancel(request);
  request = 0;
}

}  // namespace

// ---- UrlLoader

UrlLoader::UrlLoader() = default;

UrlLoader::~UrlLoader() {
  close();
}

void UrlLoader::load(const std::string& url) {
  close();
  data.clear();
  status = 0;
  error.clear();
  fetch(*this, request_, url, "a load handler", Progress::Sent, [this](const HttpReply& reply) {
    status = reply.status;
    data = reply.text();
    error = reply.error;
    dispatchEvent(ValueEvent(std::string(events::httpStatus), status));
    // The status handler may have released this loader or started another load.
    if (!alive() || request_ != 0) return;
    if (reply.ok()) {
      dispatch(events::complete);
    } else {
      dispatchEvent(ValueEvent(std::string(events::ioError), error));
    }
  });
}

void UrlLoader::close() {
  cancel(request_);
}

// ---- PictureLoader

PictureLoader::PictureLoader() = default;

PictureLoader::~PictureLoader() {
  close();
}

void PictureLoader::load(const std::string& address) {
  close();
  url = address;
  fetch(*this, request_, address, "a picture handler", Progress::Sent, [this](const HttpReply& reply) {
    if (!reply.ok()) {
      picture.reset();
      error = reply.error;
      dispatchEvent(ValueEvent(std::string(events::ioError), error));
      return;
    }
    decode(reply.body);
  });
}

void PictureLoader::loadBytes(const std::vector<std::uint8_t>& bytes) {
  close();
  url.clear();
  // Decoded on the next turn, as a load from an address would be: no event arrives inside the call.
  pending_ = setTimeout(*this, 0, [this, bytes] {
    pending_ = 0;
    decode(bytes);
  });
}

void PictureLoader::close() {
  cancel(request_);
  clearTimeout(pending_);
  pending_ = 0;
}

void PictureLoader::decode(const std::vector<std::uint8_t>& bytes) {
  BitmapData::Fitted fitted = BitmapData::decodeToFit(bytes, fitWidth, fitHeight);
  picture = fitted.pixels;
  ownWidth = fitted.ownWidth;
  ownHeight = fitted.ownHeight;
  if (!picture) {
    error = "could not decode the picture from " + (url.empty() ? std::string("bytes") : url) +
            " (not a picture, or too large)";
    dispatchEvent(ValueEvent(std::string(events::ioError), error));
    return;
  }
  error.clear();
  dispatch(events::complete);
}

// ---- UrlMonitor

UrlMonitor::UrlMonitor(std::string url) : url_(std::move(url)) {}

UrlMonitor::~UrlMonitor() {
  stop();
}

void UrlMonitor::start() {
  if (running_) return;
  running_ = true;
  auto life = this->life();
  watch_ = Runtime::current().device().reachability().watch([this, life](bool online) {
    if (life.expired() || !running_) return;
    guarded("a network status handler", [&] {
      if (online) {
        probe();
      } else {
        cancel(request_);
        answered(false);
      }
    });
  });
  probe();
}

void UrlMonitor::stop() {
  running_ = false;
  cancel(request_);
  clearTimeout(next_);
  next_ = 0;
  if (watch_ != 0) {
    if (Device* d = device()) d->reachability().unwatch(watch_);
    watch_ = 0;
  }
}

void UrlMonitor::probe() {
  if (!running_ || request_ != 0) return;
  clearTimeout(next_);
  next_ = 0;
  if (!Runtime::current().device().reachability().online()) {
    // No request while the device is off the network; the answer still comes later, never inside start.
    next_ = setTimeout(*this, 0, [this] {
      next_ = 0;
      answered(false);
    });
    return;
  }
  fetch(*this, request_, url_, "a network status handler", Progress::Quiet,
        [this](const HttpReply& reply) { answered(reply.ok()); });
}

void UrlMonitor::answered(bool ok) {
  bool changed = ok != available_ || !probed_;
  available_ = ok;
  probed_ = true;
  if (running_ && pollInterval > 0 && next_ == 0) {
    next_ = setTimeout(*this, pollInterval, [this] {
      next_ = 0;
      probe();
    });
  }
  if (changed) dispatchEvent(ValueEvent(std::string(events::status), available_));
}

}  // namespace rt
