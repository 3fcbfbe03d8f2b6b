#pragma once
// customAdBanner: the maker's own banner, a strip of pictures from an XML list shown one at a time at
// the top or the bottom of the screen. The ad manager makes it hidden when the list arrives and shows
// and hides it on the shell's requests; it lives for the rest of the run. The pictures come in a
// shuffled order and change every `refreshTime` seconds; a tap on the picture shown opens its link.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/ad_picture.hpp"
#include "game/ads/ad_screen.hpp"
#include "game/ads/load_xml_asset.hpp"
#include "runtime/event.hpp"

namespace rt {
class Stage;
class Timer;
}  // namespace rt

namespace brisella {

class adManager;

class customAdBanner : public rt::Object {
 public:
  explicit customAdBanner(rt::Stage& stage);
  ~customAdBanner() override;

  // Height divisors of the banner, from the manager that makes it.
  double bannerRatioPortrait = 10.41;
  double bannerRatioLandscape = 10;
  bool allowTrace = true;
  void setParent(const adManager& manager);

  // Keeps the list, starts the rotation and loads the first picture.
  void init(XmlDocument list);
  void showBanner(std::string_view position);
  void hideBanner();
  // Places the picture shown at the last requested position.
  void goToPosition();

  // Seconds between pictures; none when the list gives no positive time, and then the first picture
  // stays.
  std::optional<double> refreshTime() const { return refreshTime_; }
  const std::vector<AdEntry>& entries() const { return bannersArray_; }
  rt::Container* container() const { return adsContainer_.get(); }
  AdPicture* loading() const { return myLoader_.get(); }
  AdPicture* shown() const;
  const AdScreen& screen() const { return screen_; }

 private:
  void trace(std::string_view line) const;
  void buildDataArray();
  void startLoad();
  void tick(rt::Event&);
  void doneLoad(rt::Event& event);
  void loadError(rt::Event& event);
  void progress(rt::Event& event);
  void stopListening(AdPicture& picture);
  void tapped(rt::Event& event);

  rt::Stage* stage_;  // the runtime's; outlives every ad
  XmlDocument categoryXml_;
  std::optional<double> refreshTime_;
  std::vector<AdEntry> bannersArray_;
  std::shared_ptr<rt::Timer> myTimer_;
  std::shared_ptr<AdPicture> myLoader_;
  std::shared_ptr<rt::Container> adsContainer_;
  AdScreen screen_;
  std::string bannerPosition_;  // empty until the first request
};

// The entries named `stem` followed by 1, 2, ... up to the first number missing, in numbering order.
std::vector<AdEntry> readAdEntries(const pugi::xml_node& root, std::string_view stem);
// The entries in a uniformly random order, drawn from the runtime's random source.
std::vector<AdEntry> shuffledEntries(const std::vector<AdEntry>& entries);
// The `value` attribute of the named child, as the text it is written in.
std::string readValue(const pugi::xml_node& root, const char* element);

}  // namespace brisella
