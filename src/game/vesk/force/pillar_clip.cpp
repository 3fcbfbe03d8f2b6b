/*
 * Keeps a clip in proportion to its root. The constructor looks for a Pillar, arrival on the stage
 * engraves the base values and subscribes to the render event, and each render then runs draw(),
 * which calls translate(), resize() and onRedraw() in that order. Under a root that is not a
 * Pillar, or once it has gone, draw() does nothing.
 */
#include "game/vesk/force/pillar_clip.hpp"

#include <algorithm>
#include <cmath>

#include "game/vesk/force/events/special_event.hpp"
#include "game/vesk/will/structure.hpp"

namespace vesk {

PillarClip::PillarClip(Core& root) : sounds(rt::make<SoundObject>()) {
  if (auto* asPillar = dynamic_cast<Pillar*>(&root)) {
    pillar_ = asPillar;
    pillarLife_ = asPillar->life();
  }
  // Before arrival handlers of default priority, so they already find the clip engraved.
  constexpr int arrivalPriority = 3;
  addEventListener(rt::events::addedToStage, rt::Listener(this, &PillarClip::arrived), false,
                   arrivalPriority);
}

// Runs once: a second arrival would engrave the already scaled position and size as the base, and
// the ratios would be applied twice.
void PillarClip::arrived(rt::Event&) {
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &PillarClip::arrived));
  engrave();
  setResizeable(resizeable_);
}

void PillarClip::setResizeable(bool value) {
  // Remembered even without a root, since arrived() applies the flag again.
  resizeable_ = value;
  Pillar* root = pillar();
  if (!root) return;
  constexpr int renderPriority = 2;
  if (value) {
    root->addEventListener(Core::EVENT_RENDER, rt::Listener(this, &PillarClip::onRender), false,
                           renderPriority);
  } else {
    root->removeEventListener(Core::EVENT_RENDER, rt::Listener(this, &PillarClip::onRender));
  }
}

void PillarClip::onRender(rt::Event&) {
  draw();
}

void PillarClip::draw() {
  // With resizeOnce, the first draw that gets past this test is also the last.
  if (!pillar() || !resizeable_ || (resizeOnce && drawnOnce_)) return;
  translate();
  resize();
  onRedraw();
  drawnOnce_ = true;
}

void PillarClip::translate() {
  Pillar* root = pillar();
  setPosition(baseX * root->ratioX, baseY * root->ratioY);
}

// Adding 1 before the cut means an exact hundredth also moves up: a minRatio of 1.234 gives 1.24,
// and 1.5 gives 1.51.
void PillarClip::resize() {
  Pillar* root = pillar();
  if (constantProportions) {
    // Rounded up to the next hundredth, so content never falls short of the device area.
    double s = std::trunc(root->minRatio * 100 + 1) / 100;
    setScaleX(s * baseScaleX);
    setScaleY(s * baseScaleY);
  } else {
    setScaleX(root->ratioX * baseScaleX);
    setScaleY(root->ratioY * baseScaleY);
  }
}

void PillarClip::engrave() {
  baseX = x();
  baseY = y();
  baseWidth = width();
  baseHeight = height();
  baseScaleX = scaleX();
  baseScaleY = scaleY();
}

// Takes the present position and scale as the new base, so set them in base units first: x = 50
// under a ratioX of 2 is drawn at 100, and calling this again would make 100 the base.
void PillarClip::registerAndRefresh() {
  setResizeable(true);
  engrave();
  draw();
}

// Silent when the clip is off the stage or the root's parent is not a Structure.
void PillarClip::playSound(const std::string& sound) {
  Pillar* root = pillar();
  if (!onStage() || !root) return;
  if (auto* owner = dynamic_cast<Structure*>(root->parent())) sounds->rebirth(*owner->soundManager, sound);
}

void PillarClip::stackSound(const std::string& sound) {
  // Added before the root is checked, so the sound is stacked even when nothing can be played yet.
  sounds->addSound(sound);
  Pillar* root = pillar();
  if (!root) return;
  if (auto* owner = dynamic_cast<Structure*>(root->parent())) owner->soundManager->play(*sounds);
}

// The larger ratio is used for both axes: 1.2 and 1.5 give 1.5. Without constant proportions each
// axis is sized from its engraved length, 400 wide at a ratioX of 1.5 becoming 600, and only this
// branch sends EVENT_RESIZE.
void Background::resize() {
  Pillar* root = pillar();
  if (constantProportions) {
    // Cut to hundredths, so the clip covers the device area on both axes.
    double r = std::trunc(std::max(root->ratioX, root->ratioY) * 100) / 100;
    setScaleX(r * baseScaleX);
    setScaleY(r * baseScaleY);
    return;
  }
  setWidth(baseWidth * root->ratioX * baseScaleX);
  setHeight(baseHeight * root->ratioY * baseScaleY);
  SpecialEvent resized(EVENT_RESIZE, Ratios{root->ratioX, root->ratioY});
  dispatchEvent(resized);
}

}  // namespace vesk
