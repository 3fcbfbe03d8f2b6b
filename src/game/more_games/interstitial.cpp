/*
 * Lays out the card for a given screen size, fetches its list of pictures, loads them one after
 * another and opens or closes the card on request. Control runs from preload() through layOut()
 * and readList() to loadFrom(), which calls itself for the next entry after each result. The first
 * picture to arrive makes the card ready, so show() can work while later ones still load. layOut()
 * leaves the container at its resting place, becomeReady() saves that place and collapses the
 * card, and show() animates back to it.
 */
#include "game/more_games/interstitial.hpp"

#include <cmath>
#include <stdexcept>

#include "game/more_games/bound.hpp"
#include "game/more_games/cross_promotion.hpp"
#include "game/vesk/wit/utils/timekeeper.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella::more_games {
namespace {

constexpr double cornerEllipse = 35;
constexpr double outlineWidth = 3;
constexpr std::uint32_t outlineColour = 0xFFD801;
constexpr double closeArtScale = 0.9;
constexpr double dimmed = 0.8;
constexpr double cycleWaitMs = 8000;

}  // namespace

Interstitial::Interstitial()
    : overlay(rt::make<rt::Clip>()), container(rt::make<rt::Container>()), holder_(rt::make<Z_CoreClip>()) {
  setName("promotionCard");
  overlay->setName("cardDimmer");
  container->setName("card");
  holder_->setName("cardPicture");
}

void Interstitial::preload(double width, double height) {
  width_ = width;
  height_ = height;
  portrait = width < height;
  // The two base sides swap in portrait, giving a 500 by 900 card. A square screen counts as
  // landscape, because the test is a strict less-than.
  baseWidth = portrait ? BASE_HEIGHT : BASE_WIDTH;
  baseHeight = portrait ? BASE_WIDTH : BASE_HEIGHT;
  // The margins count as part of the card when it is fitted, and the cap of 1.0 means it is never
  // enlarged. On an 800 by 600 screen the ratios are 800/1000 and 600/600, so the scale is 0.8.
  baseScale = std::min({width / (baseWidth + 2 * offsetX), height / (baseHeight + 2 * offsetY), 1.0});
  rt::log("#CrossPromotion# Game sizes-> width:{} x height:{} >> ratio to scale MG:{} ...... Is portrait:{}",
          width, height, baseScale, portrait);
  layOut();
  Z_AdvancedNetworkController::forceLoadXML(
      this, xml_link, bound<const XmlDocument&>(*this, [this](const XmlDocument& d) { readList(d); }));
}

// Builds the card in its own unscaled units and scales the container only at the end. The order of
// the addChild calls is the drawing order: picture, mask, outline, then the close button on top.
void Interstitial::layOut() {
  overlay->graphics().clear();
  overlay->graphics().beginFill(0x000000);
  overlay->graphics().drawRect(0, 0, width_, height_);
  overlay->graphics().endFill();
  addChildAt(overlay, 0);

  auto mask = rt::make<rt::Clip>();
  mask->graphics().beginFill(0xFFFFFF);
  mask->graphics().drawRoundRect(0, 0, baseWidth, baseHeight, cornerEllipse / 2);
  mask->graphics().endFill();
  auto outline = rt::make<rt::Clip>();
  outline->graphics().lineStyle(outlineWidth, outlineColour);
  outline->graphics().drawRoundRect(0, 0, baseWidth, baseHeight, cornerEllipse / 2);
  container->removeChildren();
  container->addChild(holder_);
  container->addChild(mask);
  holder_->setMask(mask.get());
  container->addChild(outline);

  closeButton_ = rt::make<rt::Container>();
  closeButton_->setName("closeBtn");
  auto art = CrossPromotion::assets->close_button();
  closeButton_->addChild(art);
  closeButton_->setScale(closeArtScale);
  // The bounds are taken in the button's own space, which leaves out its scale, so the scale is
  // multiplied in by hand. Art 100 units wide gives cw = 90 and, on a 900 wide card, a position of
  // (837, -27), overhanging the top right corner.
  double cw = closeButton_->getBounds(closeButton_.get()).width * closeArtScale;
  closeButton_->setPosition(baseWidth - 0.7 * cw, -0.3 * cw);
  container->addChild(closeButton_);
  auto onClose = rt::Listener(*this, [this](rt::Event&) { close(); });
  closeButton_->addEventListener(rt::events::press, onClose);
  enlistEvent(*closeButton_, rt::events::press, onClose);
  auto onPicture = rt::Listener(*this, [this](rt::Event&) { pressedPicture(); });
  holder_->addEventListener(rt::events::press, onPicture);

  container->setScale(baseScale);
  // Centres the scaled card. On the 800 by 600 screen it measures 720 by 400 and rests at (40,
  // 100), the position becomeReady() later saves.
  container->setPosition((width_ - baseWidth * baseScale) / 2, (height_ - baseHeight * baseScale) / 2);
  addChild(container);
  // Lets close() run from now on; before this it returns at once.
  laidOut_ = true;
}

void Interstitial::readList(const XmlDocument& document) {
  try {
    adList.clear();
    pugi::xml_node root = document->document_element();
    if (!root) throw std::runtime_error("no root");
    int id = 0;
    // pugixml gives an empty range for a missing section and an empty string for a missing
    // attribute, so neither throws. A missing section leaves adList empty, which loadFrom()
    // handles.
    for (pugi::xml_node banner :
         root.child(portrait ? "interstitial_portrait" : "interstitial").children("banner")) {
      adList.push_back({nullptr, banner.attribute("image").value(), banner.attribute("link").value(),
                        banner.attribute("apk").value(), id++});
    }
  } catch (const std::exception&) {
    rt::log("#CrossPromotion#!!!!! XML IS NOT VALID. PLEASE CHECK IT ASAP! Error is at MORE Games tags");
    return;
  }
  loadFrom(0);
}

// Handles one entry per call and moves on after success and failure alike, so one bad picture
// doesn't stop the rest. Past the last entry it reports EVENT_LOADED, and closes if no picture
// made the card ready.
void Interstitial::loadFrom(int position) {
  if (adList.empty()) {
    rt::log("#CrossPromotion# There is no interstitial avaiable");
    close();
    return;
  }
  if (position >= length()) {
    dispatch(CrossPromotion::EVENT_LOADED);
    if (!ready_) close();
    return;
  }
  // Entries that already hold a picture are passed over, so another pass from 0 requests just the
  // ones that failed.
  if (adList[position].bitmap) {
    rt::log("~Ad exists");
    loadFrom(position + 1);
    return;
  }
  Z_AdvancedNetworkController::loadImageAtConnection(
      this, adList[position].image,
      bound<const std::shared_ptr<rt::BitmapData>&>(
          *this,
          [this, position](const std::shared_ptr<rt::BitmapData>& p) {
            // The picture is stored before becomeReady() sends its event, so a listener that opens
            // the card straight away finds an entry to show.
            adList[position].bitmap = p;
            if (!ready_) becomeReady();
            loadFrom(position + 1);
          }),
      bound<const std::string&>(*this, [this, position](const std::string&) { loadFrom(position + 1); }));
}

void Interstitial::becomeReady() {
  // The resting place must be read before the lines below move the container to the bottom centre
  // at scale 0, or show() would animate to the wrong spot.
  restX_ = container->x();
  restY_ = container->y();
  container->setScale(0);
  container->setPosition(width_ / 2, height_);
  overlay->setAlpha(0);
  // Set before the dispatch, because show() refuses to open while this is false.
  ready_ = true;
  dispatch(CrossPromotion::EVENT_AVAILABLE);
}

// Searches in a circle from start and visits each entry at most once: with 4 entries and start 2
// the order is 2, 3, 0, 1. A start outside the list becomes 0. Returns -1 when no entry is both
// loaded and not installed. An entry with an empty apk never counts as installed.
int Interstitial::choose(int start) const {
  int count = length();
  if (count == 0) return -1;
  int first = start >= 0 && start < count ? start : 0;
  int at = first;
  do {
    const Z_Image_Ad& ad = adList[at];
    if (ad.bitmap && !CrossPromotion::apk->hasApp(ad.apk)) return at;
    at = (at + 1) % count;
  } while (at != first);
  return -1;
}

void Interstitial::showR(rt::Container& parent) {
  // The factor 0.99 keeps the index below the length even for a random value of 1: with 5 entries
  // the product is at most 4.95, which floors to 4.
  int start = static_cast<int>(std::floor(0.99 * rt::Runtime::current().device().random() * length()));
  show(parent, start);
}

bool Interstitial::show(rt::Container& parent, int start_image_number) {
  if (!ready_) {
    rt::log("#CrossPromotion# Interstitials not ready");
    return false;
  }
  int chosen = choose(start_image_number);
  if (chosen < 0) {
    rt::log("#CrossPromotion# No valid interstitial");
    // Nothing is on show here, but the close path still leads to EVENT_CLOSE through its callback.
    close();
    return false;
  }
  active_ = true;
  rt::log("#CrossPromotion# Openning interstitial:>{}", chosen);
  parent.addChild(*this);
  const Z_Image_Ad& ad = adList[chosen];
  holder_->removeChildren();
  holder_->addChild(rt::make<rt::Bitmap>(ad.bitmap));
  // These three must be set before track(), which builds its text from them, and pressedPicture()
  // reads them again later.
  track_link = ad.link;
  track_name = ad.apk;
  track_image = ad.image;
  track("/view/interstitial");
  auto& engine = Z_Animator::main();
  engine.add(*overlay, openMs, {{"alpha", dimmed}});
  engine.add(*container, openMs,
             {{"scaleX", baseScale}, {"scaleY", baseScale}, {"x", restX_}, {"y", restY_}});
  return true;
}

void Interstitial::track(const std::string& what) const {
  if (!reference) return;
  CrossPromotion::tracker->trackGameAccess(
      "interstitial", track_name + what + CrossPromotion::getVersion(track_image), reference->label());
}

void Interstitial::pressedPicture() {
  if (!track_link.empty()) rt::Runtime::current().device().openUrl(track_link);
  // An entry without an apk still opens its link and closes the card, but no click is reported for
  // it.
  if (!track_name.empty()) track("/click/interstitial");
  close();
}

void Interstitial::close() {
  if (!laidOut_) return;
  closeView(*this, *overlay, *container, {overlayCloseMs, closeMs, {width_ / 2, height_ / 2}}, [this] {
    rt::log("#CrossPromotion# Closing interstitial <:");
    // Cleared in the callback handed to closeView(), so isActive() stays true until that callback
    // runs.
    active_ = false;
    dispatch(CrossPromotion::EVENT_CLOSE);
  });
}

// Shows the next valid picture after `position` in the open card, once, after a wait.
void Interstitial::cycle(int position) {
  vesk::TimerOptions options;
  options.onComplete = bound<>(*this, [this, position] {
    int next = choose(position + 1);
    if (next >= 0 && next != position && parent()) {
      show(*parent(), next);
      return;
    }
    loadFrom(0);
    if (parent()) show(*parent(), position);
  });
  vesk::Timekeeper::add(cycleWaitMs, 1, std::move(options));
}

void Interstitial::destroy() {
  setVisible(false);
  removeAllEventListeners();
  removeFromParent();
  // The downloads were requested with this object as their owner, and the same pointer drops their
  // listeners here.
  Z_AdvancedNetworkController::removeAllConnectionListeners(this);
  clearChildrenEvents();
  clearChildren();
}

}  // namespace brisella::more_games
