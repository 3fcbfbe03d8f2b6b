#pragma once
// BaseNetworkController: watches a probe address and says when the network comes and goes
// ("event_connect", "event_disconnect"); loads XML documents and pictures from addresses. Without a
// reachability monitor it probes the address itself every five seconds.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/vesk/wit/utils/timer_object.hpp"
#include "runtime/display.hpp"
#include "runtime/net.hpp"

namespace vesk {

using XmlDocument = std::shared_ptr<pugi::xml_document>;
using XmlDone = std::function<void(const XmlDocument&)>;
using ContentDone = std::function<void(const std::shared_ptr<rt::DisplayObject>&)>;

class BaseNetworkController : public rt::EventDispatcher {
 public:
  static constexpr const char* EVENT_CONNECT = "event_connect";
  static constexpr const char* EVENT_DISCONNECT = "event_disconnect";
  // Milliseconds between the probes of the fallback mode.
  static constexpr double fallbackProbeInterval = 5000;

  // Starts watching `probeAddress`; with `monitorAvailable` false it probes by itself instead.
  explicit BaseNetworkController(std::string probeAddress, bool monitorAvailable = true);
  ~BaseNetworkController() override;

  bool netStatus() const;
  // Runs `function` at once while the network is reachable, else once at the next connect notice.
  void atConnection(rt::Action function);
  // Subscribes `function` to run once at the next connect notice; the caller holds the handle, which
  // names the subscription for removeConnectionListener.
  std::shared_ptr<rt::Listener> holdForConnection(rt::Action function);
  void addConnectionListener(rt::Listener function);
  void removeConnectionListener(const rt::Listener& function);
  void addDisconnectionListener(rt::Listener function);
  void removeDisconnectionListener(const rt::Listener& function);

  // Both return the request, or null when the network is known to be unreachable. What the two
  // callbacks are to be given besides the document or picture is bound into them.
  std::shared_ptr<rt::UrlLoader> loadXML(const std::string& address, const XmlDone& onComplete,
                                         const rt::Action& fail);
  std::shared_ptr<rt::PictureLoader> loadData(const std::string& address, const ContentDone& onComplete,
                                              const rt::Action& fail);

  rt::UrlMonitor* netMonitor() const { return netMonitor_.get(); }

 private:
  void statusChanged(rt::Event& event);
  void probe();
  void announceVerdict();
  bool knownOffline() const { return netMonitor_ && !netMonitor_->available(); }
  // Requests live until they answer, whether or not the caller keeps them.
  void keep(const std::shared_ptr<rt::EventDispatcher>& request) { inFlight_.push_back(request); }
  void release(const rt::EventDispatcher* request);

  std::string probeAddress_;
  std::shared_ptr<rt::UrlMonitor> netMonitor_;
  bool online_ = false;
  bool wasOnline_ = false;
  std::shared_ptr<TimerObject> probeTimer_;
  std::shared_ptr<rt::UrlLoader> probeLoader_;
  std::vector<std::shared_ptr<rt::Listener>> heldBack_;
  std::vector<std::shared_ptr<rt::EventDispatcher>> inFlight_;
};

}  // namespace vesk
