/*
 * Turns two sources of reachability, a monitor or a repeated plain request, into the same connect
 * and disconnect events. Functions waiting for a connection subscribe to the connect event and
 * take themselves off when it comes. Loads run separately: each request is kept in inFlight_ from
 * its start until its answer, and its handlers release it before they report to the caller. Which
 * source is in use is settled in the constructor and shows afterwards in whether netMonitor_ is
 * set.
 */
#include "game/vesk/wit/network/base_network_controller.hpp"

#include "game/vesk/wit/utils/timekeeper.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/log.hpp"

namespace vesk {

BaseNetworkController::BaseNetworkController(std::string probeAddress, bool monitorAvailable)
    : probeAddress_(std::move(probeAddress)) {
  if (monitorAvailable) {
    netMonitor_ = rt::make<rt::UrlMonitor>(probeAddress_);
    // Subscribed before start, so that the first status is not missed.
    netMonitor_->addEventListener(rt::events::status,
                                  rt::Listener(this, &BaseNetworkController::statusChanged));
    netMonitor_->start();
    return;
  }
  rt::log("WARNING: no reachability monitor; probing {} by plain requests instead", probeAddress_);
  // Probes at once instead of leaving the status unknown until the first interval has passed.
  probe();
  TimerOptions options;
  options.onIntervalDone = rt::Action(this, &BaseNetworkController::probe);
  probeTimer_ = std::make_shared<TimerObject>(fallbackProbeInterval, 0, std::move(options));
  Timekeeper::summon();
  probeTimer_->enlist();
}

BaseNetworkController::~BaseNetworkController() {
  // The timer was enlisted outside this object and its action points back here, so it is ended
  // explicitly.
  if (probeTimer_) probeTimer_->destroy();
}

bool BaseNetworkController::netStatus() const {
  // In fallback mode this is the latest probe verdict, and false until a probe has succeeded.
  return netMonitor_ ? netMonitor_->available() : online_;
}

void BaseNetworkController::statusChanged(rt::Event&) {
  dispatch(netMonitor_->available() ? EVENT_CONNECT : EVENT_DISCONNECT);
}

void BaseNetworkController::probe() {
  probeLoader_ = rt::make<rt::UrlLoader>();
  auto* loader = probeLoader_.get();
  loader->addEventListener(rt::events::complete, rt::Listener(*this, [this, loader](rt::Event&) {
                             // Another completed status leaves the earlier verdict standing; it
                             // takes an I/O error to set it to offline.
                             if (loader->status == 200) online_ = true;
                             announceVerdict();
                           }));
  loader->addEventListener(rt::events::ioError, rt::Listener(*this, [this](rt::Event&) {
                             online_ = false;
                             announceVerdict();
                           }));
  loader->load(probeAddress_);
}

// Notices follow the plain probe's verdict too, so calls held back for a connection are not stranded.
void BaseNetworkController::announceVerdict() {
  // Just changes are announced: the results error, 200, 200, error give nothing, connect, nothing,
  // disconnect. online_ is set before the dispatch, so a handler that asks netStatus gets the new
  // state.
  if (online_ != wasOnline_) dispatch(online_ ? EVENT_CONNECT : EVENT_DISCONNECT);
  wasOnline_ = online_;
}

void BaseNetworkController::release(const rt::EventDispatcher* request) {
  std::erase_if(inFlight_, [request](const auto& held) { return held.get() == request; });
}

void BaseNetworkController::atConnection(rt::Action function) {
  if (netStatus()) {
    function();
    return;
  }
  // The handle must be stored, because the wrapper refers to itself weakly.
  heldBack_.push_back(holdForConnection(std::move(function)));
}

// The wrapper is allocated empty and filled afterwards because its closure needs a pointer to it;
// that pointer is weak, since a shared one would form a cycle and never be freed. Whoever receives
// the handle must keep it until the notice: if it is gone, the lock fails, the subscription is not
// removed and the function runs again at later connects.
std::shared_ptr<rt::Listener> BaseNetworkController::holdForConnection(rt::Action function) {
  // Once, at the next connect notice; the wrapper takes itself off when it runs.
  auto wrapper = std::make_shared<rt::Listener>();
  *wrapper = rt::Listener(
      *this, [this, function = std::move(function), weak = std::weak_ptr<rt::Listener>(wrapper)](rt::Event&) {
        if (auto self = weak.lock()) {
          removeConnectionListener(*self);
          std::erase(heldBack_, self);
        }
        function();
      });
  addConnectionListener(*wrapper);
  return wrapper;
}

void BaseNetworkController::addConnectionListener(rt::Listener f) {
  addEventListener(EVENT_CONNECT, std::move(f));
}
void BaseNetworkController::removeConnectionListener(const rt::Listener& f) {
  removeEventListener(EVENT_CONNECT, f);
}
void BaseNetworkController::addDisconnectionListener(rt::Listener f) {
  addEventListener(EVENT_DISCONNECT, std::move(f));
}
void BaseNetworkController::removeDisconnectionListener(const rt::Listener& f) {
  removeEventListener(EVENT_DISCONNECT, f);
}

// A failed request and a document that does not parse both end in fail. When the monitor reports
// no network, fail runs before this returns null, so callers must be ready for it during the call.
std::shared_ptr<rt::UrlLoader> BaseNetworkController::loadXML(const std::string& address,
                                                              const XmlDone& onComplete,
                                                              const rt::Action& fail) {
  auto report = [address](const std::string& description, const std::string& text) {
    // The backslash keeps the two question marks and the angle bracket from forming the trigraph
    // for a closing brace.
    rt::log("### XML Load Error:IO error @:{} ?\?>{} {}", address, description, text);
  };
  // False in fallback mode whatever the last probe said, so there the request is sent and its own
  // answer decides.
  if (knownOffline()) {
    report("", "");
    fail();
    return nullptr;
  }
  auto loader = rt::make<rt::UrlLoader>();
  auto* raw = loader.get();
  // inFlight_ owns the loader while it waits; the handlers hold a raw pointer, as a shared one
  // inside the loader's own listeners would keep it alive forever.
  keep(loader);
  loader->addEventListener(rt::events::ioError, rt::Listener(*this, [this, report, fail, raw](rt::Event&) {
                             release(raw);
                             report("Error #2032", raw->error);
                             fail();
                           }));
  loader->addEventListener(rt::events::complete,
                           rt::Listener(*this, [this, report, fail, onComplete, raw](rt::Event&) {
                             release(raw);
                             auto document = std::make_shared<pugi::xml_document>();
                             // load_string parses a copy of the text, so the document does not
                             // depend on the loader's data afterwards.
                             pugi::xml_parse_result parsed = document->load_string(raw->data.c_str());
                             if (!parsed) {
                               rt::log("!!!!~~~ {}", parsed.description());
                               report("XML is corrupt :)", raw->error);
                               fail();
                               return;
                             }
                             onComplete(document);
                           }));
  loader->load(address);
  return loader;
}

// Follows the same course as loadXML, but hands over the picture wrapped in a new Bitmap and logs
// nothing itself on failure.
std::shared_ptr<rt::PictureLoader> BaseNetworkController::loadData(const std::string& address,
                                                                   const ContentDone& onComplete,
                                                                   const rt::Action& fail) {
  if (knownOffline()) {
    fail();
    return nullptr;
  }
  auto loader = rt::make<rt::PictureLoader>();
  auto* raw = loader.get();
  keep(loader);
  loader->addEventListener(rt::events::complete, rt::Listener(*this, [this, onComplete, raw](rt::Event&) {
                             release(raw);
                             onComplete(rt::make<rt::Bitmap>(raw->picture));
                           }));
  loader->addEventListener(rt::events::ioError, rt::Listener(*this, [this, fail, raw](rt::Event&) {
                             release(raw);
                             // A picture that arrived but cannot be decoded calls neither function.
                             if (raw->picture == nullptr && raw->error.find("decode") != std::string::npos)
                               return;
                             fail();
                           }));
  loader->load(address);
  return loader;
}

}  // namespace vesk
