// The cream dots: laid by the creams into the dot holder, which masks the cream's layer, and washed away
// by the rinses. A face can hold hundreds of soft, overlapping dots; composed one by one in every frame
// they would cost far more than the face itself. So a dot that has faded in is baked into one picture of
// all the settled dots, at the bottom of the holder, and hidden: the mask then shows that picture and
// only the dots still fading in. A dot stays a child of the holder, so it is still found, washed and
// counted; a rinse takes it out of the picture again while it shrinks away.

#include <algorithm>
#include <cmath>

#include "game/com/screens/anim_engine.hpp"
#include "game/document_statics.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

constexpr double dotFadeSeconds = 0.1;  // a cream dot fades in; the next waits for it
constexpr double washSeconds = 0.2;     // a rinsed dot shrinks away
constexpr const char* dotSymbol = "maskBubbleDot";

}  // namespace

bool animEngine::isDot(const rt::DisplayObject& child) {
  return dynamic_cast<const rt::Bitmap*>(&child) == nullptr;
}

// A dot of cream at the working end of the tool, once the finger has moved on both axes, and no sooner
// than the last dot has faded in.
void animEngine::paintDot(rt::Clip& button) {
  rt::Point now = pointer();
  rt::Container* holder = dotHolder();
  rt::DisplayObject* zone = hitZone(button);
  if (!addMask_ || !holder || !zone || now.x == previous_.x || now.y == previous_.y) return;
  rt::Rect area = zone->getBounds(nullptr);
  rt::Point at = holder->globalToLocal({area.x + area.width / 2, area.y + area.height / 2});
  auto dot = rt::Runtime::current().library().create(dotSymbol);
  dot->setPosition(at.x, at.y);
  dot->setAlpha(0);
  dot->setMouseEnabled(false);
  holder->addChild(dot);
  addMask_ = false;
  std::weak_ptr<rt::Clip> weak = dot;
  rt::tween::to(*dot, dotFadeSeconds, {.alpha = 1, .onComplete = rt::Action(*this, [this, weak] {
                                                     addMask_ = true;
                                                     if (auto settled = weak.lock()) bake(*settled);
                                                   })});
}

// The picture of the settled dots covers the visible area at the screen's own pixels, so that it is
// shown pixel for pixel, never scaled.
rt::BitmapData& animEngine::bakedDots() {
  if (!baked_) {
    rt::Stage* stage = this->stage();
    bakeScale_ = stage ? stage->ratio() : 1;
    auto side = [this](double units) { return std::max(1, static_cast<int>(std::ceil(units * bakeScale_))); };
    auto data = std::make_shared<rt::BitmapData>(side(DocumentStatics::wr), side(DocumentStatics::hr));
    baked_ = rt::make<rt::Bitmap>(data);
    baked_->setPosition(-DocumentStatics::sideShift(), -DocumentStatics::topShift());
    baked_->setScale(1 / bakeScale_);
  }
  if (rt::Container* holder = dotHolder(); holder && baked_->parent() != holder)
    holder->addChildAt(baked_, 0);
  return *baked_->bitmapData();
}

void animEngine::drawBaked(rt::DisplayObject& dot) {
  rt::BitmapData& picture = bakedDots();
  picture.draw(dot, rt::Matrix::scaling(bakeScale_, bakeScale_) *
                        rt::Matrix::translation(dot.x() - baked_->x(), dot.y() - baked_->y()) *
                        rt::Matrix::scaling(dot.scaleX(), dot.scaleY()));
}

void animEngine::bake(rt::DisplayObject& dot) {
  if (washing_.contains(&dot) || !dot.parent()) return;
  drawBaked(dot);
  dot.setVisible(false);
}

// The picture again, of the dots that are still baked.
void animEngine::rebake() {
  rt::BitmapData& picture = bakedDots();
  picture.fillRect({0, 0, double(picture.width()), double(picture.height())}, 0);
  for (const auto& dot : dotHolder()->children()) {
    if (isDot(*dot) && !dot->visible()) drawBaked(*dot);
  }
}

void animEngine::wash(rt::Clip& button) {
  rt::Container* holder = dotHolder();
  rt::DisplayObject* zone = hitZone(button);
  if (!holder || !zone) return;
  bool unbaked = false;
  for (const auto& dot : holder->children()) {
    if (!isDot(*dot) || !zone->hitTestObject(*dot)) continue;
    if (!dot->visible()) {
      dot->setVisible(true);
      unbaked = true;
    }
    washing_.insert(dot.get());
    std::weak_ptr<rt::DisplayObject> weak = dot;
    rt::tween::to(*dot, washSeconds, {.scale = 0, .onComplete = rt::Action(*this, [this, weak] {
                                                    auto gone = weak.lock();
                                                    if (!gone || !gone->parent()) return;
                                                    washing_.erase(gone.get());
                                                    gone->removeFromParent();
                                                  })});
  }
  if (unbaked) rebake();
}

void animEngine::emptyDots() {
  rt::Container* holder = dotHolder();
  if (!holder) return;
  holder->removeChildren();
  washing_.clear();
  if (baked_) {
    rt::BitmapData& picture = bakedDots();
    picture.fillRect({0, 0, double(picture.width()), double(picture.height())}, 0);
  }
}

int animEngine::dotCount() const {
  rt::Container* holder = dotHolder();
  if (!holder) return 0;
  int n = 0;
  for (const auto& child : holder->children()) n += isDot(*child) ? 1 : 0;
  return n;
}

}  // namespace brisella
