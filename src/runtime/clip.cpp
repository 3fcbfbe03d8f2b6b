/*
 * Moves a clip through its frames, building, placing and removing the children of a symbol's
 * timeline on the way. A clip takes its symbol when constructed and builds frame 1 there; later
 * moves, from the tick or from a goto, pass through enter(), which updates the children, applies
 * the art's stop, runs the frame's script and then the waiting scripts of the clips just built.
 * buildFrame() compares the symbol's child list with built_, which stays sorted by child index
 * because insertion and mask linking rely on it. Scripts can change the clip midway, so they run
 * over copied or local lists, and children that have left are passed over.
 */
#include "runtime/clip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/library.hpp"
#include "runtime/runtime.hpp"
#include "runtime/scheduler.hpp"
#include "runtime/svg.hpp"
#include "runtime/text.hpp"

namespace rt {
namespace {

// The accessors return references, so a clip without a symbol needs objects that outlast the call.
const std::string kNoName;
const std::vector<FrameLabel> kNoLabels;

std::optional<std::uint64_t> currentTick() {
  if (!Runtime::exists()) return std::nullopt;
  return Runtime::current().scheduler().ticks();
}

// Towards the next keyframe: -1 starts slowly, 1 ends slowly, between them a blend with linear.
double eased(double t, double easing) {
  // Both curves run from 0 to 1, and the size of `easing` sets how far the result leaves the
  // straight line. At t = 0.5, easing 1 gives 0.75, -1 gives 0.25 and 0.5 gives 0.625.
  double curve = easing > 0 ? 1 - (1 - t) * (1 - t) : t * t;
  return t + std::abs(easing) * (curve - t);
}

// Needs at least one key, with keys in ascending frame order. Frames before the first key or after
// the last hold that key's values.
Keyframe at(const std::vector<Keyframe>& keys, int frame) {
  if (frame <= keys.front().frame) return keys.front();
  if (frame >= keys.back().frame) return keys.back();
  // The returns above leave a key on each side of `frame`, so `next - 1` exists and the divisor is
  // above zero. With keys at 1 and 11 and no easing, frame 6 gives t = 5 / 10 = 0.5.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), frame, [](int f, const Keyframe& k) { return f < k.frame; });
  const Keyframe& from = *(next - 1);
  double t = eased(static_cast<double>(frame - from.frame) / (next->frame - from.frame), from.easing);
  auto mix = [t](double a, double b) { return a + (b - a) * t; };
  return {frame,
          mix(from.x, next->x),
          mix(from.y, next->y),
          mix(from.scaleX, next->scaleX),
          mix(from.scaleY, next->scaleY),
          mix(from.rotation, next->rotation),
          mix(from.alpha, next->alpha),
          0};
}

void place(DisplayObject& object, double x, double y, double scaleX, double scaleY, double rotation) {
  object.setPosition(x, y);
  object.setScaleX(scaleX);
  object.setScaleY(scaleY);
  object.setRotation(rotation);
}

// Like setLocalMatrix, but a mirrored matrix is read as a negative horizontal scale (as art mirrors
// things), not as a vertical flip turned half round.
void place(DisplayObject& object, const Matrix& m) {
  double scaleX = std::hypot(m.a, m.b), scaleY = std::hypot(m.c, m.d);
  double turn = std::atan2(m.b, m.a);
  // For a = -1, d = 1 and b = c = 0 the determinant is -1, so this gives scaleX -1 with no turn,
  // instead of a half turn. The turn comes from a and b alone, so a skew is lost.
  if (m.determinant() < 0) {
    scaleX = -scaleX;
    turn = std::atan2(-m.b, -m.a);
  }
  place(object, m.tx, m.ty, scaleX, scaleY, turn * 180 / std::numbers::pi);
}

}  // namespace

Clip::Clip() : graphics_(*this), bornTick_(currentTick()) {
  auto made = Library::takeBuilding();
  if (!made) return;
  def_ = std::move(made->def);
  library_ = made->library;
  extent_ = def_->extent;
  setMouseChildren(!def_->takesPressesWhole);
  playing_ = def_->totalFrames > 1 && !stopsOn(1);
  buildFrame(1);
  // Frame 1 does not pass through enter(): a derived constructor, still to run, may add the
  // script, so the flag leaves it for runPendingScripts().
  scriptPending_ = true;
}

Clip::~Clip() = default;

const std::string& Clip::symbolName() const {
  return def_ ? def_->name : kNoName;
}
int Clip::totalFrames() const {
  return def_ ? def_->totalFrames : 1;
}
const std::vector<FrameLabel>& Clip::labels() const {
  return def_ ? def_->labels : kNoLabels;
}

std::string Clip::currentLabel() const {
  std::string label;
  // The last match in list order wins, so the nearest label is found only if labels are listed by
  // ascending frame.
  for (auto& l : labels()) {
    if (l.frame <= frame_) label = l.name;
  }
  return label;
}

std::string Clip::currentFrameLabel() const {
  std::string label;
  for (auto& l : labels()) {
    if (l.frame == frame_) label = l.name;
  }
  return label;
}

int Clip::frameOf(std::string_view label) const {
  int frame = -1;
  for (auto& l : labels()) {
    if (l.name == label) frame = l.frame;
  }
  return frame;
}

void Clip::play() {
  playing_ = true;
}
void Clip::stop() {
  playing_ = false;
}

void Clip::gotoAndPlay(int frame) {
  // Set before entering, so that a stop on the new frame, or its script, has the last word.
  playing_ = true;
  frame = clampFrame(frame);
  if (frame != frame_) enter(frame);
}

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  frame = clampFrame(frame);
  if (frame != frame_) enter(frame);
}

void Clip::gotoAndPlay(std::string_view label) {
  // The label is resolved first, so an unknown one throws before the playhead or the playing state
  // changes.
  gotoAndPlay(resolve(label));
}
void Clip::gotoAndStop(std::string_view label) {
  gotoAndStop(resolve(label));
}

void Clip::nextFrame() {
  playing_ = false;
  if (frame_ < totalFrames()) enter(frame_ + 1);
}

void Clip::prevFrame() {
  playing_ = false;
  if (frame_ > 1) enter(frame_ - 1);
}

void Clip::addFrameScript(int frame, Action script) {
  if (script) {
    scripts_[frame] = std::move(script);
  } else {
    scripts_.erase(frame);
  }
}

void Clip::setExtent(std::optional<Rect> e) {
  extent_ = e;
}

Rect Clip::contentBounds() const {
  Rect all = Container::contentBounds();
  if (!graphics_.empty()) all = all.united(graphics_.bounds());
  if (extent_) all = all.united(*extent_);
  return all;
}

bool Clip::hitsOwnContent(Point local) const {
  return !graphics_.empty() && graphics_.hits(local);
}

void Clip::advance() {
  if (!playing_ || totalFrames() <= 1) return;
  // A clip made while no runtime existed has no birth tick and does not wait.
  if (bornTick_ && bornTick_ == currentTick()) return;
  enter(frame_ == totalFrames() ? 1 : frame_ + 1);
}

void Clip::runPendingScripts() {
  if (scriptPending_) {
    // Cleared before the call, so a script that leads back here is not run a second time.
    scriptPending_ = false;
    runScript(frame_);
  }
  // Copied after the clip's own script, so children which that script brought in are included;
  // those already run have nothing pending.
  auto built = built_;  // scripts may change the timeline
  for (auto& [index, weak] : built) {
    auto child = std::dynamic_pointer_cast<Clip>(weak.lock());
    if (child && child->parent() == this) child->runPendingScripts();
  }
}

void Clip::enter(int frame) {
  frame_ = frame;
  scriptPending_ = false;  // a first frame left before its script ran has nothing left to run
  Built fresh = buildFrame(frame);
  if (stopsOn(frame)) playing_ = false;
  runScript(frame);
  // `fresh` keeps the new clips alive even if the script moved the playhead on and removed them;
  // the parent check then skips them.
  for (auto& child : fresh) {
    if (child->parent() == this) child->runPendingScripts();
  }
}

Clip::Built Clip::buildFrame(int frame) {
  Built fresh;
  if (!def_) return fresh;
  const auto& defs = def_->children;
  std::vector<bool> present(defs.size(), false);
  for (auto it = built_.begin(); it != built_.end();) {
    if (defs[it->first].spans(frame)) {
      present[it->first] = true;
      ++it;
      continue;
    }
    // A child that the game removed or moved elsewhere is left alone; only its entry goes, so a
    // later span can build it anew.
    if (auto child = it->second.lock(); child && child->parent() == this) removeChild(*child);
    it = built_.erase(it);
  }
  bool newMasks = false;
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const ChildDef& def = defs[i];
    if (!def.spans(frame)) continue;
    if (!present[i]) {
      DisplayPtr child = makeChild(def);
      // Inserted before it is recorded, so the search for siblings sees only the others.
      insertChild(i, child);
      built_.insert(std::upper_bound(built_.begin(), built_.end(), i,
                                     [](std::size_t n, auto& e) { return n < e.first; }),
                    {i, child});
      if (auto clip = std::dynamic_pointer_cast<Clip>(child)) fresh.push_back(clip);
      // A new named child counts too, since a mask that is already here may be meant for it.
      newMasks = newMasks || !def.masks.empty() || !def.name.empty();
    }
    // Children without keys were placed once in makeChild(), so a position the game gives them
    // lasts; keyed ones are placed again on each frame entered.
    if (def.keys.empty()) continue;
    auto entry = std::find_if(built_.begin(), built_.end(), [i](auto& e) { return e.first == i; });
    if (auto child = entry->second.lock()) applyMotion(*child, def, frame);
  }
  if (newMasks) linkMasks();
  return fresh;
}

DisplayPtr Clip::makeChild(const ChildDef& def) const {
  DisplayPtr child;
  try {
    switch (def.kind) {
      case ChildDef::Kind::Instance: {
        auto clip = def.inner ? library_->build(def.inner) : library_->build(def.symbol);
        if (def.takesPressesWhole) clip->setMouseChildren(false);
        child = clip;
        break;
      }
      case ChildDef::Kind::Shape:
        child = rt::make<SvgShape>(def.piece);
        break;
      case ChildDef::Kind::Text: {
        auto field = rt::make<TextField>();
        field->setFormat(def.text.format);
        field->setBox(def.text.width, def.text.height);
        field->setWordWrap(def.text.wrap);
        def.text.html ? field->setHtmlText(def.text.text) : field->setText(def.text.text);
        child = field;
        break;
      }
    }
  } catch (const ArtError& e) {
    // Each level of nesting puts its own place and symbol in front, so the message reads from the
    // outermost symbol inwards.
    throw ArtError(def.where + ": " + symbolName() + ": " + e.what());
  }
  if (!def.name.empty()) child->setName(def.name);
  if (def.keys.empty()) place(*child, def.matrix);
  child->setAlpha(def.alpha);
  child->setVisible(def.visible);
  return child;
}

void Clip::insertChild(std::size_t defIndex, const DisplayPtr& child) {
  // Beside the nearest timeline sibling still here: above the one below it in the art, or else beneath
  // the one above it; children that the game added stay where they are.
  std::optional<int> at;
  // With siblings 0 and 2 at list positions 0 and 1, child 1 gets position 1 from sibling 0, and
  // sibling 2 ends the search. With no sibling left it goes to the bottom.
  for (auto& [index, weak] : built_) {
    auto sibling = weak.lock();
    if (!sibling || sibling->parent() != this) continue;
    if (index < defIndex) at = getChildIndex(*sibling) + 1;
    if (index > defIndex && !at) at = getChildIndex(*sibling);
    if (index > defIndex) break;
  }
  addChildAt(child, at.value_or(0));
}

// Pairs masks with targets by name among the timeline children still in this clip. Every child
// bearing the name gets the mask; if two masks name the same child, the one with the higher index
// wins.
void Clip::linkMasks() {
  auto here = [this](std::size_t index) -> DisplayPtr {
    auto entry = std::find_if(built_.begin(), built_.end(), [index](auto& e) { return e.first == index; });
    if (entry == built_.end()) return nullptr;
    auto child = entry->second.lock();
    return child && child->parent() == this ? child : nullptr;
  };
  const auto& defs = def_->children;
  for (auto& [index, weak] : built_) {
    auto mask = here(index);
    if (!mask || defs[index].masks.empty()) continue;
    for (auto& [other, otherWeak] : built_) {
      auto target = here(other);
      if (target && other != index && defs[other].name == defs[index].masks && target->mask() != mask.get()) {
        target->setMask(mask.get());
      }
    }
  }
}

void Clip::applyMotion(DisplayObject& child, const ChildDef& def, int frame) const {
  Keyframe key = at(def.keys, frame);
  // Without a matrix of its own the child gets the key's values unchanged: a rotation of 270 is
  // passed on as 270, where reading it back from a matrix would give -90.
  if (def.matrix == Matrix{}) {
    place(child, key.x, key.y, key.scaleX, key.scaleY, key.rotation);
  } else {
    place(child, Matrix::compose(key.x, key.y, key.scaleX, key.scaleY, key.rotation) * def.matrix);
  }
  child.setAlpha(key.alpha * def.alpha);
}

void Clip::runScript(int frame) {
  auto found = scripts_.find(frame);
  if (found == scripts_.end()) return;
  Action script = found->second;  // the script may replace itself
  script();
}

bool Clip::stopsOn(int frame) const {
  // The binary search needs the stops in ascending order.
  return def_ && std::binary_search(def_->stops.begin(), def_->stops.end(), frame);
}

int Clip::resolve(std::string_view label) const {
  int frame = frameOf(label);
  if (frame < 0) throw ArtError(name() + " (" + symbolName() + ") has no frame label " + std::string(label));
  return frame;
}

int Clip::clampFrame(int frame) const {
  // Needs a total of at least 1, because std::clamp is undefined when the upper bound is below the
  // lower.
  return std::clamp(frame, 1, totalFrames());
}

}  // namespace rt
