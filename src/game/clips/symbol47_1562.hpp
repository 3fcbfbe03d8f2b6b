#pragma once
// Symbol47_1562: the full-stage transition clip that every screen holds as its topmost child
// `transitionAnim`. A leaving screen plays "fadeIn", which covers everything and rests covered; an
// arriving screen plays "fadeOut", which uncovers it. From the first frame of a cover to the end of the
// next uncover, `transitionIsOpen` of Repository is set, so the back key waits. The clip hides the ad
// banner as a cover begins, shows it again as an uncover ends where the screen allows a banner, and
// soon afterwards tells its screen "showInterstitial". While it covers, it takes every tap.

#include <string_view>

#include "runtime/clip.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class Symbol47_1562 : public rt::Clip {
 public:
  static constexpr int restFrame = 1;
  static constexpr int coverStart = 2;  // "fadeIn"
  static constexpr int coveredFrame = 25;
  static constexpr int revealStart = 26;  // "fadeOut"
  static constexpr int revealEnd = 48;
  static constexpr int interstitialFrame = 49;
  static constexpr double interstitialDelayMs = 100;
  static constexpr std::string_view showInterstitial = "showInterstitial";
  // What a cover hides: the largest visible area of any screen shape, in the screen's units.
  static constexpr rt::Rect coverArea{-160, -240, 1040, 1760};

  Symbol47_1562();

  // Whether the clip stands anywhere between the start of a cover and the end of an uncover.
  bool covering() const;
  DisplayObject* hitTarget(rt::Point local) override;

  rt::TimeoutId myTimer = 0;

 private:
  void beginCover();
  void endReveal();
  void startInterstitialTimer();
  void interstitialStep();
};

}  // namespace brisella
