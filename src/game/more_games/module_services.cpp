/*
 * Implements four small services that the promotion's views share. APKManager takes one copy of
 * the installed-apps list when it is built and answers from that copy. TrackManager drops each
 * call until start() has given it an id, then passes events to the device's analytics. Z_Assets
 * creates art by symbol name and works out the install button's label and offsets once, in its
 * constructor. FakeLoader puts an overlay and a spinner on the framework's display and removes
 * them from a timer before calling the caller's function.
 */
#include "game/more_games/module_services.hpp"

#include <algorithm>
#include <cmath>

#include "game/more_games/cross_promotion.hpp"
#include "game/vesk/force/elements/overlay.hpp"
#include "game/vesk/will/structure.hpp"
#include "game/vesk/wit/core.hpp"
#include "game/vesk/wit/utils/timekeeper.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella::more_games {
namespace {

rt::Device& device() {
  return rt::Runtime::current().device();
}

// A library without the module's art (a test's own) gives empty pictures.
std::shared_ptr<rt::DisplayObject> art(std::string_view symbol) {
  rt::Library& library = rt::Runtime::current().library();
  if (!library.has(symbol)) return rt::make<rt::Clip>();
  return library.create(symbol);
}

// Measures the picture in its own coordinate space, so a scale set on the picture itself doesn't
// change the result.
double widthOf(const std::shared_ptr<rt::DisplayObject>& picture) {
  return picture->getBounds(picture.get()).width;
}
double heightOf(const std::shared_ptr<rt::DisplayObject>& picture) {
  return picture->getBounds(picture.get()).height;
}

}  // namespace

// Stays not ready when the device has no service or the service returns no list. A list that is
// returned but empty still makes it ready.
APKManager::APKManager() {
  rt::InstalledApps* service = device().installedApps();
  if (!service) return;
  auto apps = service->userApps();
  if (!apps) return;
  userApps_ = std::move(*apps);
  ready_ = true;
}

bool APKManager::hasApp(const std::string& myapp) const {
  // An empty name is never reported as installed, so promotion entries without an apk stay
  // eligible.
  if (!ready_ || myapp.empty()) return false;
  return std::find(userApps_.begin(), userApps_.end(), myapp) != userApps_.end();
}

bool APKManager::run(const std::string& apk) const {
  if (!hasApp(apk)) return false;
  // The service is fetched again and checked for null, since only the list of names was kept by
  // the constructor.
  rt::InstalledApps* service = device().installedApps();
  return service && service->launch(apk);
}

void TrackManager::start(rt::Stage& /*stage*/, const std::string& track_id) {
  // The id is stored with each event sent later; started_ is the gate the other methods test.
  current_id_ = track_id;
  started_ = true;
}

void TrackManager::trackScreen(std::string_view screenName) const {
  if (!started_) return;
  rt::log("-- track screen: {}", screenName);
  device().analytics().screenView(current_id_, screenName);
}

void TrackManager::trackAction(std::string_view type, std::string_view action) const {
  if (started_) device().analytics().event(current_id_, type, action, "event");
}

// The three arguments fill the event's category, action and label in that order, whatever their
// names suggest: the card passes "interstitial", then its apk text, then the owner's label.
void TrackManager::trackGameAccess(std::string_view game_name, std::string_view origin_game,
                                   std::string_view location) const {
  if (started_) device().analytics().event(current_id_, game_name, origin_game, location);
}

void TrackManager::trackError(std::string_view msg) const {
  if (started_) device().analytics().event(current_id_, "ERROR", msg, "error");
}

rt::TextFormat Z_Assets::font(std::string_view name, double size, std::uint32_t colour) {
  // Any name other than buttonFontName gets the bold body face, so an unknown name doesn't fail.
  rt::TextFormat format;
  // The button label is the rounded title face; tile titles the body face.
  format.font = name == buttonFontName ? "Leckerli One" : "Quicksand";
  format.size = size;
  format.color = colour;
  format.bold = name != buttonFontName;
  return format;
}

Z_Assets::Z_Assets() {
  constexpr double labelSize = 22;
  constexpr std::uint32_t rim = 0xFFFFFF, face = 0x0D5C00;
  auto pair = rt::make<rt::Container>();
  // Draws the word twice, white at (1, 1) and then green at (0, 0) on top, which leaves a one-unit
  // white edge to the lower right.
  for (auto [colour, offset] : {std::pair{rim, 0.0}, std::pair{face, -1.0}}) {
    auto text = rt::make<rt::TextField>();
    text->setFormat(font(buttonFontName, labelSize, colour));
    text->setAutoSize(true);
    text->setText("INSTALL");
    text->setPosition(offset + 1, offset + 1);  // the pair starts at the picture's corner
    pair->addChild(text);
  }
  rt::Rect box = pair->getBounds(pair.get());
  // The size runs from the origin to the far edge of the box and is rounded up, so a part pixel
  // isn't cut off: 80.3 becomes 81.
  precache_free_text = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(box.x + box.width)),
                                                        static_cast<int>(std::ceil(box.y + box.height)));
  precache_free_text->draw(*pair);

  auto install = precache_button_background();
  auto play = play_text();
  // The offsets centre the button on x = 0, with both labels shifted 5 to the right. A background
  // 120 wide starts at -60, and a label 81 wide starts at -35.5. These copies of the art are made
  // just to be measured.
  pc_btn_background_x = -widthOf(install) / 2;
  pc_play_y = (heightOf(install) - heightOf(play)) / 2;
  pc_play_x = 5 - widthOf(play) / 2;
  pc_free_x = 5 - precache_free_text->width() / 2.0;
}

std::shared_ptr<rt::DisplayObject> Z_Assets::precache_button_background() const {
  return art("xpInstallButton");
}
std::shared_ptr<rt::DisplayObject> Z_Assets::precache_playbutton_background() const {
  return art("xpPlayButton");
}
std::shared_ptr<rt::DisplayObject> Z_Assets::default_img() const {
  return art("xpDefaultIcon");
}
std::shared_ptr<rt::DisplayObject> Z_Assets::close_button() const {
  return art("xpCloseButton");
}
std::shared_ptr<rt::DisplayObject> Z_Assets::default_banner() const {
  return art("xpDefaultBanner");
}
std::shared_ptr<rt::DisplayObject> Z_Assets::new_ribbon() const {
  return art("xpNewRibbon");
}
std::shared_ptr<rt::DisplayObject> Z_Assets::play_text() const {
  return art("xpPlayText");
}
std::shared_ptr<rt::DisplayObject> Z_Assets::spinner() const {
  return art("xpSpinner");
}

FakeLoader::FakeLoader(CrossPromotion& crossPromo) : crossPromo_(crossPromo) {}

FakeLoader::~FakeLoader() {
  if (overlay_) overlay_->destroy();
}

// Takes the time in seconds and the timer in milliseconds, so the default of 4 waits 4000. The
// facade's structure and its pillar must exist by now, and end_function must be callable.
void FakeLoader::start(const std::function<void()>& end_function, double time) {
  constexpr double fadeMs = 100;
  // A second start() replaces the overlay of the one before.
  if (overlay_) overlay_->destroy();
  vesk::Core& pillar = *crossPromo_.structure->pillar;
  overlay_ = rt::make<vesk::Overlay>(pillar);
  overlay_->show_time = overlay_->hide_time = fadeMs;
  overlay_->init(pillar, pillar.gameWidth, pillar.gameHeight);
  overlay_->show();
  loader_class_ = CrossPromotion::assets->spinner();
  pillar.addChild(loader_class_);
  loader_class_->setPosition(pillar.gameWidth / 2.0, pillar.gameHeight / 2.0);
  overlay_->setPosition(pillar.gameWidth / 2.0, pillar.gameHeight / 2.0);
  vesk::TimerOptions options;
  options.onComplete = [this, end_function] {
    if (loader_class_) loader_class_->removeFromParent();
    if (overlay_) overlay_->destroy();
    overlay_.reset();
    // Called last, after the overlay is gone, so it may call start() again without the new overlay
    // being destroyed by the lines above.
    end_function();
  };
  vesk::Timekeeper::add(time * 1000, 1, std::move(options));
}

}  // namespace brisella::more_games
