#pragma once
// CrossPromotion: the maker's promotion of its other games, with a full-screen image card
// (`interstitial`) and a more-games panel (`moreGames`). The shell owns the one object (myVorn).
//
// This is its stand-in until the promotion module comes: it behaves as the real one does while the
// configuration server never answers. Both views exist and can be placed, listened to and closed at
// once, neither ever becomes ready, and showing them does nothing.

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display.hpp"

namespace rt {
class Stage;
}

namespace brisella {

// What the two views share: sized by a preload, never ready, and closed by an animation that ends with
// EVENT_CLOSE once the view has left its parent.
class PromotionView : public rt::Container {
 public:
  explicit PromotionView(double closeMs) : closeMs_(closeMs) {}
  bool isReady() const { return false; }
  bool sized() const { return sized_; }
  void size(double /*width*/, double /*height*/) { sized_ = true; }
  virtual void close();

 private:
  double closeMs_;
  bool sized_ = false;
};

class InterstitialCard : public PromotionView {
 public:
  static constexpr double closeMs = 250;  // the card shrinks for this long
  InterstitialCard() : PromotionView(closeMs) {}
  // Opens a card on the parent when one is ready; none ever is.
  void showR(rt::Container& /*parent*/) {}
  // Closing a card that was never sized (ads off) is an error, as for the real card.
  void close() override;
};

class MoreGamesPanel : public PromotionView {
 public:
  static constexpr double closeMs = 200;  // the panel shrinks for this long
  MoreGamesPanel() : PromotionView(closeMs) {}
};

class CrossPromotion {
 public:
  static inline const std::string EVENT_CLOSE = "event_close";
  // The version-2 promotion configuration, on the maker's server.
  static std::string xml_plenkr2();

  CrossPromotion(rt::Stage& stage, std::string gameName, std::string configUrl);
  ~CrossPromotion();
  CrossPromotion(const CrossPromotion&) = delete;
  CrossPromotion& operator=(const CrossPromotion&) = delete;

  void preloadInterstitial(double width, double height);
  void preloadMoreGames(double width, double height);
  // Opens the panel on the parent when it is ready and says whether it did; it never is.
  bool showMoreGames(rt::Container& parent);

  const std::string& gameName() const { return gameName_; }
  const std::string& configUrl() const { return configUrl_; }
  bool interstitialRequested() const { return interstitialRequested_; }
  bool moreGamesRequested() const { return moreGamesRequested_; }

  std::shared_ptr<InterstitialCard> interstitial;
  std::shared_ptr<MoreGamesPanel> moreGames;

 private:
  std::string gameName_;
  std::string configUrl_;
  std::shared_ptr<rt::Container> holder_;  // the module's own layer on the stage
  bool interstitialRequested_ = false;
  bool moreGamesRequested_ = false;
};

}  // namespace brisella
