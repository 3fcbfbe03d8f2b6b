/*
 * Rotates the maker's own banner pictures in one container on the stage. init reads and shuffles
 * the list, starts the refresh timer and loads the first picture; each tick then moves on to the
 * next entry. A new picture replaces the old one only once it has arrived and been scaled. Showing
 * and hiding only switch the container, so loading and rotation go on while the banner is hidden.
 */
#include "game/ads/custom_ad_banner.hpp"

#include "game/ads/ad_config.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_position.hpp"
#include "game/ads/interstitial_turns.hpp"
#include "runtime/log.hpp"
#include "runtime/net.hpp"
#include "runtime/runtime.hpp"
#include "runtime/timing.hpp"

namespace brisella {
namespace {

// Entries are the elements b1, b2 and so on under the root.
constexpr std::string_view bannerStem = "b";
constexpr double msPerSecond = 1000;
constexpr std::uint64_t bytesPerKilobyte = 1024;

}  // namespace

// Numbering must start at 1 without gaps, as the first missing number ends the list: b1, b2, b4
// gives two entries. A missing attribute becomes an empty text.
std::vector<AdEntry> readAdEntries(const pugi::xml_node& root, std::string_view stem) {
  std::vector<AdEntry> entries;
  for (int number = 1;; ++number) {
    std::string name = std::string(stem) + std::to_string(number);
    pugi::xml_node node = root.child(name.c_str());
    if (!node) break;
    entries.push_back({node.attribute("link").as_string(), node.attribute("image").as_string()});
  }
  return entries;
}

std::string readValue(const pugi::xml_node& root, const char* element) {
  return root.child(element).attribute("value").as_string();
}

std::vector<AdEntry> shuffledEntries(const std::vector<AdEntry>& entries) {
  std::vector<AdEntry> shuffled;
  auto random = [] { return rt::Runtime::current().random(); };
  for (std::size_t index : shuffledOrder(entries.size(), random)) shuffled.push_back(entries[index]);
  return shuffled;
}

customAdBanner::customAdBanner(rt::Stage& stage) : stage_(&stage) {}

// The timer's listener points at this object, so the timer must not tick on after it.
customAdBanner::~customAdBanner() {
  if (myTimer_) myTimer_->stop();
}

// doneLoad divides by these ratios, so they have to be set before the first picture arrives.
void customAdBanner::setParent(const adManager& manager) {
  bannerRatioPortrait = manager.bannerRatioPortrait;
  bannerRatioLandscape = manager.bannerRatioLandscape;
}

void customAdBanner::trace(std::string_view line) const {
  if (allowTrace) rt::log("[CUSTOM BANNER]: {}", line);
}

// Also run by tick when the list is used up, which is why the XML is kept. The refresh time is
// read again then, but the running timer keeps the period it got in init.
void customAdBanner::buildDataArray() {
  pugi::xml_node root = categoryXml_->document_element();
  double seconds = readSeconds(readValue(root, "refreshTime"));
  refreshTime_ = seconds > 0 ? std::optional(seconds) : std::nullopt;
  trace("refresh time is " + readValue(root, "refreshTime"));
  std::vector<AdEntry> entries = readAdEntries(root, bannerStem);
  trace("banner number is " + std::to_string(entries.size()));
  bannersArray_ = shuffledEntries(entries);
  for (const auto& entry : bannersArray_) {
    trace(entry.link);
    trace(entry.image);
  }
}

void customAdBanner::init(XmlDocument list) {
  categoryXml_ = std::move(list);
  screen_ = adManager::screen();
  // Without a usable list no container is made, and showBanner and hideBanner then do nothing.
  if (!categoryXml_ || !categoryXml_->document_element()) return;
  buildDataArray();
  if (bannersArray_.empty()) return;
  // Without a positive refresh time the first picture stays for the run.
  if (refreshTime_) {
    // A refresh time of 30 gives a tick every 30000 ms, counted from here and not from a picture's
    // arrival.
    myTimer_ = rt::make<rt::Timer>(*refreshTime_ * msPerSecond);
    myTimer_->addEventListener(rt::events::timer, rt::Listener(this, &customAdBanner::tick));
    myTimer_->start();
  }
  adsContainer_ = rt::make<rt::Container>();
  adsContainer_->setName("customAdBanner");
  stage_->addChild(adsContainer_);
  startLoad();
  // Stays hidden until showBanner, even if the first picture arrives earlier.
  adsContainer_->setVisible(false);
}

// Needs at least one entry in bannersArray_; both callers check that first.
void customAdBanner::startLoad() {
  myLoader_ = rt::make<AdPicture>(bannersArray_.front());
  myLoader_->addEventListener(rt::events::complete, rt::Listener(this, &customAdBanner::doneLoad));
  myLoader_->addEventListener(rt::events::ioError, rt::Listener(this, &customAdBanner::loadError));
  myLoader_->addEventListener(rt::events::progress, rt::Listener(this, &customAdBanner::progress));
  myLoader_->addEventListener(rt::events::tap, rt::Listener(this, &customAdBanner::tapped));
  trace("Loading starts...");
  myLoader_->load();
}

// The tap listener is left in place on purpose, since a picture stays tappable after its loading
// is over.
void customAdBanner::stopListening(AdPicture& picture) {
  picture.removeEventListener(rt::events::complete, rt::Listener(this, &customAdBanner::doneLoad));
  picture.removeEventListener(rt::events::ioError, rt::Listener(this, &customAdBanner::loadError));
  picture.removeEventListener(rt::events::progress, rt::Listener(this, &customAdBanner::progress));
}

void customAdBanner::tick(rt::Event&) {
  // A picture that has not arrived by now is given up; the one shown stays until the next arrives.
  stopListening(*myLoader_);
  if (!myLoader_->arrived()) myLoader_->close();
  // The front entry is the one last loaded, whether it arrived or not. With two entries, the
  // second tick empties the list and a new shuffle begins, so the same picture may come up twice
  // running.
  bannersArray_.erase(bannersArray_.begin());
  if (bannersArray_.empty()) buildDataArray();
  if (bannersArray_.empty()) return;
  startLoad();
}

// Nothing is retried here; the picture already shown stays, and the next tick, if a timer runs,
// goes on to the next entry.
void customAdBanner::loadError(rt::Event&) {
  trace("There has been an error loading the image. The server may be busy. Refresh the page and try again.");
}

void customAdBanner::progress(rt::Event& event) {
  auto* part = event.as<rt::ProgressEvent>();
  if (!part) return;
  // A length that the reply does not give counts as none.
  trace("Loading: " + std::to_string(part->bytesLoaded / bytesPerKilobyte) + " KB of " +
        std::to_string(part->bytesTotal.value_or(0) / bytesPerKilobyte) + " KB.");
}

void customAdBanner::doneLoad(rt::Event& event) {
  auto* picture = dynamic_cast<AdPicture*>(event.currentTarget());
  // A height of 0 would make the scale below a division by zero.
  if (!picture || picture->pictureHeight() <= 0) return;
  double bannerHeight =
      screen_.fullHeight / (screen_.landscape() ? bannerRatioLandscape : bannerRatioPortrait);
  // The old picture is let go only now, so there is no empty strip while the next one loads.
  adsContainer_->removeChildren();
  adsContainer_->addChild(*picture);
  trace("bannerHeight " + std::to_string(bannerHeight));
  // A share of the screen's height, small pictures enlarged, and never wider than the visible area.
  double scale = bannerHeight / picture->pictureHeight() / screen_.ratio;
  // At scale 1 an 800 unit wide picture exceeds a visible width of 600, so the scale drops to 0.75
  // and the banner gets lower than its usual height.
  if (picture->pictureWidth() * scale > screen_.wr) scale = screen_.wr / picture->pictureWidth();
  picture->setScale(scale);
  goToPosition();
  stopListening(*picture);
}

// doneLoad empties the container before adding, so child 0 is the picture on show.
AdPicture* customAdBanner::shown() const {
  if (!adsContainer_ || adsContainer_->numChildren() == 0) return nullptr;
  return dynamic_cast<AdPicture*>(adsContainer_->getChildAt(0));
}

void customAdBanner::goToPosition() {
  AdPicture* picture = shown();
  if (!picture) return;
  picture->setX((screen_.stageWidth - picture->width()) / 2);
  double height = picture->height();
  if (bannerPosition_ == adPosition::TOP) {
    // The visible area can start above the stage: with 1000 units visible on an 800 unit stage the
    // top lies at -100 and the bottom at 900. Without showAll, y counts from 0 to hr instead.
    picture->setY(screen_.showAll ? -(screen_.hr - screen_.stageHeight) / 2 : 0);
  } else if (bannerPosition_ == adPosition::BOTTOM) {
    picture->setY(screen_.showAll ? (screen_.hr + screen_.stageHeight) / 2 - height : screen_.hr - height);
  }
}

void customAdBanner::showBanner(std::string_view position) {
  if (!adsContainer_) return;
  adsContainer_->setVisible(true);
  bannerPosition_ = std::string(position);
  // A picture still loading is placed by doneLoad when it arrives, using the position noted above.
  if (myLoader_ && myLoader_->arrived()) goToPosition();
}

void customAdBanner::hideBanner() {
  if (adsContainer_) adsContainer_->setVisible(false);
}

// The picture tapped is the one shown, so its own entry's link opens.
void customAdBanner::tapped(rt::Event& event) {
  auto* picture = dynamic_cast<AdPicture*>(event.currentTarget());
  if (picture) rt::Runtime::current().device().openUrl(picture->entry().link);
}

}  // namespace brisella
