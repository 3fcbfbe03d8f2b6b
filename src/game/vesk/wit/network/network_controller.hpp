#pragma once
// NetworkController: a static front of one BaseNetworkController that files connection listeners and
// calls held back for a connection under keys, so a caller can drop its own in one go. It also loads XML
// with an endless retry whose wait doubles up to a minute.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/vesk/wit/network/base_network_controller.hpp"

namespace vesk {

class NetworkController {
 public:
  // The probe address.
  static std::string BASE_URL;
  static constexpr double firstRetryWait = 250;
  static constexpr double retryWaitCap = 60000;

  NetworkController();  // throws: the class is used through its static operations

  static void summon();
  static BaseNetworkController* control();
  static bool status();
  static int addConnectionListener(const std::string& key, rt::Listener function);
  static int atConnection(const std::string& key, rt::Action function);
  static void forceLoadXML(const std::string& key, const std::string& address, const XmlDone& onComplete);
  static void loadDataAtConnection(const std::string& key, const std::string& address,
                                   const ContentDone& onComplete, const rt::Action& fail);
  static void removeConnectionListenerAt(const std::string& key, int index);
  static void removeAllConnectionListeners(const std::string& key);
  // How many handles are filed under a key.
  static std::size_t filed(const std::string& key);

 private:
  struct State;
  static State& state();
  static void attempt(const std::string& key, const std::string& address, const XmlDone& onComplete,
                      double wait);
};

}  // namespace vesk
