/*
 * Draws the promoted games as tiles and scrolls them under a mask. A GameBox looks up whether its
 * game is installed, which picks its button and what a tap does. gameList has to be filled before
 * Z_SlideList::init(), which sorts it, lays out the grid, sets the scroll limits and arms the drag
 * once the list is on a stage. During a drag, frame() keeps retargeting one tween, and `sliding`
 * stops the release from counting as a tap.
 */
#include "game/more_games/game_tiles.hpp"

#include <cmath>

#include "game/more_games/cross_promotion.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"
#include "runtime/text.hpp"

namespace brisella::more_games {
namespace {

constexpr std::uint32_t tileFill = 0xEEEEEE, tileEdge = 0xD7D7D7;
constexpr double tileEdgeWidth = 2;
// With a tile height of 290 this is 14.5 units.
constexpr double margin = 0.05 * GameBox::$height;  // above the icon and below the button
constexpr double titleSize = 18;
constexpr std::uint32_t titleColour = 0x6B3F7A;  // the plum of the game's other captions
constexpr double titleLeading = -3;
constexpr double ribbonX = -4, ribbonY = -5;
constexpr double dragThreshold = 2;
constexpr double slowestMs = 400;
constexpr std::string_view tileSymbol = "xpTile";

// The panel's art draws the card; a library without it (a test's own) gets the plain one.
std::shared_ptr<rt::DisplayObject> tileBackground() {
  rt::Library& art = rt::Runtime::current().library();
  if (art.has(tileSymbol)) return art.create(tileSymbol);
  return rt::make<GameBoxBackground>(GameBox::$width, GameBox::$height);
}

}  // namespace

GameBoxBackground::GameBoxBackground(double width, double height) {
  graphics().lineStyle(tileEdgeWidth, tileEdge);
  graphics().beginFill(tileFill);
  graphics().drawRect(0, 0, width, height);
  graphics().endFill();
}

GameBox::GameBox(std::shared_ptr<rt::DisplayObject> pixels, std::string title, std::string link,
                 MoreGames* panel, std::string apkName)
    : image(std::move(pixels)),
      button(rt::make<rt::Container>()),
      new_ribbon(CrossPromotion::assets->new_ribbon()),
      titleText(rt::make<rt::TextField>()),
      apk(std::move(apkName)),
      url(std::move(link)),
      moreGames(panel),
      title_(std::move(title)) {
  addChild(tileBackground());
  image->setPosition(($width - iconSize) / 2, margin);
  addChild(image);

  auto art = CrossPromotion::assets->precache_button_background();
  art->setX(CrossPromotion::assets->pc_btn_background_x);
  button->addChild(art);
  // Measured in the art's own units, box.y is where its drawing starts relative to its origin.
  // Taking it off sets the drawn bottom one margin above the tile's edge: with box.y = -20 and a
  // height of 40, the button goes to 290 - 14.5 - 40 + 20 = 255.5 and the art ends at 275.5.
  rt::Rect box = art->getBounds(art.get());
  button->setPosition($width / 2, $height - margin - box.height - box.y);
  addChild(button);

  new_ribbon->setPosition(ribbonX, ribbonY);
  new_ribbon->setVisible(false);
  addChild(new_ribbon);

  rt::TextFormat format = Z_Assets::font(Z_Assets::boxTitleFontName, titleSize, titleColour);
  format.align = rt::TextAlign::Center;
  format.leading = titleLeading;
  titleText->setFormat(format);
  titleText->setWordWrap(true);
  titleText->setBox(0.8 * $width, iconSize / 2);
  // The title starts at 140 + 29 = 169 and its box is 70 high, so it ends at 239.
  titleText->setPosition(0.1 * $width, iconSize + 2 * margin);
  titleText->setMouseEnabled(false);
  titleText->setText(title_);
  addChild(titleText);

  addEventListener(rt::events::release, rt::Listener(this, &GameBox::released));
  // Runs last because it may replace the art just placed in the button.
  checkInstalled();
}

void GameBox::checkInstalled() {
  if (!CrossPromotion::apk || !CrossPromotion::apk->hasApp(apk)) return;
  // Nothing sets this back to false, so a repeated check can only turn an install button into a
  // play button. The play art takes over the position worked out for the install art.
  installed_ = true;
  button->removeChildren();
  auto art = CrossPromotion::assets->precache_playbutton_background();
  art->setX(CrossPromotion::assets->pc_btn_background_x);
  button->addChild(art);
}

void GameBox::released(rt::Event& /*event*/) {
  // The release that ends a drag must not open a game. This relies on the tile hearing it before
  // the stage listener, releasedAnywhere(), clears the flag.
  if (slideList && slideList->sliding) return;
  // If run() returns false, the tap falls through to the store link and is tracked as such.
  if (installed_ && CrossPromotion::apk->run(apk)) {
    track("/click/icon-p" + std::to_string(index) + "/play");
    return;
  }
  track("/click/icon-p" + std::to_string(index) + "/go-to-market");
  rt::Runtime::current().device().openUrl(url);
}

void GameBox::trackView() const {
  track("/view/icon-p" + std::to_string(index));
}

void GameBox::track(const std::string& what) const {
  // The label comes from the facade by way of the panel, so a tile lacking either sends nothing.
  if (!moreGames || !moreGames->reference) return;
  CrossPromotion::tracker->trackGameAccess("panel-more-games-icon", apk + what,
                                           moreGames->reference->label());
}

std::string GameBox::toString() const {
  return "[Game: " + apk + " " + (installed_ ? "true" : "false") + " " + title_ + "]";
}

Z_SlideList::Z_SlideList()
    : container(rt::make<rt::Container>()),
      background_(rt::make<rt::Clip>()),
      masking_(rt::make<rt::Clip>()) {
  addChild(background_);
  addChild(masking_);
  addChild(container);
}

double Z_SlideList::init(double width, double height) {
  $width = width;
  $height = height;
  std::vector<std::shared_ptr<GameBox>> others, installed;
  // Two buckets keep the given order within each group: A, B, C, D with A and C installed becomes
  // B, D, A, C.
  for (auto& tile : gameList) (tile->isInstalled() ? installed : others).push_back(tile);
  gameList = others;
  gameList.insert(gameList.end(), installed.begin(), installed.end());
  CrossPromotion::tracker->trackAction("Installed games number", std::to_string(installed.size()));

  if (!gameList.empty()) {
    double w = GameBox::$width, h = GameBox::$height;
    // Four tiles leave five equal gaps: a width of 1000 gives (1000 - 760) / 5 = 48. Below 760 the
    // gap turns negative and the tiles overlap.
    double gap = ($width - columns * w) / (columns + 1);
    for (std::size_t i = 0; i < gameList.size(); ++i) {
      auto& tile = gameList[i];
      // Tile 5 lands in column 1 of row 1, at y = 30 + 320 = 350.
      const std::size_t column = i % columns, row = i / columns;
      tile->setPosition(gap + static_cast<double>(column) * (w + gap),
                        rowGap + static_cast<double>(row) * (h + rowGap));
      tile->slideList = this;
      tile->setName("game" + std::to_string(tile->index));
      container->addChild(tile);
    }
    // The last tile is in the bottom row, so its lower edge plus one gap closes the content. A
    // list shorter than the height asked for shrinks the visible height to match.
    auto& last = gameList.back();
    rt::Rect drawn = last->getBounds(last.get());
    contentHeight = last->y() + drawn.height + rowGap;
    $height = std::min(contentHeight, $height);
  }
  constexpr double band = 10;  // the strip above and below the visible band
  for (auto* shape : {background_.get(), masking_.get()}) {
    // Clearing first keeps a repeated init() from drawing over the old shape.
    shape->graphics().clear();
    shape->graphics().beginFill(0xFFFFFF, shape == background_.get() ? 0 : 1);
    shape->graphics().drawRect(0, band, $width, $height - 2 * band);
    shape->graphics().endFill();
  }
  container->setMask(masking_.get());
  botY = 0;
  // The container's y moves between topY and botY. A height of 600 with content of 990 gives 580 -
  // 990 = -410, where the last row is fully in view.
  topY = ($height - 2 * band) - contentHeight;
  // When the list is already on a stage, no arrival event is due for it, so the handler is called
  // directly.
  if (onStage()) {
    rt::Event arrival{std::string(rt::events::addedToStage)};
    arrived(arrival);
  } else {
    addEventListener(rt::events::addedToStage, rt::Listener(this, &Z_SlideList::arrived));
  }
  return $height;
}

void Z_SlideList::arrived(rt::Event& /*event*/) {
  // Guards against a second press listener when the list arrives again or init() is repeated.
  if (armed_) return;
  armed_ = true;
  addEventListener(rt::events::press, rt::Listener(this, &Z_SlideList::pressed));
}

double Z_SlideList::pointerY() const {
  rt::Stage* stage = this->stage();
  // Off the stage the last known position is returned, so frame() sees no movement.
  return stage ? globalToLocal(stage->pointer()).y : lastY_;
}

void Z_SlideList::pressed(rt::Event& /*event*/) {
  rt::Stage* stage = this->stage();
  if (!stage) return;
  // Remembered because the list may have left the stage by the time the drag ends. The release is
  // heard on the stage so that letting go outside the list ends the drag too.
  dragStage_ = stage;
  addEventListener(rt::events::enterFrame, rt::Listener(this, &Z_SlideList::frame), false, tickPriority);
  stage->addEventListener(rt::events::release, rt::Listener(this, &Z_SlideList::releasedAnywhere));
  // Taken afresh, or the first frame would measure its move from where the previous drag ended.
  lastY_ = pointerY();
  tween_ = std::make_shared<Z_AnimationObject>(*container, 0, vesk::Properties{{"y", container->y()}});
}

void Z_SlideList::frame(rt::Event& /*event*/) {
  double y = pointerY();
  double d = y - lastY_;
  double s = d < 0 ? -1 : 1;
  double a = std::abs(d);
  // The threshold applies to the move within one frame, not to the whole drag. Once set, the flag
  // stays until the release.
  if (!sliding && a > dragThreshold) sliding = true;
  // The list outruns the finger, and more so at speed: a move of 10 gives 10 * (7 + 2) = 90 units,
  // one of -3 gives -22.8. The sign is kept apart so that the squared part follows the direction.
  double target = container->y() + s * a * (7 + 0.2 * a);
  if (target > botY) {
    target = botY;
  } else if (target < topY) {
    target = topY;
  }
  tween_->targetProperties["y"] = target;
  // Faster moves get a longer glide: a move of 10 takes 200 ms, and from 30 upwards it stays at
  // 400.
  tween_->animationTime = static_cast<std::int32_t>(std::min(slowestMs, 100 + 10 * a));
  Z_Animator::enlistStatic(tween_);
  lastY_ = y;
}

void Z_SlideList::releasedAnywhere(rt::Event& /*event*/) {
  sliding = false;
  removeEventListener(rt::events::enterFrame, rt::Listener(this, &Z_SlideList::frame));
  if (dragStage_)
    dragStage_->removeEventListener(rt::events::release, rt::Listener(this, &Z_SlideList::releasedAnywhere));
  dragStage_ = nullptr;
}

}  // namespace brisella::more_games
