/*
 * Builds the panel in stages, each started by the end of the one before. start() sizes the panel
 * and requests the configuration, configured() feeds the banner strip, and the strip's first
 * picture leads to stripReady(), which requests a picture for each game. makeTile() counts the
 * results as they come in, and the last one triggers buildGrid() and complete(). Only then is the
 * panel ready for showMoreGames(). The stages share the height fields, which shrink from the space
 * available to the space the grid really takes.
 */
#include "game/more_games/more_games_panel.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/more_games/bound.hpp"
#include "game/more_games/cross_promotion.hpp"
#include "game/more_games/game_tiles.hpp"
#include "game/more_games/z_banner.hpp"
#include "runtime/log.hpp"

namespace brisella::more_games {
namespace {

constexpr double closeArtScale = 0.9;
constexpr double closeLeastSide = 88;  // stage units: the round buttons' size, whatever the panel's scale
constexpr double dimmed = 0.8;
constexpr double whiteCorner = 36;
constexpr double outlineWidth = 6;
constexpr std::uint32_t outlineColour = 0xA77BE6;  // the lilac rim of the game's own cards
constexpr double cardEdge = 2;  // the white card stands this far inside the strip on each side

}  // namespace

MoreGames::MoreGames() : overlay(rt::make<rt::Clip>()), container(rt::make<rt::Container>()) {
  setName("moreGamesPanel");
  overlay->setName("panelDimmer");
  container->setName("panelCard");
  addChild(container);
}

void MoreGames::start(double width, double height) {
  gameWidth = width;
  gameHeight = height;
  double oy = 2 * offsetY + topYCompensation;
  // The scale is not capped, so the panel grows on large screens. The divisors are 903 + 80 = 983
  // and 533 + 98 = 631. A 983 by 800 screen gives min(1, 1.27) = 1.
  baseScale = std::min(width / (baseWidth + 2 * offsetX), height / (miniumHeight + oy));
  container->setScale(baseScale);
  rt::log("#CrossPromotion# Game sizes-> width:{} x height:{} >> ratio to scale MG:{}", width, height,
          baseScale);
  // Uses the spare height when the width sets the scale: on that 983 by 800 screen it is 800 - 98
  // = 702. When the height sets the scale it comes back to the minimum of 533.
  baseHeight = std::max(miniumHeight, height / baseScale - oy);
  overlay->graphics().clear();
  overlay->graphics().beginFill(0x000000);
  // Drawn around its own origin and then moved to the middle of the screen, so the dimmer's origin
  // is the screen centre.
  overlay->graphics().drawRect(-width / 2, -height / 2, width, height);
  overlay->graphics().endFill();
  overlay->setPosition(width / 2, height / 2);
  addChildAt(overlay, 0);

  Z_NetworkController::linkToNet();
  // The strip must exist before the request below, because configured() uses it without a check.
  banner = rt::make<Z_Banner>(baseWidth, stripHeight);
  banner->moregames = this;
  banner->setName("bannerStrip");
  auto onStrip = rt::Listener(*this, [this](rt::Event&) { banner->gotoURL(); });
  banner->addEventListener(rt::events::press, onStrip);
  enlistEvent(*banner, rt::events::press, onStrip);
  Z_AdvancedNetworkController::forceLoadXML(
      this, xml_link, bound<const XmlDocument&>(*this, [this](const XmlDocument& d) { configured(d); }));
}

void MoreGames::configured(const XmlDocument& document) {
  if (document_) return;  // fetched once per run
  // The pugixml nodes kept in games_ are only handles into this document, so it must stay alive as
  // long as they are used.
  document_ = document;
  pugi::xml_node root = document->document_element();
  std::vector<pugi::xml_node> configs;
  for (pugi::xml_node config : root.children("banner_config")) configs.push_back(config);
  // The listener sits in a shared cell so that the handler can find and remove itself. Emptying
  // the cell makes a repeated call return early, and breaks the ring in which the cell holds the
  // listener and the listener holds the cell.
  auto onReady = std::make_shared<std::optional<rt::Listener>>();
  *onReady = rt::Listener(*this, [this, onReady](rt::Event&) {
    if (!*onReady) return;
    banner->removeEventListener(Z_Banner::EVENT_READY, **onReady);
    onReady->reset();
    stripReady();
  });
  // Must come before addXML(), which starts the loading that ends in EVENT_READY.
  banner->addEventListener(Z_Banner::EVENT_READY, **onReady);
  if (!banner->addXML(configs)) rt::log("#CrossPromotion#!!!!! MORE GAMES XML IS NOT VALID");
}

void MoreGames::stripReady() {
  container->addChild(banner);
  banner->setPosition(0, 0);
  closeButton = rt::make<rt::Container>();
  closeButton->setName("closeBtn");
  closeButton->addChild(CrossPromotion::assets->close_button());
  double artWidth = closeButton->getBounds(closeButton.get()).width;
  // Raises the scale until the button is at least 88 units wide on the stage. With art 100 wide
  // and a panel scale of 0.5 it is 88 / 50 = 1.76; at panel scale 1 the 0.88 loses to 0.9. Empty
  // art has width 0 and skips the division.
  double scale =
      artWidth > 0 ? std::max(closeArtScale, closeLeastSide / (artWidth * baseScale)) : closeArtScale;
  closeButton->setScale(scale);
  double cw = artWidth * scale;
  // Over the card's corner, standing mostly above it, so that it stays clear of the strip's own button.
  closeButton->setPosition(baseWidth - 0.7 * cw, topYCompensation - 0.75 * cw);
  auto onClose = rt::Listener(*this, [this](rt::Event&) { close(); });
  closeButton->addEventListener(rt::events::press, onClose);
  enlistEvent(*closeButton, rt::events::press, onClose);
  // For now this is the most height the card may take: 702 gives 666. buildGrid() replaces it with
  // the height in use.
  whiteHeight = baseHeight - topYCompensation - 18;

  slideList = rt::make<Z_SlideList>();
  slideList->setName("slideList");
  games_.clear();
  for (pugi::xml_node game : document_->document_element().child("more_games").children("game"))
    games_.push_back(game);
  // The list and both counters must be set before the loop, as makeTile() can already run inside
  // it through the fallback.
  gameCount = static_cast<int>(games_.size());
  addedCount = 0;
  for (int i = 0; i < gameCount; ++i) {
    // Gives the game a tile with the default picture, both when its load fails and when it can't
    // be started. Each game has to yield a tile, or addedCount would never reach gameCount and the
    // panel would not be finished.
    auto fallback = bound<const std::string&>(
        *this, [this, i](const std::string&) { makeTile(i, CrossPromotion::assets->default_img()); });
    bool started = Z_NetworkController::loadImage(
        games_[i].attribute("image").value(),
        bound<const std::shared_ptr<rt::BitmapData>&>(
            *this,
            [this, i](const std::shared_ptr<rt::BitmapData>& p) { makeTile(i, rt::make<rt::Bitmap>(p)); }),
        fallback);
    if (!started) fallback("");
  }
}

void MoreGames::makeTile(int index, std::shared_ptr<rt::DisplayObject> picture) {
  const pugi::xml_node& entry = games_[index];
  ++addedCount;
  auto tile = rt::make<GameBox>(std::move(picture), entry.attribute("name").value(),
                                entry.attribute("link").value(), this, entry.attribute("apk").value());
  if (std::string_view(entry.attribute("new_tag").value()) == "true") tile->showRibbon();
  // Pictures arrive in any order, so the tile goes to its place in the configuration and not to
  // the end. If the third game comes first, the list grows to 3 with two empty places that later
  // calls fill.
  if (static_cast<int>(slideList->gameList.size()) <= index) slideList->gameList.resize(index + 1);
  slideList->gameList[index] = tile;
  tile->index = index;
  tile->trackView();
  if (addedCount == gameCount) buildGrid();
}

void MoreGames::buildGrid() {
  if (gridBuilt_) return;
  gridBuilt_ = true;
  // The grid gets what the strip leaves, 666 - 192 = 474 in the example, and returns the height it
  // uses. If it uses all of that, whiteHeight becomes 474 + 192 - 40 = 626.
  double listHeight = slideList->init(baseWidth, whiteHeight - stripHeight);
  whiteHeight = listHeight + stripHeight - 40;
  slideList->setPosition(0, stripHeight);
  container->addChild(slideList);
  complete();
}

void MoreGames::complete() {
  $height = whiteHeight + 36;
  auto white = rt::make<rt::Clip>();
  white->graphics().beginFill(0xFFFFFF);
  white->graphics().drawRoundRect(cardEdge, topYCompensation, baseWidth - 2 * cardEdge, $height,
                                  whiteCorner / 2);
  white->graphics().endFill();
  container->setPosition((gameWidth - baseWidth * baseScale) / 2, (gameHeight - $height * baseScale) / 2);

  auto outline = rt::make<rt::Clip>();
  // Makes the outline follow the white card's edge. With $height = 662 the card spans 18 to 680.
  // The path runs from -18 to h = 644 and is moved down by 36, which is 18 to 680 again. Its
  // corner radius of 18 equals half of whiteCorner, so changing one value means changing the
  // others.
  double w = baseWidth - 2 * cardEdge, h = $height - topYCompensation, rc = topYCompensation;
  auto& g = outline->graphics();
  g.lineStyle(outlineWidth, outlineColour, 1);
  g.moveTo(0, 0);
  g.lineTo(0, h - rc);
  g.curveTo(0, h, rc, h);
  g.lineTo(w - rc, h);
  g.curveTo(w, h, w, h - rc);
  g.lineTo(w, 0);
  g.curveTo(w, -rc, w - rc, -rc);
  g.lineTo(rc, -rc);
  g.curveTo(0, -rc, 0, 0);
  outline->setPosition(cardEdge, 2 * topYCompensation);

  // Card and outline go to the bottom, with strip, grid and close button added above them in that
  // order.
  container->addChildAt(white, 0);
  container->addChildAt(outline, 1);
  container->addChild(banner);
  container->addChild(slideList);
  container->addChild(closeButton);

  // The resting position must be saved before the card is collapsed to scale 0 below;
  // showMoreGames() animates back to it.
  baseX = container->x();
  baseY = container->y();
  container->setScale(0);
  container->setPosition(gameWidth / 2, gameHeight);
  overlay->setAlpha(0);
  if (!ready_) {
    ready_ = true;
    dispatch(CrossPromotion::EVENT_LOADED);
  }
}

bool MoreGames::showMoreGames(rt::Container& parent) {
  if (!ready_) {
    rt::log("#CrossPromotion# More games not ready");
    return false;
  }
  // The strip reports its views only while this is set, so pictures that change behind a closed
  // panel aren't counted.
  banner->active = true;
  parent.addChild(*this);
  rt::log("#CrossPromotion# Opening MoreGames :>");
  active_ = true;
  auto& engine = Z_Animator::main();
  engine.add(*overlay, openMs, {{"alpha", dimmed}});
  engine.add(*container, openMs, {{"scaleX", baseScale}, {"scaleY", baseScale}, {"x", baseX}, {"y", baseY}});
  return true;
}

void MoreGames::close() {
  // The strip doesn't exist until start() has run, hence the check.
  if (banner) banner->active = false;
  closeView(*this, *overlay, *container, {overlayCloseMs, closeMs, {gameWidth / 2, gameHeight / 2}}, [this] {
    // isActive() stays true until closeView() runs this callback.
    active_ = false;
    rt::log("#CrossPromotion# More Games Closed <:");
    dispatch(CrossPromotion::EVENT_CLOSE);
  });
}

void MoreGames::destroy() {
  setVisible(false);
  removeAllEventListeners();
  removeFromParent();
  if (slideList) slideList->removeAllEventListeners();
  clearChildrenEvents();
  clearChildren();
}

}  // namespace brisella::more_games
