/*
 * Builds the run's shared state in two steps: the constructor resets Repository and creates the
 * objects that need no stage, and start() does the rest once the clip arrives on one. Most results
 * land in statics that outlive the clip, so the destructor has to release them by hand. In start()
 * the stage is measured and the cookies are read before the controller exists, because its first
 * screen appears at once and can read those values.
 */
#include "game/document_class.hpp"

#include <algorithm>

#include "game/ads/ad_manager.hpp"
#include "game/code_igniter.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/utils/elements_cookie.hpp"
#include "game/com/utils/mouse_trailer.hpp"
#include "game/com/utils/pers_cookie.hpp"
#include "game/com/utils/time_manager.hpp"
#include "game/settings.hpp"
#include "game/vesk/will/structure.hpp"
#include "runtime/stage.hpp"

namespace brisella {
namespace {

constexpr std::string_view lowQuality = "low";

}  // namespace

DocumentClass::DocumentClass() {
  // A run starts afresh: the shared state, and the objects that exist from the start.
  Repository::reset();
  Repository::ads = Settings::current().ads;
  Repository::tracking = Settings::current().tracking;
  myAds = rt::make<adManager>();
  myCookieElements = std::make_shared<elementsCookie>();
  myPersElements = std::make_shared<persCookie>();
  myFreeElements = 0;
  addEventListener(rt::events::addedToStage, rt::Listener(this, &DocumentClass::start));
}

DocumentClass::~DocumentClass() {
  myAds.reset();
  myCookieElements.reset();
  myPersElements.reset();
  dataManager.reset();
  structure.reset();
  dataManager1.reset();
  structure1.reset();
  Repository::STAGE_REF = nullptr;
}

VisibleSize DocumentClass::measure(int widthPx, int heightPx) {
  // The smaller scale lets the whole base stage fit; dividing by it leaves one side exact and
  // lengthens the other. With a base of 720 by 1280, a screen of 1080 by 2400 gives min(1.5,
  // 1.875) = 1.5, hence 720 by 1600 units. Both pixel sizes must be above zero, as the ratio is a
  // divisor.
  double ratio = std::min(widthPx / Repository::GAME_WIDTH, heightPx / Repository::GAME_HEIGHT);
  return {ratio, widthPx / ratio, heightPx / ratio};
}

void DocumentClass::start() {
  // A clip can be added to a stage more than once; the flag keeps a second arrival from building
  // another controller and trail.
  if (started_) return;
  started_ = true;
  rt::Stage& stage = *this->stage();
  addFrameScript(1, [this] {
    // The stage is looked up again when the script runs, as the clip may have left it by then.
    if (auto* on = this->stage()) on->setQuality(std::string(lowQuality));
  });
  stage.setQuality(std::string(lowQuality));
  Repository::STAGE_REF = &stage;
  measureStage(stage);
  setupCookies();
  if (Repository::ads) initAd(stage);
  addController();
  addTrail();
  setupDataManager();
}

void DocumentClass::measureStage(rt::Stage& stage) {
  stage.setScaleMode("showAll");
  stage.setAlign("");
  VisibleSize size = measure(stage.fullScreenWidth(), stage.fullScreenHeight());
  Repository::ratio = size.ratio;
  // These are the statics behind sideShift() and topShift(): a height of 1600 units makes
  // topShift() return 160.
  wr = size.wr;
  hr = size.hr;
}

void DocumentClass::setupCookies() {
  myCookieElements->setCookies();
  myPersElements->setCookies();
  // Both values are read only after setCookies() has run on their records.
  Repository::persSelected = myPersElements->myCurrentPers;
  myFreeElements = myCookieElements->total();
}

void DocumentClass::initAd(rt::Stage& stage) {
  myAds->init(stage, Repository::GAME_ID);
  myAds->allowTrace = true;
}

void DocumentClass::addController() {
  myCodeIgniter = rt::make<codeIgniter>();
  addChild(myCodeIgniter);  // on the stage already, so its set-up runs now and shows the title screen
}

void DocumentClass::addTrail() {
  myTrail = rt::make<MouseTrailer>();
  myTrail->init();
  addChild(myTrail);
  // Neither it nor its sparkles take a tap, so that taps reach the screens beneath.
  myTrail->setMouseEnabled(false);
  myTrail->setMouseChildren(false);
}

void DocumentClass::setupDataManager() {
  auto makeStore = [](const std::string& prefix, std::optional<vesk::DataManager>& store,
                      std::shared_ptr<vesk::Structure>& holder) {
    // The prefix keeps the two games' stores apart, since both names end in the same GAME_ID.
    store.emplace(prefix + Repository::GAME_ID);
    store->initData(TimeManager::rewardDateKey, TimeManager::firstRewardDate());
    holder = rt::make<vesk::Structure>(static_cast<int>(Repository::GAME_WIDTH),
                                       static_cast<int>(Repository::GAME_HEIGHT));
    holder->dataManager = *store;
  };
  makeStore("VORN_STORE_MEMO", dataManager, structure);
  makeStore("VORN_STORE_ZUMBO", dataManager1, structure1);
}

}  // namespace brisella
