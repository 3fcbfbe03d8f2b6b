#pragma once
// adManager: the game's one ad manager, held by DocumentClass and shown and hidden through the shell.
// This is its stand-in until the ad networks come: it behaves as the real one does while the ad
// server never answers. It keeps what it was given and notes each request, and so never shows a
// banner or an interstitial, never calls a completion back, and hides nothing.

#include <functional>
#include <string>
#include <string_view>

#include "runtime/object.hpp"

namespace rt {
class Stage;
}

namespace brisella {

class adManager : public rt::Object {
 public:
  using Notice = std::function<void()>;

  // Keeps the stage and the game id; the configuration named after the id never arrives.
  void init(rt::Stage& stage, std::string gameId, Notice bannerReady = {}, Notice interstitialReady = {});
  // Switches the developer log lines, which begin "[ADS XML]: ".
  bool allowTrace = true;

  // Notes that a banner was asked for; with no network set up, nothing shows.
  void showBanner(std::string_view position = "top");
  // Hides the active network's banner; there is none before the configuration arrives.
  void hideBanner();
  // No attempt is made before the configuration has arrived, so `done` is not called.
  void showInterstitial(Notice done = {});

  bool started() const { return stage_ != nullptr; }
  const std::string& gameId() const { return gameId_; }
  bool bannerRequested() const { return bannerRequested_; }
  int bannerRequests() const { return bannerRequests_; }
  int interstitialRequests() const { return interstitialRequests_; }

 private:
  rt::Stage* stage_ = nullptr;  // the runtime's; kept only while the game runs
  std::string gameId_;
  bool bannerRequested_ = false;
  int bannerRequests_ = 0;
  int interstitialRequests_ = 0;
};

}  // namespace brisella
