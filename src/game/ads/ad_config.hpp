#pragma once
// AdConfig: the game's ad configuration as the ad server's XML gives it, read once when it arrives and
// fixed for the run. It says which banner shows, which networks take interstitial turns (with their
// identifiers, priorities and caps), how the turns are ordered and how far apart attempts lie. Every
// network identifier comes from here; the game holds none. The ad manager owns the one copy.

#include <cstdint>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace brisella {

// An integer attribute: the number its text gives (white space around it ignored), fraction dropped;
// empty or non-numeric text gives 0.
std::int32_t readInteger(std::string_view text);
// A time in seconds: fractions allowed; empty, non-numeric or negative text gives 0.
double readSeconds(std::string_view text);

struct AdConfig {
  bool testing = false;
  std::string bannerActive;        // "adMob", "custom", "adBuddiz"; anything else: no banner
  std::string interstitialActive;  // "priority", "alternative", "random"; anything else: none
  std::string adMobBanner;
  std::string customAdBannerLink;  // read only in banner mode "custom"
  std::string adMobInterstitial;
  std::string adColonyId;
  std::string adColonyVideoId;
  std::string adBuddizInterstitial;
  std::string customAdInterstitialLink;
  double interstitialInterval = 0;  // seconds
  std::int32_t adMobPriority = 0, adMobCap = 0;
  std::int32_t adColonyPriority = 0, adColonyCap = 0;
  std::int32_t adBuddizPriority = 0, adBuddizCap = 0;
  std::int32_t customPriority = 0, customCap = 0;

  // Reads the children of the document's root element; whatever is missing reads as empty text.
  static AdConfig read(const pugi::xml_document& document);
  // The text of `testMode`, for the log; empty when there is none.
  static std::string testModeText(const pugi::xml_document& document);
};

}  // namespace brisella
