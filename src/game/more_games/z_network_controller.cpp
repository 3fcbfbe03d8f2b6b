/*
 * Watches one probe address and turns the monitor's status into connect and disconnect events, on
 * which held-back calls wait. The plain controller lives in a slot of the current runtime, which
 * linkToNet fills once; loads ask netStatus first and start only while the address is reachable. A
 * started loader is owned by the controller until one of its handlers releases it. The keyed
 * controller adds lists of listeners per owner and the repeated XML load, and reaches the network
 * through the plain one.
 */
#include "game/more_games/z_network_controller.hpp"

#include <any>
#include <stdexcept>

#include "game/vesk/wit/utils/timekeeper.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella::more_games {
namespace {

// Returned by reference so that linkToNet can fill it; it stays empty until then, and netStatus
// reads that as unreachable.
std::shared_ptr<Z_NetworkController>& slot() {
  return rt::Runtime::current().single<Z_NetworkController>();
}

struct AdvancedState {
  bool alive = false;
  std::map<Z_AdvancedNetworkController::Key, std::vector<std::shared_ptr<rt::Listener>>> listeners;
};

AdvancedState& advanced() {
  auto& s = rt::Runtime::current().single<AdvancedState>();
  if (!s) s = std::make_shared<AdvancedState>();
  return *s;
}

}  // namespace

// linkToNet fills the slot only after construction, so its own instance passes this check and a
// second one throws.
Z_NetworkController::Z_NetworkController() {
  if (slot()) throw std::logic_error("A new instance was created, could generate errors");
}

Z_NetworkController::~Z_NetworkController() = default;

void Z_NetworkController::linkToNet() {
  if (slot()) return;
  auto made = rt::make<Z_NetworkController>();
  slot() = made;
  made->monitor_ = rt::make<rt::UrlMonitor>(BASE_URL);
  made->monitor_->pollInterval = probeInterval;
  // Subscribed before start, so that no status the monitor reports can be missed.
  made->monitor_->addEventListener("status", rt::Listener(made.get(), &Z_NetworkController::statusChanged));
  made->monitor_->start();
}

Z_NetworkController* Z_NetworkController::instance() {
  return slot().get();
}

rt::UrlMonitor* Z_NetworkController::netMonitor() {
  return slot() ? slot()->monitor_.get() : nullptr;
}

bool Z_NetworkController::netStatus() {
  return slot() && slot()->monitor_->available();
}

// An event that is not a ValueEvent counts as a disconnect. The value must hold a bool, since
// any_cast throws on another type.
void Z_NetworkController::statusChanged(rt::Event& event) {
  auto* status = event.as<rt::ValueEvent>();
  bool up = status && std::any_cast<bool>(status->value);
  dispatch(up ? EVENT_CONNECT : EVENT_DISCONNECT);
}

void Z_NetworkController::atConnection(std::function<void()> fun) {
  if (netStatus()) {
    fun();
    return;
  }
  holdForConnection(std::move(fun));
}

// The listener refers to itself through a weak pointer, because a strong one would be a cycle that
// never frees it; heldBack_ is its owner while it waits. It unsubscribes before `fun` runs, so a
// connect notice raised inside `fun` cannot run it a second time.
std::shared_ptr<rt::Listener> Z_NetworkController::holdForConnection(std::function<void()> fun) {
  linkToNet();
  Z_NetworkController& self = *slot();
  auto wrapper = std::make_shared<rt::Listener>();
  *wrapper = rt::Listener(
      self, [&self, fun = std::move(fun), weak = std::weak_ptr<rt::Listener>(wrapper)](rt::Event&) {
        if (auto held = weak.lock()) {
          self.removeEventListener(EVENT_CONNECT, *held);
          std::erase(self.heldBack_, held);
        }
        fun();
      });
  self.heldBack_.push_back(wrapper);
  self.addEventListener(EVENT_CONNECT, *wrapper);
  return wrapper;
}

void Z_NetworkController::addConnectionListener(const rt::Listener& fun) {
  linkToNet();
  slot()->addEventListener(EVENT_CONNECT, fun);
}
void Z_NetworkController::removeConnectionListener(const rt::Listener& fun) {
  if (slot()) slot()->removeEventListener(EVENT_CONNECT, fun);
}
void Z_NetworkController::addDisconnectionListener(const rt::Listener& fun) {
  linkToNet();
  slot()->addEventListener(EVENT_DISCONNECT, fun);
}
void Z_NetworkController::removeDisconnectionListener(const rt::Listener& fun) {
  if (slot()) slot()->removeEventListener(EVENT_DISCONNECT, fun);
}

// Matches by address alone; a request that is no longer kept removes nothing.
void Z_NetworkController::release(const rt::EventDispatcher* request) {
  std::erase_if(inFlight_, [request](const auto& held) { return held.get() == request; });
}

// True means only that the load has started; the outcome comes later through a callback. The
// handlers capture a raw pointer, because a shared one stored in the loader's own listener would
// keep the loader alive for good.
bool Z_NetworkController::loadXML(const std::string& url, const XmlDone& onComplete, const Failed& fail) {
  if (!netStatus()) return false;
  Z_NetworkController& self = *slot();
  auto loader = rt::make<rt::UrlLoader>();
  auto* raw = loader.get();
  self.keep(loader);
  loader->addEventListener(rt::events::ioError, rt::Listener(self, [&self, url, fail, raw](rt::Event&) {
                             // The error text is read before release, which may destroy the
                             // loader. The backslash keeps the two question marks and the bracket
                             // from being read as a trigraph.
                             std::string why = "IO error @:" + url + " ?\?>Error #2032 " + raw->error;
                             self.release(raw);
                             rt::log("#CrossPromotion#!!! XML Load Error:{}", why);
                             fail(why);
                           }));
  loader->addEventListener(rt::events::complete,
                           rt::Listener(self, [&self, url, onComplete, raw](rt::Event&) {
                             // Moved out first, because `raw` must not be touched after release.
                             std::string body = std::move(raw->data);
                             self.release(raw);
                             auto document = std::make_shared<pugi::xml_document>();
                             // An unreadable reply ends the load: nobody hears of it, nothing retries.
                             if (!document->load_string(body.c_str())) {
                               rt::log("#CrossPromotion#!!! unreadable XML at {}", url);
                               return;
                             }
                             onComplete(document);
                           }));
  loader->load(url);
  return true;
}

bool Z_NetworkController::loadImage(const std::string& url, const PictureDone& onComplete,
                                    const Failed& fail) {
  if (!netStatus()) return false;
  Z_NetworkController& self = *slot();
  auto loader = rt::make<rt::PictureLoader>();
  auto* raw = loader.get();
  self.keep(loader);
  loader->addEventListener(rt::events::complete, rt::Listener(self, [&self, onComplete, raw](rt::Event&) {
                             // This copy of the pointer keeps the picture alive once the loader is
                             // released.
                             auto picture = raw->picture;
                             self.release(raw);
                             onComplete(picture);
                           }));
  loader->addEventListener(rt::events::ioError, rt::Listener(self, [&self, url, fail, raw](rt::Event&) {
                             self.release(raw);
                             fail("IO error @:" + url);
                           }));
  loader->load(url);
  return true;
}

Z_AdvancedNetworkController::Z_AdvancedNetworkController() {
  throw std::logic_error("Cannot instantiate this class. Use static summon() function instead");
}

void Z_AdvancedNetworkController::create() {
  advanced().listeners.clear();
  advanced().alive = true;
  Z_NetworkController::linkToNet();
}

bool Z_AdvancedNetworkController::alive() {
  return advanced().alive;
}

// The first keyed call of any kind lands here and links the network. Later calls find `alive` set
// and leave the filed lists as they are.
std::map<Z_AdvancedNetworkController::Key, Z_AdvancedNetworkController::Filed>&
Z_AdvancedNetworkController::listeners() {
  if (!advanced().alive) create();
  return advanced().listeners;
}

// Indexing a new key files an empty list under it, so asking about an unknown owner gives 0 rather
// than an error. References into a std::map stay valid when other keys are added.
Z_AdvancedNetworkController::Filed& Z_AdvancedNetworkController::listFor(Key key) {
  return listeners()[key];
}

std::size_t Z_AdvancedNetworkController::filed(Key key) {
  return listFor(key).size();
}

// When reachable, the call runs before this returns and nothing is filed. Otherwise the position
// is the last one: with two listeners already filed, the result is 2.
int Z_AdvancedNetworkController::atConnection(Key key, std::function<void()> function) {
  Filed& list = listFor(key);
  if (Z_NetworkController::netStatus()) {
    function();
    return 0;
  }
  list.push_back(Z_NetworkController::holdForConnection(std::move(function)));
  return static_cast<int>(list.size()) - 1;
}

int Z_AdvancedNetworkController::addConnectionListener(Key key, const std::function<void()>& function) {
  // Must come before instance() is dereferenced, since listFor is what links the network on first
  // use.
  Filed& list = listFor(key);
  auto lasting = std::make_shared<rt::Listener>(*Z_NetworkController::instance(),
                                                [function](rt::Event&) { function(); });
  Z_NetworkController::addConnectionListener(*lasting);
  list.push_back(lasting);
  return static_cast<int>(list.size()) - 1;
}

// Positions outside the list are ignored. Erasing moves later listeners down: with three filed,
// removing position 1 turns position 2 into 1, so positions handed out earlier may change.
void Z_AdvancedNetworkController::removeConnectionListenerAt(Key key, int index) {
  Filed& list = listFor(key);
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  Z_NetworkController::removeConnectionListener(*list[index]);
  list.erase(list.begin() + index);
}

void Z_AdvancedNetworkController::removeAllConnectionListeners(Key key) {
  for (const auto& listener : listFor(key)) Z_NetworkController::removeConnectionListener(*listener);
}

void Z_AdvancedNetworkController::loadImageAtConnection(Key key, const std::string& url,
                                                        const PictureDone& complete, const Failed& fail) {
  atConnection(key, [url, complete, fail] {
    // loadImage calls neither callback when it refuses to start, so the refusal is passed to
    // `fail` here.
    if (!Z_NetworkController::loadImage(url, complete, fail)) fail("IO error @:" + url);
  });
}

void Z_AdvancedNetworkController::forceLoadXML(Key key, const std::string& url, const XmlDone& onComplete) {
  attempt(key, url, onComplete, firstRetryWait);
}

// Each try goes through atConnection, so a retry that falls due while the network is away waits
// for the next connect notice. The next wait is doubled only while the current one is below
// retryWaitCap: 250, 500, 1000 and so on to 32000, then 64000, where it stays because 64000 is no
// longer below 60000.
void Z_AdvancedNetworkController::attempt(Key key, const std::string& url, const XmlDone& onComplete,
                                          double wait) {
  atConnection(key, [key, url, onComplete, wait] {
    Z_NetworkController::loadXML(url, onComplete, [key, url, onComplete, wait](const std::string&) {
      vesk::TimerOptions options;
      options.onComplete = [key, url, onComplete, wait] {
        double next = wait < retryWaitCap ? wait * 2 : wait;
        attempt(key, url, onComplete, next);
      };
      vesk::Timekeeper::add(wait, 1, std::move(options));
    });
  });
}

}  // namespace brisella::more_games
