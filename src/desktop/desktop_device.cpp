/*
 * Builds the desktop's services from the given places and supplies time, random numbers and the
 * opening of links. The clock for frames is steady, while the date service and localTime share
 * localNow.
 */
#include "desktop/desktop_device.hpp"

#include <ctime>

#include <SDL.h>

#include "desktop/log.hpp"
#include "desktop/url.hpp"

namespace desktop {
namespace {

constexpr const char* analyticsFile = "analytics.log";

std::string datePath() {
  std::string_view site = BRISELLA_SITE, date = BRISELLA_DATE_URL;
  return date.starts_with(site) ? std::string(date.substr(site.size())) : std::string();
}

std::tm localNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

// http_ takes the address of site_, so site_ must stay declared before it in the class.
DesktopDevice::DesktopDevice(const DesktopPlaces& places, int widthPx, int heightPx)
    : width_(widthPx),
      height_(heightPx),
      random_(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
              static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())),
      sound_(places.sounds),
      records_(places.data),
      site_(BRISELLA_SITE, places.site, datePath(), localNow),
      http_(&site_),
      gallery_(places.pictures),
      analytics_(places.data / analyticsFile) {}

void DesktopDevice::setScreenSize(int widthPx, int heightPx) {
  width_ = widthPx;
  height_ = heightPx;
}

double DesktopDevice::nowMs() {
  // Milliseconds since this object was made; a change of the system's time does not make it jump.
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

std::tm DesktopDevice::localTime() {
  return localNow();
}

double DesktopDevice::random() {
  constexpr int mantissaBits = 53;
  // Keeps the top 53 of 64 bits, as many as a double holds exactly, so the result runs from 0 up
  // to but never reaching 1.
  return static_cast<double>(random_() >> (64 - mantissaBits)) * 0x1.0p-53;
}

bool DesktopDevice::openUrl(const std::string& url) {
  if (!openableAddress(url)) {
    log("not opened (neither a web nor a store address): " + url);
    return false;
  }
  // SDL returns 0 when it has handed the address on.
  return SDL_OpenURL(url.c_str()) == 0;
}

void DesktopDevice::log(std::string_view line) {
  logLine(line);
}

}  // namespace desktop
