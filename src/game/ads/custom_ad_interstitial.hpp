#pragma once
// customAdInterstitial: the maker's own full-screen ad, one picture from an XML list shown over the
// whole screen with a close button, closing itself after `expireTime` seconds. The ad manager makes it
// when the list arrives and shows it when an own turn comes; it lives for the rest of the run. It always
// holds the next picture loaded ahead; a tap on the picture opens its link.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/ad_picture.hpp"
#include "game/ads/ad_screen.hpp"
#include "game/ads/load_xml_asset.hpp"
#include "runtime/callback.hpp"
#include "runtime/event.hpp"
#include "runtime/timing.hpp"

namespace rt {
class Stage;
}

namespace brisella {

class customAdInterstitial : public rt::Object {
 public:
  explicit customAdInterstitial(rt::Stage& stage);
  ~customAdInterstitial() override;

  bool allowTrace = true;

  // Keeps the list and the manager's two callbacks and loads the first picture. `onComplete` ends every
  // show request; `loadingComplete` hears of every picture that arrived or failed.
  void init(XmlDocument list, rt::Action onComplete, rt::Action loadingComplete);
  // Shows the picture loaded ahead in `holder`, or in a new library holder. Without a picture the
  // request ends at once and the next picture starts loading.
  void showInterstitial(std::shared_ptr<rt::Container> holder = nullptr);
  // Closes the open interstitial; the close button and the self-close come here.
  void hideInterstitial();

  double expireTime() const { return expireTime_; }  // seconds; 0 when missing or not positive
  const std::vector<AdEntry>& entries() const { return interstitialsArray_; }
  AdPicture* loading() const { return myLoader_.get(); }
  rt::Container* holder() const { return adsContainer_.get(); }
  bool open() const { return adsContainer_ != nullptr; }

 private:
  void trace(std::string_view line) const;
  void buildDataArray();
  void startLoad();
  void dropHead();
  void doneLoad(rt::Event&);
  void loadError(rt::Event&);
  void stopListening();
  void closeTapped(rt::Event&);
  void pictureTapped(rt::Event&);
  void present(std::shared_ptr<rt::Container> holder);
  void placeCloseButton(rt::DisplayObject& closeBtn) const;
  void fitPicture();

  rt::Stage* stage_;  // the runtime's; outlives every ad
  XmlDocument categoryXml_;
  double expireTime_ = 0;
  std::vector<AdEntry> interstitialsArray_;
  std::shared_ptr<AdPicture> myLoader_;
  std::shared_ptr<rt::Container> adsContainer_;
  rt::DisplayObject* closeBtn_ = nullptr;  // a child of the holder while it is open
  rt::TimeoutId myTimer_ = 0;
  rt::Action onComplete_;
  rt::Action loadingComplete_;
  AdScreen screen_;
};

}  // namespace brisella
