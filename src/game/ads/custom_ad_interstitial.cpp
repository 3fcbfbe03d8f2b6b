/*
 * The queue of entries, the one picture loaded ahead and the open holder drive everything here.
 * init fills the queue in shuffled order and startLoad fetches the picture of its head, which
 * stays in the queue until dropHead removes it. showInterstitial either presents that picture or
 * gives it up, and hideInterstitial ends a presented one; both paths finish in dropHead, which
 * loads the next entry or reshuffles the list. adsContainer_ doubles as the open flag, so it is
 * set first in present and released late in hideInterstitial.
 */
#include "game/ads/custom_ad_interstitial.hpp"

#include <algorithm>

#include "game/ads/ad_config.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/custom_ad_banner.hpp"
#include "runtime/clip.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"

namespace brisella {
namespace {

constexpr std::string_view interstitialStem = "i";
constexpr std::string_view holderSymbol = "interstitialHolder";
constexpr std::string_view closeName = "closeBtn";
constexpr std::string_view backgroundName = "background";
constexpr double msPerSecond = 1000;
constexpr double closeSharePercent = 5;  // the close button's side, in per cent of the screen
constexpr double closeMargin = 5;        // stage units between the button and the visible corner
constexpr double closeLeastSide = 88;    // stage units: a small child's fingertip, as the round buttons

}  // namespace

customAdInterstitial::customAdInterstitial(rt::Stage& stage) : stage_(&stage) {}

// The pending self-close captures `this`, so it is cancelled before the object goes.
customAdInterstitial::~customAdInterstitial() {
  rt::clearTimeout(myTimer_);
}

void customAdInterstitial::trace(std::string_view line) const {
  if (allowTrace) rt::log("[CUSTOM INTERSTITIAL]: {}", line);
}

// Needs a list with a root element, which init checks before the first call. It runs again
// whenever the queue is used up, so each round gets a new shuffle.
void customAdInterstitial::buildDataArray() {
  pugi::xml_node root = categoryXml_->document_element();
  expireTime_ = readSeconds(readValue(root, "expireTime"));
  trace("expireTime is " + readValue(root, "expireTime"));
  std::vector<AdEntry> entries = readAdEntries(root, interstitialStem);
  trace("interstitial number is " + std::to_string(entries.size()));
  if (entries.empty()) trace("No Images Found for interstitial...");
  interstitialsArray_ = shuffledEntries(entries);
}

// The callbacks are stored before startLoad because the load's result is reported through them.
// screen_ is taken once here and all later layout uses that copy.
void customAdInterstitial::init(XmlDocument list, rt::Action onComplete, rt::Action loadingComplete) {
  categoryXml_ = std::move(list);
  onComplete_ = std::move(onComplete);
  loadingComplete_ = std::move(loadingComplete);
  screen_ = adManager::screen();
  // Without a usable list no picture is ever loaded, and each show request then ends at once
  // through onComplete_.
  if (!categoryXml_ || !categoryXml_->document_element()) return;
  buildDataArray();
  for (const auto& entry : interstitialsArray_) {
    trace(entry.link);
    trace(entry.image);
  }
  if (!interstitialsArray_.empty()) startLoad();
}

// Listeners go on before load() so that no result can arrive unheard.
void customAdInterstitial::startLoad() {
  myLoader_ = rt::make<AdPicture>(interstitialsArray_.front());
  myLoader_->addEventListener(rt::events::complete, rt::Listener(this, &customAdInterstitial::doneLoad));
  myLoader_->addEventListener(rt::events::ioError, rt::Listener(this, &customAdInterstitial::loadError));
  myLoader_->addEventListener(rt::events::tap, rt::Listener(this, &customAdInterstitial::pictureTapped));
  myLoader_->load();
  trace("Loading starts...");
}

// Takes off the two load listeners only. The tap listener stays, since the picture must still open
// its link once it is on screen.
void customAdInterstitial::stopListening() {
  if (!myLoader_) return;
  myLoader_->removeEventListener(rt::events::complete, rt::Listener(this, &customAdInterstitial::doneLoad));
  myLoader_->removeEventListener(rt::events::ioError, rt::Listener(this, &customAdInterstitial::loadError));
}

void customAdInterstitial::doneLoad(rt::Event&) {
  if (loadingComplete_) loadingComplete_();
  stopListening();
}

// The picture stays in myLoader_ and nothing is retried here; the queue moves on at a later show
// request.
void customAdInterstitial::loadError(rt::Event&) {
  if (loadingComplete_) loadingComplete_();
  trace("There has been an error loading the image. The server may be busy. Refresh the page and try again.");
}

// The head entry is used up: the next one (or a fresh shuffle) starts loading.
void customAdInterstitial::dropHead() {
  // With two entries left, the second becomes the head and loads. With one left, the queue runs
  // empty and is rebuilt from the list, so the same picture can come up twice in a row across two
  // rounds.
  if (!interstitialsArray_.empty()) interstitialsArray_.erase(interstitialsArray_.begin());
  if (interstitialsArray_.empty()) buildDataArray();
  if (!interstitialsArray_.empty()) startLoad();
}

// A request ends in one of four ways: no picture object completes at once, an open interstitial
// refuses without calling onComplete_, a picture that has not arrived completes and is dropped,
// and an arrived one is presented and completes when it is hidden.
void customAdInterstitial::showInterstitial(std::shared_ptr<rt::Container> holder) {
  if (!myLoader_) {
    if (onComplete_) onComplete_();
    return;
  }
  // One interstitial at a time: a request while one is open changes nothing.
  if (open()) return trace("showInterstitial while open: refused");
  trace(std::string("showInterstitial ... ") + (myLoader_->arrived() ? myLoader_->entry().image : "null"));
  if (!myLoader_->arrived()) {
    // The load listeners come off before close(), so the abandoned picture no longer reports to
    // loadingComplete_. The next entry starts loading only after onComplete_ has run.
    stopListening();
    myLoader_->close();
    myLoader_.reset();
    if (onComplete_) onComplete_();
    dropHead();
    return;
  }
  present(holder ? std::move(holder) : rt::Runtime::current().library().create(holderSymbol));
}

void customAdInterstitial::present(std::shared_ptr<rt::Container> holder) {
  adsContainer_ = std::move(holder);
  adsContainer_->setName("customAdInterstitial");
  stage_->addChild(adsContainer_);
  closeBtn_ = adsContainer_->getChildByName(closeName);
  if (auto* background = adsContainer_->getChildByName(backgroundName))
    coverVisibleArea(*background, screen_);
  // With the background at depth 0 and the button at 1, the picture enters at 2; the swap below
  // leaves the picture at 1 and the button at 2.
  adsContainer_->addChild(myLoader_);
  if (closeBtn_) {
    closeBtn_->addEventListener(rt::events::tap, rt::Listener(this, &customAdInterstitial::closeTapped));
    placeCloseButton(*closeBtn_);
    // The picture takes the button's depth and the button lies above everything in the holder.
    adsContainer_->swapChildren(*myLoader_, *closeBtn_);
    trace("myLoader index is " + std::to_string(adsContainer_->getChildIndex(*myLoader_)));
    trace("closeBtn index is " + std::to_string(adsContainer_->getChildIndex(*closeBtn_)));
  }
  fitPicture();
  // An expireTime_ of 8 gives 8000 ms. The id is kept so that closing by the button can cancel the
  // timer, which would otherwise close a later interstitial too early.
  myTimer_ = rt::setTimeout(*this, expireTime_ * msPerSecond, [this] { hideInterstitial(); });
}

// Dividing by ratio turns screen sizes into stage units. A fullWidth of 2048 at ratio 2 in
// landscape gives 2048 * 5 / 100 / 2 = 51.2, which is raised to 88; the share wins only above 1760
// stage units.
void customAdInterstitial::placeCloseButton(rt::DisplayObject& closeBtn) const {
  double side = 0;
  if (screen_.landscape()) {
    side = screen_.fullWidth * closeSharePercent / 100 / screen_.ratio;
    trace("Landscape Mode....");
  } else {
    side = screen_.fullHeight * closeSharePercent / 100 / screen_.ratio;
    trace("Portrait Mode....");
  }
  side = std::max(side, closeLeastSide);
  closeBtn.setWidth(side);
  closeBtn.setHeight(side);
  // Half the side is counted in because the position is that of the button's centre. For the same
  // screen x is 1024 - 5 - 44 = 975 and y is 5 + 44 = 49.
  double x = screen_.fullWidth / screen_.ratio - closeMargin - side / 2;
  double y = closeMargin + side / 2;
  if (screen_.showAll) {
    if (screen_.arrangeByWidth) {
      x -= (screen_.wr - screen_.stageWidth) / 2;
    } else {
      y -= (screen_.hr - screen_.stageHeight) / 2;
    }
  }
  closeBtn.setPosition(x, y);
}

// The largest size that fits the visible area, small pictures enlarged, centred on the stage.
void customAdInterstitial::fitPicture() {
  double width = myLoader_->pictureWidth();
  double height = myLoader_->pictureHeight();
  // A picture without a size is left as it is, which also avoids dividing by zero.
  if (width <= 0 || height <= 0) return;
  // Fits the width first and falls back to the height when that overflows. An 800 x 600 picture on
  // a 2048 x 1152 screen starts at 2.56, would be 1536 high, and so gets 1152 / 600 = 1.92; at
  // ratio 2 the scale set is 0.96.
  double scale = screen_.fullWidth / width;
  if (height * scale > screen_.fullHeight) scale = screen_.fullHeight / height;
  myLoader_->setScale(scale / screen_.ratio);
  myLoader_->setPosition((screen_.stageWidth - myLoader_->width()) / 2,
                         (screen_.stageHeight - myLoader_->height()) / 2);
}

void customAdInterstitial::closeTapped(rt::Event&) {
  hideInterstitial();
}

void customAdInterstitial::hideInterstitial() {
  // Makes a second close harmless, whether it comes from the button or the timer.
  if (!adsContainer_) return;
  if (closeBtn_)
    closeBtn_->removeEventListener(rt::events::tap, rt::Listener(this, &customAdInterstitial::closeTapped));
  closeBtn_ = nullptr;
  trace("hideInterstitial ... ");
  // The holder is still set while this callback runs, so a show request made from inside it is
  // refused as already open.
  if (onComplete_) onComplete_();
  rt::clearTimeout(myTimer_);
  myTimer_ = 0;
  adsContainer_->removeFromParent();
  stopListening();
  // Empties the holder so that one supplied by the caller does not keep the picture; its
  // background and button leave it too.
  adsContainer_->removeChildren();
  adsContainer_.reset();
  myLoader_.reset();
  dropHead();
}

// The link comes from the tapped picture's own entry, not from the queue.
void customAdInterstitial::pictureTapped(rt::Event& event) {
  auto* picture = dynamic_cast<AdPicture*>(event.currentTarget());
  if (picture) rt::Runtime::current().device().openUrl(picture->entry().link);
}

}  // namespace brisella
