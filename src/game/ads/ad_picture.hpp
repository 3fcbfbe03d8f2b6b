#pragma once
// AdPicture: one picture of an own ad, loaded from its address and shown at its pixel size, with the
// outside address that a tap on it opens. An ad never shows larger than the screen, so a picture with
// more pixels than the screen is decoded scaled down to the screen's size and shown enlarged to its own.
// It passes on its loader's "progress" (rt::ProgressEvent) as the picture's bytes arrive, and sends
// "complete" when the picture has arrived and "ioError" when it cannot be had (no reply, or bytes that
// are no picture). The own banner and the own interstitial each hold the one they load or show.

#include <memory>
#include <string>

#include "runtime/display.hpp"

namespace rt {
class PictureLoader;
class Bitmap;
}  // namespace rt

namespace brisella {

struct AdEntry {
  std::string link;   // opened by a tap
  std::string image;  // address of the picture
};

class AdPicture : public rt::Container {
 public:
  explicit AdPicture(AdEntry entry);
  ~AdPicture() override;

  void load();
  // Gives up a load in flight; nothing more is sent for it.
  void close();

  bool arrived() const { return shown_ != nullptr; }
  bool loading() const;
  const AdEntry& entry() const { return entry_; }
  // The picture's own size in pixels; 0 until it has arrived.
  double pictureWidth() const;
  double pictureHeight() const;

 private:
  void arrive();
  void fail();

  AdEntry entry_;
  std::shared_ptr<rt::PictureLoader> loader_;
  std::shared_ptr<rt::Bitmap> shown_;
  int ownWidth_ = 0, ownHeight_ = 0;
};

}  // namespace brisella
