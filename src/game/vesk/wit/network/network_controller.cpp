/*
 * A static front that passes calls to one shared BaseNetworkController and files the listeners
 * under string keys, so that callers can take them off by key and index. The adding and loading
 * calls create the controller on first use, while the status and removal calls do without one. XML
 * loads can be repeated until they succeed; picture loads get a single try once connected.
 */
#include "game/vesk/wit/network/network_controller.hpp"

#include <stdexcept>

#include "game/vesk/wit/utils/timekeeper.hpp"
#include "runtime/runtime.hpp"
#include "runtime/timing.hpp"

namespace vesk {

#ifndef BRISELLA_SITE
#define BRISELLA_SITE "http://site.brisella.invalid/"
#endif
// Read when summon builds the controller, so a change takes effect at the next summon.
std::string NetworkController::BASE_URL = BRISELLA_SITE;

// One per running game: the key map and the controller in use.
struct NetworkController::State : rt::Object {
  // A listener's position in its list is the index handed to the caller.
  std::map<std::string, std::vector<std::shared_ptr<rt::Listener>>> keys;
  std::shared_ptr<BaseNetworkController> controller;  // none until the first summon
};

NetworkController::NetworkController() {
  throw std::logic_error("Cannot instantiate this class. Use static summon() function instead");
}

NetworkController::State& NetworkController::state() {
  auto& slot = rt::Runtime::current().single<State>();
  if (!slot) slot = rt::make<State>();
  return *slot;
}

// Each call starts over with an empty key map and a new controller, so indexes handed out before
// no longer name anything.
void NetworkController::summon() {
  Timekeeper::summon();
  State& s = state();
  s.keys.clear();
  s.controller = rt::make<BaseNetworkController>(BASE_URL);
}

BaseNetworkController* NetworkController::control() {
  return state().controller.get();
}

bool NetworkController::status() {
  return control() && control()->netStatus();
}

namespace {

// The front is alive from its first summon on, which makes the controller.
void ensureAlive() {
  if (!NetworkController::control()) NetworkController::summon();
}

}  // namespace

int NetworkController::addConnectionListener(const std::string& key, rt::Listener function) {
  ensureAlive();
  auto& list = state().keys[key];
  // The controller gets a copy and the original is filed, so that the subscription can be named
  // again at removal.
  control()->addConnectionListener(function);
  list.push_back(std::make_shared<rt::Listener>(std::move(function)));
  return static_cast<int>(list.size()) - 1;
}

int NetworkController::atConnection(const std::string& key, rt::Action function) {
  ensureAlive();
  auto& list = state().keys[key];
  if (control()->netStatus()) {
    function();
    // Nothing was filed in this case, so this 0 is not an index to remove by.
    return 0;
  }
  // Runs once at the next connect notice, then unsubscribes; it stays filed under the key.
  list.push_back(control()->holdForConnection(std::move(function)));
  return static_cast<int>(list.size()) - 1;
}

// One round waits for a connection, then loads; a failure sets a timer that begins the next round
// with a longer wait. The number of rounds has no limit, and a document that does not parse is
// retried like a failed request, because loadXML reports both through fail.
void NetworkController::attempt(const std::string& key, const std::string& address, const XmlDone& onComplete,
                                double wait) {
  State& s = state();
  atConnection(key, rt::Action(s, [key, address, onComplete, wait] {
                 auto retry = [key, address, onComplete, wait] {
                   State& s = state();
                   rt::setTimeout(s, wait, [key, address, onComplete, wait] {
                     // The cap is tested before doubling, so the final wait can exceed it: with a
                     // cap of 8 and a first wait of 5, the waits would be 5, 10, 10.
                     double next = wait < retryWaitCap ? wait * 2 : wait;
                     attempt(key, address, onComplete, next);
                   });
                 };
                 control()->loadXML(address, onComplete, rt::Action(state(), retry));
               }));
}

void NetworkController::forceLoadXML(const std::string& key, const std::string& address,
                                     const XmlDone& onComplete) {
  ensureAlive();
  attempt(key, address, onComplete, firstRetryWait);
}

// The wait for a connection is open-ended, but a load that then fails goes to fail and is not
// repeated.
void NetworkController::loadDataAtConnection(const std::string& key, const std::string& address,
                                             const ContentDone& onComplete, const rt::Action& fail) {
  ensureAlive();
  atConnection(key, rt::Action(state(), [address, onComplete, fail] {
                 control()->loadData(address, onComplete, fail);
               }));
}

void NetworkController::removeConnectionListenerAt(const std::string& key, int index) {
  auto& keys = state().keys;
  auto found = keys.find(key);
  if (found == keys.end() || index < 0 || index >= static_cast<int>(found->second.size())) return;
  if (control()) control()->removeConnectionListener(*found->second[index]);
  // Later entries move down: after index 1 of three is removed, the former 2 is 1. To remove
  // several by index, go from the highest down.
  found->second.erase(found->second.begin() + index);
}

void NetworkController::removeAllConnectionListeners(const std::string& key) {
  auto& keys = state().keys;
  auto found = keys.find(key);
  if (found == keys.end() || !control()) return;
  // The handles are unsubscribed but stay filed, so filed still counts them and the indexes under
  // the key do not move.
  for (auto& handle : found->second) control()->removeConnectionListener(*handle);
}

std::size_t NetworkController::filed(const std::string& key) {
  auto& keys = state().keys;
  auto found = keys.find(key);
  return found == keys.end() ? 0 : found->second.size();
}

}  // namespace vesk
