/*
 * Each load gets a fresh PictureLoader, which lives only until its result is in. Success and
 * failure both drop it before the event goes out, so a listener already finds loading() false. On
 * success the bitmap is scaled and added first, so its size can be read from the "complete"
 * handler.
 */
#include "game/ads/ad_picture.hpp"

#include <cmath>

#include "game/ads/ad_manager.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/net.hpp"

namespace brisella {

AdPicture::AdPicture(AdEntry entry) : entry_(std::move(entry)) {
  setName("adPicture");
}

AdPicture::~AdPicture() {
  close();
}

void AdPicture::load() {
  close();
  loader_ = rt::make<rt::PictureLoader>();
  loader_->addEventListener(rt::events::complete, rt::Listener(*this, [this](rt::Event&) { arrive(); }));
  loader_->addEventListener(rt::events::ioError, rt::Listener(*this, [this](rt::Event&) { fail(); }));
  loader_->addEventListener(rt::events::progress,
                            rt::Listener(*this, [this](rt::Event& event) { dispatchEvent(*event.clone()); }));
  AdScreen screen = adManager::screen();
  // Rounded up so the decoding limit never falls below the screen: 1080.5 becomes 1081.
  loader_->fitWidth = static_cast<int>(std::ceil(screen.fullWidth));
  loader_->fitHeight = static_cast<int>(std::ceil(screen.fullHeight));
  loader_->load(entry_.image);
}

void AdPicture::close() {
  if (!loader_) return;
  // Listeners go first, so closing the loader cannot report back to this picture.
  loader_->removeAllListeners();
  loader_->close();
  loader_.reset();
}

bool AdPicture::loading() const {
  return loader_ != nullptr;
}

double AdPicture::pictureWidth() const {
  return shown_ ? ownWidth_ : 0;
}

double AdPicture::pictureHeight() const {
  return shown_ ? ownHeight_ : 0;
}

void AdPicture::arrive() {
  // Picture and sizes are taken out before close() drops the loader that holds them.
  auto picture = loader_->picture;
  ownWidth_ = loader_->ownWidth;
  ownHeight_ = loader_->ownHeight;
  close();
  if (!picture) return fail();
  shown_ = rt::make<rt::Bitmap>(picture);
  // A picture 4000 pixels wide but decoded at 2000 gets scale 2. The cast keeps the division from
  // being cut to whole numbers.
  shown_->setScaleX(double(ownWidth_) / picture->width());
  shown_->setScaleY(double(ownHeight_) / picture->height());
  addChild(shown_);
  dispatch(rt::events::complete);
}

void AdPicture::fail() {
  close();
  dispatch(rt::events::ioError);
}

}  // namespace brisella
