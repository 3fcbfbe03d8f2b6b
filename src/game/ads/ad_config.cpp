/*
 * Turns the ad server's XML into one AdConfig value and its text attributes into numbers.
 * AdConfig::read walks the root's children and passes every numeric attribute through readInteger
 * or readSeconds, which share numberOf. Nothing here reports an error: missing or malformed input
 * ends as empty text, zero or false.
 */
#include "game/ads/ad_config.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace brisella {
namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr std::string_view testModeOn = "true";

// The number the whole text gives, or nothing for text that is not one number.
std::optional<double> numberOf(std::string_view text) {
  auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  auto last = text.find_last_not_of(blanks);
  // strtod needs text that ends in a null, which a string_view does not promise, hence the copy.
  // Its end pointer must reach the end of the copy, so "12px" is refused; "1e999" overflows to
  // infinity and is refused too.
  std::string trimmed(text.substr(first, last - first + 1));
  char* end = nullptr;
  double value = std::strtod(trimmed.c_str(), &end);
  if (end != trimmed.c_str() + trimmed.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// pugixml hands out null nodes and attributes for what is absent, and these read as empty text, so
// callers need not test that the element exists.
std::string attribute(const pugi::xml_node& node, const char* name) {
  return node.attribute(name).as_string();
}

}  // namespace

std::int32_t readInteger(std::string_view text) {
  auto value = numberOf(text);
  if (!value) return 0;
  // The clamp comes before the cast because casting a double outside the integer's range is
  // undefined. "3000000000" gives 2147483647 and "-2.9" gives -2, while "1e999" gives 0, as
  // numberOf refuses it.
  constexpr double lowest = std::numeric_limits<std::int32_t>::min();
  constexpr double highest = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::trunc(std::clamp(*value, lowest, highest)));
}

double readSeconds(std::string_view text) {
  auto value = numberOf(text);
  return value && *value > 0 ? *value : 0;
}

std::string AdConfig::testModeText(const pugi::xml_document& document) {
  return document.document_element().child("testMode").text().as_string();
}

AdConfig AdConfig::read(const pugi::xml_document& document) {
  pugi::xml_node root = document.document_element();
  AdConfig config;
  // Exactly one testMode element, whose text is exactly "true", switches test mode on.
  int testModes = 0;
  for (auto node = root.child("testMode"); node; node = node.next_sibling("testMode")) ++testModes;
  config.testing = testModes == 1 && testModeText(document) == testModeOn;

  pugi::xml_node banner = root.child("banner");
  config.bannerActive = attribute(banner, "active");
  // The banner's identifier or link is copied only for the active mode; the other one stays empty
  // even if the XML gives it. The interstitial attributes below are copied in every mode.
  if (config.bannerActive == "adMob") config.adMobBanner = attribute(banner, "adMob");
  if (config.bannerActive == "custom") config.customAdBannerLink = attribute(banner, "custom");

  pugi::xml_node list = root.child("interstitial");
  config.interstitialActive = attribute(list, "active");
  config.adMobInterstitial = attribute(list, "adMob");
  config.adColonyId = attribute(list, "adColony");
  config.adColonyVideoId = attribute(list, "adColonyVideo");
  config.adBuddizInterstitial = attribute(list, "adBuddiz");
  config.customAdInterstitialLink = attribute(list, "custom");
  config.interstitialInterval = readSeconds(attribute(list, "interval"));
  auto integer = [&list](const char* name) { return readInteger(attribute(list, name)); };
  config.adMobPriority = integer("adMobPriority");
  config.adMobCap = integer("adMobCap");
  config.adColonyPriority = integer("adColonyPriority");
  config.adColonyCap = integer("adColonyCap");
  config.adBuddizPriority = integer("adBuddizPriority");
  config.adBuddizCap = integer("adBuddizCap");
  config.customPriority = integer("customPriority");
  config.customCap = integer("customCap");
  return config;
}

}  // namespace brisella
