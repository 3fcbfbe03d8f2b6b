/*
 * Ties the box's behaviour to its timeline: flip only starts the animation, and the script on its
 * first frame plays the sound and hands the box to onShowPrize.
 */
#include "game/vorn_store/roulette/roulette_clip.hpp"

#include "game/com/sounds/fx_sound.hpp"
#include "runtime/log.hpp"

namespace brisella {
namespace {

constexpr int restFrame = 1;
constexpr int flipFrame = 2;  // the art's "flip" label stands here

}  // namespace

RouletteClip::RouletteClip() {
  onShowPrize = [](RouletteClip&) { rt::log("RouletteClip: onShowPrize should be set by the pick screen"); };
  // Without this stop the clip would play on from rest into the flip frame and show its prize
  // unasked.
  addFrameScript(restFrame, rt::Action(*this, [this] { stop(); }));
  addFrameScript(flipFrame, rt::Action(*this, [this] { onFlipFrame(); }));
}

void RouletteClip::activate() {
  gotoAndPlay("activate");
}

void RouletteClip::flip() {
  gotoAndPlay("flip");
}

void RouletteClip::showPrize() {
  if (onShowPrize) onShowPrize(*this);
}

void RouletteClip::onFlipFrame() {
  FxSound::PlaySound("liliacMp3", 1);
  showPrize();
}

}  // namespace brisella
