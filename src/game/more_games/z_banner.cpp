/*
 * Rotates the strip through its entries, loading each picture when its turn first comes and
 * keeping it for later rounds. showNext() is the hub: it either shows the entry at bannerIndex_ or
 * requests its picture, and addBanner() comes back to it with the result. showEntry() clears
 * countdownFree_ and starts a timer that sets it again and calls showNext(), so one entry follows
 * another. entries_ and slots_ share their indexes.
 */
#include "game/more_games/z_banner.hpp"

#include "game/more_games/bound.hpp"
#include "game/more_games/cross_promotion.hpp"
#include "game/more_games/z_network_controller.hpp"
#include "game/vesk/wit/utils/timekeeper.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella::more_games {

Z_Banner::Z_Banner(double width, double height)
    : $width(width), $height(height), holder_(rt::make<Z_CoreClip>()) {
  addChild(holder_);
}

bool Z_Banner::addXML(const std::vector<pugi::xml_node>& list) {
  entries_.clear();
  for (const pugi::xml_node& config : list) {
    for (pugi::xml_node banner : config.children("banner")) {
      entries_.push_back({banner.attribute("image").value(), banner.attribute("link").value(),
                          banner.attribute("apk").value()});
    }
  }
  // One empty slot per entry, made before showNext() looks for a picture. With no entries,
  // showNext() ends in the range check of loadImage() and this method returns false.
  slots_.assign(entries_.size(), {});
  showNext();
  return !entries_.empty();
}

void Z_Banner::showNext() {
  // Keeps the entry on show for its full time, even if a picture arrives meanwhile.
  if (!countdownFree_) return;
  if (bannerIndex_ >= static_cast<int>(slots_.size())) bannerIndex_ = 0;
  if (slots_.empty() || !slots_[bannerIndex_].picture) {
    loadImage(bannerIndex_);
    return;
  }
  showEntry(bannerIndex_);
  // Points at the entry to show next; the wrap happens on the next call, so three entries run 0,
  // 1, 2, 0.
  ++bannerIndex_;
}

void Z_Banner::showEntry(int index) {
  if (!ready_) {
    ready_ = true;
    // Sent once, when the first picture is at hand; the panel waits for it to build the rest of
    // itself.
    dispatch(EVENT_READY);
  }
  // Takes the old picture off the display, while slots_ still holds it for the next round.
  holder_->removeChildren();
  const Slot& slot = slots_[index];
  holder_->addChildAt(slot.picture, 0);
  // Set before track(), which reads the apk and image; a press uses the link.
  currentURL = slot.link;
  currentApk = slot.apk;
  currentImage = slot.image;
  if (active) {
    track("/view/banner");
    rt::log("TRACK BANNER CHANGE");
  }
  countdownFree_ = false;
  vesk::TimerOptions options;
  options.onComplete = bound<>(*this, [this] {
    countdownFree_ = true;
    showNext();
  });
  vesk::Timekeeper::add(showMs, 1, std::move(options));
}

void Z_Banner::loadImage(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) {
    rt::log("#CrossPromotion#!!!!! XML IS NOT VALID. PLEASE CHECK IT ASAP! Error is at banner tag");
    return;
  }
  const Entry& entry = entries_[index];
  bool started = Z_NetworkController::loadImage(
      entry.image,
      bound<const std::shared_ptr<rt::BitmapData>&>(*this,
                                                    [this, index](const std::shared_ptr<rt::BitmapData>& p) {
                                                      addBanner(index, rt::make<rt::Bitmap>(p));
                                                    }),
      bound<const std::string&>(*this, [this, index](const std::string&) {
        // A failed load still fills the slot, so the default picture appears with the entry's own
        // link and the rotation goes on.
        addBanner(index, CrossPromotion::assets->default_banner());
      }));
  // When the load couldn't start, the same entry is tried again after offlineRetryMs and the
  // rotation waits for it.
  if (started) return;
  vesk::TimerOptions options;
  options.onComplete = bound<>(*this, [this, index] { loadImage(index); });
  vesk::Timekeeper::add(offlineRetryMs, 1, std::move(options));
}

void Z_Banner::addBanner(int index, std::shared_ptr<rt::DisplayObject> picture) {
  const Entry& entry = entries_[index];
  slots_[index] = {std::move(picture), entry.link, entry.apk, entry.image};
  showNext();
}

void Z_Banner::gotoURL() {
  track("/click/banner");
  if (!currentURL.empty()) rt::Runtime::current().device().openUrl(currentURL);
}

void Z_Banner::track(const std::string& what) const {
  // Nothing is reported without both the panel and its owner, which supplies the label.
  if (!moregames || !moregames->reference) return;
  CrossPromotion::tracker->trackGameAccess("panel-more-games-banner",
                                           currentApk + what + CrossPromotion::getVersion(currentImage),
                                           moregames->reference->label());
}

}  // namespace brisella::more_games
