#include "game/ads/ad_picture.hpp"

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
  loader_->load(entry_.image);
}

void AdPicture::close() {
  if (!loader_) return;
  loader_->removeAllListeners();
  loader_->close();
  loader_.reset();
}

bool AdPicture::loading() const {
  return loader_ != nullptr;
}

double AdPicture::pictureWidth() const {
  return shown_ && shown_->bitmapData() ? shown_->bitmapData()->width() : 0;
}

double AdPicture::pictureHeight() const {
  return shown_ && shown_->bitmapData() ? shown_->bitmapData()->height() : 0;
}

void AdPicture::arrive() {
  auto picture = loader_->picture;
  close();
  if (!picture) return fail();
  shown_ = rt::make<rt::Bitmap>(picture);
  addChild(shown_);
  dispatch(rt::events::complete);
}

void AdPicture::fail() {
  close();
  dispatch(rt::events::ioError);
}

}  // namespace brisella
