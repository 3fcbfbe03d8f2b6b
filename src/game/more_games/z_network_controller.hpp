#pragma once
// The promotion module's network: one watcher of a probe address that says when the network comes and
// goes, calls held back until it is reachable, and loaders of XML and pictures that start nothing while
// it is not. The keyed controller files held-back calls under their owner, so that an owner can drop its
// own, and loads XML until it succeeds, waiting longer after each failure.
//
// Reachability is read from the monitor alone: the probe address counts as reachable while a GET of it
// succeeds. The monitor is made by linkToNet and runs for the whole game.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/more_games/z_framework.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/net.hpp"

namespace brisella::more_games {

using XmlDocument = std::shared_ptr<pugi::xml_document>;
using XmlDone = std::function<void(const XmlDocument&)>;
using PictureDone = std::function<void(const std::shared_ptr<rt::BitmapData>&)>;
// Told why a load failed; callers that bound their own arguments ignore the text.
using Failed = std::function<void(const std::string& why)>;

class Z_NetworkController : public Z_CoreClip {
 public:
  static constexpr const char* EVENT_CONNECT = "event_connect";
  static constexpr const char* EVENT_DISCONNECT = "event_disconnect";
  // The probe address; the game sets it from its settings before anything links.
  static inline std::string BASE_URL;
  // A server that comes back is noticed within this many ms.
  static constexpr double probeInterval = 5000;

  Z_NetworkController();  // throws when one exists: use linkToNet
  ~Z_NetworkController() override;

  static void linkToNet();
  static Z_NetworkController* instance();
  static bool netStatus();
  static rt::UrlMonitor* netMonitor();

  // Runs `fun` at once while reachable, else once at the next connect notice.
  static void atConnection(std::function<void()> fun);
  // The one-shot listener that atConnection files while it waits.
  static std::shared_ptr<rt::Listener> holdForConnection(std::function<void()> fun);
  static void addConnectionListener(const rt::Listener& fun);
  static void removeConnectionListener(const rt::Listener& fun);
  static void addDisconnectionListener(const rt::Listener& fun);
  static void removeDisconnectionListener(const rt::Listener& fun);
  static void connect() {}

  // Both return false, and call nothing, while the probe address is unreachable.
  static bool loadXML(const std::string& url, const XmlDone& onComplete, const Failed& fail);
  static bool loadImage(const std::string& url, const PictureDone& onComplete, const Failed& fail);

 private:
  void statusChanged(rt::Event& event);
  void keep(const std::shared_ptr<rt::EventDispatcher>& request) { inFlight_.push_back(request); }
  void release(const rt::EventDispatcher* request);

  std::shared_ptr<rt::UrlMonitor> monitor_;
  std::vector<std::shared_ptr<rt::Listener>> heldBack_;
  std::vector<std::shared_ptr<rt::EventDispatcher>> inFlight_;
};

class Z_AdvancedNetworkController {
 public:
  using Key = const void*;
  static constexpr double firstRetryWait = 250;
  static constexpr double retryWaitCap = 60000;

  Z_AdvancedNetworkController();  // throws: the class is used through its static operations

  static void create();
  static bool alive();
  // Position of the waiting listener in the key's list; 0 when the call ran at once.
  static int atConnection(Key key, std::function<void()> function);
  static void forceLoadXML(Key key, const std::string& url, const XmlDone& onComplete);
  static void loadImageAtConnection(Key key, const std::string& url, const PictureDone& complete,
                                    const Failed& fail);
  static void removeAllConnectionListeners(Key key);
  static int addConnectionListener(Key key, const std::function<void()>& function);
  static void removeConnectionListenerAt(Key key, int index);
  static std::size_t filed(Key key);

 private:
  using Filed = std::vector<std::shared_ptr<rt::Listener>>;
  static std::map<Key, Filed>& listeners();
  static Filed& listFor(Key key);
  static void attempt(Key key, const std::string& url, const XmlDone& onComplete, double wait);
};

}  // namespace brisella::more_games
