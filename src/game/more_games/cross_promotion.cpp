/*
 * Sets up the promotion module and passes calls on to its two panels, the full-screen card and the
 * more-games panel. The constructor fills the static services first, then creates the panels and
 * points them back at this object. A preload waits for the network, and one asked to show its
 * panel does so at the loaded event. Deferred calls are tied to life_, so that they do not touch
 * this object after it has gone.
 */
#include "game/more_games/cross_promotion.hpp"

#include <optional>
#include <utility>

#include "game/more_games/bound.hpp"
#include "game/more_games/z_framework.hpp"
#include "game/more_games/z_network_controller.hpp"
#include "game/settings.hpp"
#include "game/vesk/will/structure.hpp"
#include "game/vesk/wit/utils/timekeeper.hpp"
#include "runtime/log.hpp"
#include "runtime/stage.hpp"

namespace brisella::more_games {
namespace {

// Both servers are the maker's one site in this game.
std::string xmlServer() {
  // Paths are appended to this as it stands, so the configured site has to end with a slash.
  return Settings::current().site;
}
std::string promotionServer() {
  return Settings::current().site;
}

// Runs `then` once, at the first `type` that `source` sends. The listener holds its own name until it
// runs, and lets go of it then.
void once(rt::EventDispatcher& source, const char* type, const rt::Object& owner,
          const std::function<void()>& then) {
  // The slot starts empty because the lambda must capture it before the listener inside it exists.
  // From then on slot and lambda hold each other, until reset() breaks the cycle.
  auto name = std::make_shared<std::optional<rt::Listener>>();
  *name = rt::Listener(owner, [&source, type, then, name](rt::Event&) {
    if (!*name) return;
    // Removal comes before then(), so the same event sent again from within then() does not run it
    // twice.
    source.removeEventListener(type, **name);
    name->reset();
    then();
  });
  source.addEventListener(type, **name);
}

}  // namespace

std::string CrossPromotion::xml_google() {
  return xmlServer() + "moregames/moregames_config.xml";
}
std::string CrossPromotion::xml_amazon() {
  return xmlServer() + "moregames/moregames_config_amazon.xml";
}
std::string CrossPromotion::xml_test() {
  return xmlServer() + "moregames/moregames_config_test.xml";
}
std::string CrossPromotion::xml_plenkr() {
  return promotionServer() + "moregames/moregames_config.xml";
}
std::string CrossPromotion::xml_plenkr2() {
  return promotionServer() + "moregames/moregames_config_v2.xml";
}
std::string CrossPromotion::xml_dolvane() {
  return promotionServer() + "moregames/moregames_dolvanemedia.xml";
}

std::string CrossPromotion::getVersion(const std::string& url) {
  // Only the part after the last slash counts, so a dash in a folder name is ignored:
  // "x-1/promo.png" gives an empty string.
  std::string last = url.substr(url.find_last_of('/') == std::string::npos ? 0 : url.find_last_of('/') + 1);
  auto dash = last.find_last_of('-');
  if (dash == std::string::npos) return "";
  std::string tail = last.substr(dash + 1);
  auto dot = tail.find_last_of('.');
  if (dot == std::string::npos) return "";  // a single piece: nothing before the last
  std::string joined;
  // Dropping the dots turns "card-2.0.1.jpg" into "-201". Versions 1.2 and 12 both come out as
  // "-12".
  for (char c : tail.substr(0, dot)) {
    if (c != '.') joined += c;
  }
  return joined.empty() ? "" : "-" + joined;
}

CrossPromotion::CrossPromotion(rt::Stage& stage, std::string gameName, std::string xml_path)
    : currentGameName(std::move(gameName)), life_(rt::make<rt::Object>()) {
  rt::log("### Vorn CrossPromotion v{} ###", version);
  // GameBox uses these assets without a null test, so they must be set before the first tile is
  // built.
  assets = std::make_shared<Z_Assets>();
  Z_Animator::summon();
  Z_NetworkController::linkToNet();
  apk = std::make_shared<APKManager>();
  interstitial = rt::make<Interstitial>();
  moreGames = rt::make<MoreGames>();
  interstitial->xml_link = moreGames->xml_link = std::move(xml_path);
  // Both panels keep this object's address, which stays valid because the class can be neither
  // copied nor moved.
  interstitial->reference = moreGames->reference = this;
  tracker = std::make_shared<TrackManager>();
  // The tracker exists even when tracking is off, merely not started, so tiles can call it without
  // a null test.
  if (Settings::current().tracking) tracker->start(stage, TRACK_ID);
  constexpr int loaderWidth = 800, loaderHeight = 600;
  structure = rt::make<vesk::Structure>(loaderWidth, loaderHeight);
  structure->setName("promotionLoader");
  fake_loader = std::make_unique<FakeLoader>(*this);
  stage.addChild(structure);
  vesk::Timekeeper::summon();
}

CrossPromotion::~CrossPromotion() {
  // The loader was built with a reference to this object, so it goes first, while the other
  // members still exist.
  fake_loader.reset();
  for (rt::DisplayObject* view :
       {static_cast<rt::DisplayObject*>(interstitial.get()), static_cast<rt::DisplayObject*>(moreGames.get()),
        static_cast<rt::DisplayObject*>(structure.get())}) {
    // The views are shared and a parent may still hold them; they must leave the display because
    // the panels point back to this object.
    view->removeFromParent();
  }
}

void CrossPromotion::preloadMoreGames(double width, double height, bool show, rt::Container* parent) {
  Z_NetworkController::atConnection(bound<>(*life_, [this, width, height, show, parent] {
    // Listening starts before the load does, so a loaded event sent at once is not missed. The
    // parent is kept as a plain pointer and has to outlive the wait; without one, `show` is
    // ignored and the panel is only loaded.
    if (show && parent) {
      once(*moreGames, EVENT_LOADED, *life_, [this, parent] { showMoreGames(*parent); });
    }
    moreGames->start(width, height);
  }));
}

void CrossPromotion::preloadInterstitial(double width, double height, bool show, rt::Container* parent,
                                         int index) {
  Z_NetworkController::atConnection(bound<>(*life_, [this, width, height, show, parent, index] {
    if (show && parent) {
      once(*interstitial, EVENT_LOADED, *life_, [this, parent, index] { showInterstitial(*parent, index); });
    }
    interstitial->preload(width, height);
  }));
}

bool CrossPromotion::showMoreGames(rt::Container& parent) {
  return moreGames->showMoreGames(parent);
}

bool CrossPromotion::showInterstitial(rt::Container& parent, int index) {
  return interstitial->show(parent, index);
}

void CrossPromotion::closeMoreGames() {
  moreGames->close();
}
void CrossPromotion::destroyMoreGames() {
  moreGames->destroy();
}
void CrossPromotion::closeInterstitial() {
  interstitial->close();
}
void CrossPromotion::destoryInterstitial() {
  interstitial->destroy();
}

void CrossPromotion::fakeLoaderInterstitial(rt::Container& parent, const std::function<void()>& end_function,
                                            double time) {
  // The loader runs for the first call only; later calls go straight on to end_function.
  if (has_faked) {
    end_function();
    return;
  }
  fake_loader->start(bound<>(*life_,
                             [this, &parent, end_function] {
                               // The caller continues either way: at once when no card is ready,
                               // otherwise when the card closes. The close listener is in place
                               // before the card is shown.
                               if (!interstitial->isReady()) return end_function();
                               once(*interstitial, EVENT_CLOSE, *life_, end_function);
                               interstitial->showR(parent);
                             }),
                     time);
  // Set when the loader starts, not when it ends, so a second call made during the wait does not
  // start it again.
  has_faked = true;
}

}  // namespace brisella::more_games
