/*
 * Joins the daily pick to its host: the store holds the saved data, the display structure and the
 * manager, and makes the popups and marks that the pick shows. The manager finds its way back
 * through structure->extra to send its events from here. The host has to call initialiseRoulette
 * before startRoulette or closeRoulette, which until then only log a line. The popup makers return
 * their popup without showing it; the caller adds pictures or listeners and then calls show.
 */
#include "game/vorn_store/vorn_store.hpp"

#include "game/com/utils/time_manager.hpp"
#include "game/vesk/force/gist/core_clip.hpp"
#include "game/vesk/will/screen/screen_manager.hpp"
#include "game/vorn_store/info_popup.hpp"
#include "game/vorn_store/roulette/roulette_manager.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
namespace {

constexpr double xScale = 0.6;
constexpr double xInset = 20;  // from the top and right edges of the game area

// The tick: a mint disc with a white check, shown at half size.
constexpr double checkScale = 0.5;
constexpr double checkRadius = 40, checkRim = 6, checkStroke = 12;
constexpr std::uint32_t checkDisc = 0x5FD3A8, checkRimColour = 0xFFFFFF, checkColour = 0xFFFFFF;

}  // namespace

// An area as wide as it is high does not count as landscape.
VORNStore::VORNStore(int game_width, int game_height, rt::Container& parent, std::string game_id)
    : gameID(std::move(game_id)),
      width(game_width),
      height(game_height),
      landscape(game_width > game_height),
      dataManager(recordPrefix + gameID) {
  // The reward date is set up before there is a manager that could read or save it.
  dataManager.initData(TimeManager::rewardDateKey, TimeManager::firstRewardDate());
  structure = rt::make<vesk::Structure>(width, height);
  structure->dataManager = dataManager;
  // The manager's facade casts extra to exactly VORNStore*, so another type here would leave its
  // events unsent.
  structure->extra = this;
  addAsChild(parent);
  rouletteManager = rt::make<RouletteManager>();
  structure->pillar->correctStageScaleMode();
}

VORNStore::~VORNStore() = default;

bool VORNStore::ready() const {
  if (!isRouletteReady) rt::log("##! Call initialiseRoulette first !");
  return isRouletteReady;
}

void VORNStore::initialiseRoulette(std::vector<std::shared_ptr<RouletteObject>> boxes,
                                   std::shared_ptr<rt::Clip> background,
                                   std::shared_ptr<rt::Clip> reward_background,
                                   std::shared_ptr<RoulettePrizePopupContainer> popup_container) {
  isRouletteReady = true;
  roulette_array = std::move(boxes);
  // The manager gets its own copy of the list, but the pointers in both lead to the same boxes.
  rouletteManager->init(*structure, roulette_array);
  rouletteManager->background = std::move(background);
  rouletteManager->reward_background = std::move(reward_background);
  rouletteManager->popup_container = std::move(popup_container);
}

void VORNStore::startRoulette() {
  if (!ready()) return;
  structure->pillar->setVisible(true);
  rouletteManager->call();
}

// Does nothing more when no pick is running, as the manager's close checks for that.
void VORNStore::closeRoulette() {
  if (!ready()) return;
  rouletteManager->close();
}

bool VORNStore::isRouletteActive() const {
  // Turns false as soon as closing starts, before the empty screen has loaded and the closed event
  // goes out.
  return rouletteManager->isActive;
}

void VORNStore::addAsChild(rt::Container& parent) const {
  parent.addChild(structure);
}

void VORNStore::removeAsChild() {
  structure->removeFromParent();
}

// Sets the base size and the actual size alike, with ratios of 1. createX reads these sizes when
// it makes a mark, so marks made earlier keep their old place.
void VORNStore::hardcodeSizes(int w, int h, double x, double y) {
  vesk::Core& root = *structure->pillar;
  root.baseGameWidth = root.gameWidth = w;
  root.baseGameHeight = root.gameHeight = h;
  root.setPosition(x, y);
  root.ratioX = root.ratioY = 1;
}

void VORNStore::testingRoulette() {
  // Stays on for later picks, as call does not reset it. The date is still asked for, so a failed
  // connection still ends the pick.
  rouletteManager->testing = true;
}

std::shared_ptr<InfoPopup> VORNStore::createInfopopup(RouletteManager& manager, rt::Container& parent,
                                                      const std::string& text, bool overlay) {
  auto popup = vesk::Popup::make<InfoPopup>(manager, overlay);
  popup->init(parent);
  // The second text is the message below the title, which these popups leave empty.
  popup->initialiseText(text, "");
  return popup;
}

std::shared_ptr<WaitPopup> VORNStore::createWaitPopup(RouletteManager& manager, rt::Container& parent,
                                                      const std::string& /*time*/, bool overlay) {
  auto popup = vesk::Popup::make<WAIT_POPUP_CLASS>(manager, overlay);
  popup->init(parent);
  // The first title fixes the box's size, so blank lines hold room for the two-line text that
  // changeTime puts in. The time argument is not used; showTime brings the time.
  popup->initialiseText("\n\n", "");
  return popup;
}

std::shared_ptr<rt::DisplayObject> VORNStore::createX(RouletteManager& manager) {
  rt::Library& art = rt::Runtime::current().library();
  // The cast gives both branches one type. Without the art's mark the caller gets an empty clip
  // instead of null.
  std::shared_ptr<rt::DisplayObject> mark =
      art.has(x_mark_class) ? std::static_pointer_cast<rt::DisplayObject>(art.create(x_mark_class))
                            : rt::make<rt::Clip>();
  mark->setScale(xScale);
  mark->setMouseEnabled(false);  // a press on it is a press on the dimmed area
  // Children would otherwise still take the mouse, as switching it off on the mark does not reach
  // them.
  if (auto* clip = dynamic_cast<rt::Container*>(mark.get())) clip->setMouseChildren(false);
  const vesk::Core& root = *manager.structure->pillar;
  // The root's origin is the centre of the game area, and the scale is set earlier because width
  // counts it. In an area of 800 x 600 a mark 50 wide goes to x = 400 - 50 - 20 = 330 and y = 20 -
  // 300 = -280.
  mark->setPosition(root.gameWidth / 2.0 - mark->width() - xInset, xInset - root.gameHeight / 2.0);
  return mark;
}

std::shared_ptr<InfoPopup> VORNStore::createOkInfopopup(RouletteManager& manager, rt::Container& parent,
                                                        const std::string& text, bool overlay) {
  auto popup = vesk::Popup::make<InfoPopup>(manager, overlay);
  // Set before init, so that generateContent finds the tick and adds it to the container.
  popup->okButton = createCheckMark();
  popup->okButton->addEventListener(rt::events::release,
                                    rt::Listener(static_cast<vesk::Popup*>(popup.get()), &vesk::Popup::atOk));
  popup->init(parent);
  popup->initialiseText(text, "");
  // Above the title, whose field reaches under the tick.
  popup->container->setChildIndex(*popup->okButton, popup->container->numChildren() - 1);
  return popup;
}

std::shared_ptr<rt::Clip> VORNStore::createCheckMark() {
  // Drawn from its top left corner, as the popup places its ok control by that corner.
  constexpr double c = checkRadius;
  auto tick = rt::make<rt::Clip>();
  rt::Graphics& g = tick->graphics();
  g.lineStyle(checkRim, checkRimColour, 1);
  g.beginFill(checkDisc, 1);
  g.drawCircle(c, c, checkRadius);
  g.endFill();
  g.lineStyle(checkStroke, checkColour, 1);
  // With the centre at (40, 40) the check runs from (22, 40) down to (36, 54) and up to (60, 26),
  // inside the disc of radius 40.
  g.moveTo(c - checkRadius * 0.45, c);
  g.lineTo(c - checkRadius * 0.1, c + checkRadius * 0.35);
  g.lineTo(c + checkRadius * 0.5, c - checkRadius * 0.35);
  vesk::createHitZone(*tick);
  // Halves the whole drawing, so the disc, 80 across as drawn, shows 40 across. The popup's layout
  // reads the tick's size after this.
  tick->setScale(checkScale);
  return tick;
}

}  // namespace brisella
