/*
 * Simulates the gallery, analytics, ad networks and installed apps. Calls from the game are noted
 * in lists for a test to read, while methods such as receive, dismiss or cached let the test play
 * the ad network's part. Those post to a notice queue, so handlers hear nothing until
 * NoticeQueue::deliver runs from the phone's poll. Changes to a ready flag go through the same
 * queue ahead of their notice, so a handler finds the flag already changed.
 */
#include "support/sim_services.hpp"

#include <algorithm>
#include <cstring>

#include <cairo.h>

namespace sim {
namespace {

// Posts a call of whatever handler the slot holds when the notice is delivered, as a late subscriber on
// a phone would still hear it.
template <class... Args, class... Values>
void notify(NoticeQueue& queue, const std::function<void(Args...)>& slot, Values... values) {
  // The slot is captured by reference and must outlive the queued notice; the values are copied.
  // If the slot is empty at delivery, the notice is dropped.
  queue.post([&slot, values...] {
    if (slot) slot(values...);
  });
}

}  // namespace

void NoticeQueue::deliver() {
  // One at a time, so that a notice whose handler throws leaves the rest queued.
  for (std::size_t due = queue_.size(); due > 0 && !queue_.empty(); --due) {
    auto notice = std::move(queue_.front());
    queue_.pop_front();
    if (notice) notice();
  }
}

// ---- gallery

std::filesystem::path SimGallery::freshFile(std::string_view name) const {
  // A name "a/b" becomes a_b.png, then a_b-2.png if that exists; an empty name becomes
  // picture.png.
  std::string stem = name.empty() ? std::string("picture") : std::string(name);
  std::replace(stem.begin(), stem.end(), '/', '_');
  std::filesystem::path file = *folder_ / (stem + ".png");
  for (int n = 2; std::filesystem::exists(file); ++n)
    file = *folder_ / (stem + "-" + std::to_string(n) + ".png");
  return file;
}

bool SimGallery::add(const rt::PictureView& view, std::string_view name, int quality) {
  if (refuse || !view.data || view.width <= 0 || view.height <= 0) return false;
  Picture picture{std::string(name), view.width, view.height, quality, {}, {}};
  picture.pixels.resize(static_cast<std::size_t>(view.width) * view.height);
  for (int y = 0; y < view.height; ++y) {
    // Rows are copied one by one because the view's stride may be wider than its pixels: a width
    // of 3 with a stride of 16 copies 12 bytes a row and leaves out the padding.
    std::memcpy(&picture.pixels[static_cast<std::size_t>(y) * view.width], view.data + y * view.stride,
                static_cast<std::size_t>(view.width) * 4);
  }
  if (folder_) {
    std::filesystem::create_directories(*folder_);
    picture.file = freshFile(name);
    auto* data = reinterpret_cast<unsigned char*>(picture.pixels.data());
    // The surface borrows the pixel buffer rather than copying it, so it has to be destroyed
    // before the picture is moved into the list.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, view.width,
                                                                   view.height, view.width * 4);
    bool written = cairo_surface_write_to_png(surface, picture.file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    // A picture that could not be written is not listed either.
    if (!written) return false;
  }
  pictures.push_back(std::move(picture));
  return true;
}

// ---- analytics

void SimAnalytics::screenView(std::string_view property, std::string_view screen) {
  entries.push_back({std::string(property), std::string(screen), {}, {}, {}});
}

void SimAnalytics::event(std::string_view property, std::string_view category, std::string_view action,
                         std::string_view label) {
  entries.push_back(
      {std::string(property), {}, std::string(category), std::string(action), std::string(label)});
}

std::vector<std::string> SimAnalytics::views() const {
  std::vector<std::string> names;
  for (auto& e : entries) {
    if (e.isView()) names.push_back(e.screen);
  }
  return names;
}

// ---- AdMob

void SimAdMob::init(const std::string& unitId) {
  calls.push_back("init " + unitId);
}

void SimAdMob::setChildDirected(bool on) {
  childDirected = on;
  calls.push_back(on ? "childDirected on" : "childDirected off");
}

void SimAdMob::enableTestDevices(const std::vector<std::string>& ids) {
  calls.push_back("enableTestDevices " + std::to_string(ids.size()));
}

void SimAdMob::loadInterstitial(const std::string& unitId, bool showOnArrival) {
  // Only the request is noted, including the wish to show on arrival; nothing arrives until the
  // test calls receive or failToReceive.
  calls.push_back("loadInterstitial " + unitId + (showOnArrival ? " show" : ""));
}

void SimAdMob::showInterstitial() {
  calls.push_back("showInterstitial");
}

void SimAdMob::showSmartBanner(HAlign, VAlign v) {
  bannerShown = bannerVisible = true;
  calls.push_back(v == VAlign::Top ? "showSmartBanner top" : "showSmartBanner bottom");
}

void SimAdMob::setBannerVisible(bool visible) {
  calls.push_back(visible ? "setBannerVisible on" : "setBannerVisible off");
  // The call is already noted when this throws, and bannerVisible keeps its old value.
  if (bannerRefuses) throw std::runtime_error("the banner cannot be shown or hidden now");
  bannerVisible = visible;
}

void SimAdMob::receive(bool interstitial, int width, int height) {
  // Queued before the notice, so the handler already sees the interstitial as ready. A banner's
  // arrival leaves the flag alone.
  if (interstitial) queue_.post([this] { ready = true; });
  notify(queue_, notices.received, interstitial, width, height);
}

void SimAdMob::failToReceive(bool interstitial, std::string reason) {
  notify(queue_, notices.failedToReceive, interstitial, std::move(reason));
}

void SimAdMob::present() {
  notify(queue_, notices.presented);
}

void SimAdMob::dismiss() {
  // Cleared before the dismissed handler runs, so a handler that looks for the next ad does not
  // find the old one ready.
  queue_.post([this] { ready = false; });
  notify(queue_, notices.dismissed);
}

void SimAdMob::leaveApp() {
  notify(queue_, notices.leftApp);
}

// ---- AdColony

void SimAdColony::configure(const std::string& appVersion, const std::string& appId,
                            const std::string& zoneId) {
  calls.push_back("configure " + appVersion + " " + appId + " " + zoneId);
}

void SimAdColony::showVideo() {
  calls.push_back("showVideo");
}

void SimAdColony::status(std::string code) {
  notify(queue_, listener, std::move(code));
}

// ---- AdBuddiz

void SimAdBuddiz::setPublisherKey(const std::string& key) {
  calls.push_back("setPublisherKey " + key);
}
void SimAdBuddiz::setTestMode() {
  calls.push_back("setTestMode");
}
void SimAdBuddiz::cacheAds() {
  calls.push_back("cacheAds");
}
void SimAdBuddiz::showAd() {
  calls.push_back("showAd");
}

void SimAdBuddiz::cached() {
  // The flag is posted ahead of the notice, and hidden() clears it in the same way; failToShow
  // leaves it as it was.
  queue_.post([this] { ready = true; });
  notify(queue_, notices.cached);
}

void SimAdBuddiz::shown() {
  notify(queue_, notices.shown);
}

void SimAdBuddiz::hidden() {
  queue_.post([this] { ready = false; });
  notify(queue_, notices.hidden);
}

void SimAdBuddiz::failToShow() {
  notify(queue_, notices.failedToShow);
}

// ---- installed apps

bool SimInstalledApps::launch(const std::string& package) {
  // Without a list of apps nothing counts as installed, and only launches that succeed are
  // recorded.
  bool installed = apps && std::find(apps->begin(), apps->end(), package) != apps->end();
  if (installed) launched.push_back(package);
  return installed;
}

}  // namespace sim
