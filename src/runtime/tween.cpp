#include "runtime/tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/clip.hpp"
#include "runtime/error.hpp"
#include "runtime/runtime.hpp"
#include "runtime/tween_engine.hpp"

namespace rt {
namespace {

// The properties a tween can move; a tween of one takes it from the target's other running tweens.
enum class Prop : std::uint8_t { X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height, Frame };

struct Track {
  Prop prop;
  double from = 0;
  double to = 0;
};

constexpr double msPerSecond = 1000;

bool sameLife(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

Clip& clipOf(DisplayObject& target) {
  auto* clip = dynamic_cast<Clip*>(&target);
  if (!clip) throw ArtError(target.name() + " has no frames to tween");
  return *clip;
}

double read(DisplayObject& target, Prop prop) {
  switch (prop) {
    case Prop::X:
      return target.x();
    case Prop::Y:
      return target.y();
    case Prop::ScaleX:
      return target.scaleX();
    case Prop::ScaleY:
      return target.scaleY();
    case Prop::Rotation:
      return target.rotation();
    case Prop::Alpha:
      return target.alpha();
    case Prop::Width:
      return target.width();
    case Prop::Height:
      return target.height();
    case Prop::Frame:
      return clipOf(target).currentFrame();
  }
  return 0;
}

void write(DisplayObject& target, Prop prop, double value, bool autoAlpha) {
  switch (prop) {
    case Prop::X:
      return target.setX(value);
    case Prop::Y:
      return target.setY(value);
    case Prop::ScaleX:
      return target.setScaleX(value);
    case Prop::ScaleY:
      return target.setScaleY(value);
    case Prop::Rotation:
      return target.setRotation(value);
    case Prop::Width:
      return target.setWidth(value);
    case Prop::Height:
      return target.setHeight(value);
    case Prop::Alpha:
      target.setAlpha(value);
      if (autoAlpha) target.setVisible(value != 0);
      return;
    case Prop::Frame: {
      // Only the frame landed on is entered, so only its script runs.
      Clip& clip = clipOf(target);
      int frame = static_cast<int>(std::lround(value));
      if (frame != clip.currentFrame()) clip.gotoAndStop(frame);
      return;
    }
  }
}

// The values a tween asks for, in a fixed order; a later entry for the same property wins.
std::vector<Track> requested(DisplayObject& target, const TweenVars& vars) {
  std::vector<Track> tracks;
  auto want = [&](Prop prop, const std::optional<double>& value) {
    if (!value) return;
    std::erase_if(tracks, [prop](const Track& t) { return t.prop == prop; });
    tracks.push_back({prop, 0, *value});
  };
  want(Prop::ScaleX, vars.scale);
  want(Prop::ScaleY, vars.scale);
  want(Prop::X, vars.x);
  want(Prop::Y, vars.y);
  want(Prop::ScaleX, vars.scaleX);
  want(Prop::ScaleY, vars.scaleY);
  want(Prop::Rotation, vars.rotation);
  want(Prop::Alpha, vars.alpha);
  want(Prop::Width, vars.width);
  want(Prop::Height, vars.height);
  if (vars.frame || vars.frameLabel) {
    Clip& clip = clipOf(target);
    int frame = vars.frameLabel ? clip.frameOf(*vars.frameLabel) : *vars.frame;
    if (frame < 0) throw ArtError(target.name() + " has no frame label " + *vars.frameLabel);
    want(Prop::Frame, static_cast<double>(frame));
  }
  return tracks;
}

}  // namespace

struct TweenEngine::Impl {
  struct Tween {
    TweenId id = 0;
    std::weak_ptr<const void> life;   // the target's, or a delayed call's owner's
    DisplayObject* target = nullptr;  // null for a delayed call; valid while `life` lasts
    double beginMs = 0;               // when the delay is over
    double durationMs = 0;
    bool from = false;
    TweenVars vars;
    std::vector<Track> tracks;   // the wanted values until the tween begins, then from and to
    std::function<void()> call;  // a delayed call's work
    bool begun = false;
    bool started = false;
    bool done = false;
  };
  using TweenPtr = std::shared_ptr<Tween>;

  std::vector<TweenPtr> tweens;  // in order of creation
  TweenId lastId = 0;

  bool alive(const Tween& t) const { return !t.life.expired(); }

  bool runs(const Tween& t, const DisplayObject& target) const {
    return !t.done && t.target && sameLife(t.life, target.life());
  }

  void dropDone() {
    std::erase_if(tweens, [](const TweenPtr& t) { return t->done; });
  }

  static void fire(const Action& action, const char* where) {
    if (!action) return;
    try {
      action();
    } catch (...) {
      Runtime::current().escaped(std::current_exception(), where);
    }
  }

  // Reads the starting values and takes the tween's properties from the target's other running tweens.
  void begin(Tween& t) {
    t.begun = true;
    for (Track& track : t.tracks) {
      double now = read(*t.target, track.prop);
      track.from = t.from ? track.to : now;
      track.to = t.from ? now : track.to;
      // From here on the tween holds the playhead.
      if (track.prop == Prop::Frame) clipOf(*t.target).stop();
    }
    for (auto& other : tweens) {
      if (other.get() == &t || !other->begun || !runs(*other, *t.target) || other->tracks.empty()) continue;
      std::erase_if(other->tracks, [&](const Track& taken) {
        return std::any_of(t.tracks.begin(), t.tracks.end(),
                           [&](const Track& mine) { return mine.prop == taken.prop; });
      });
      if (other->tracks.empty()) other->done = true;  // dropped without its completion step
    }
  }

  void apply(Tween& t, double progress) {
    Ease curve = t.vars.ease ? t.vars.ease : ease::quadOut;
    double eased = progress >= 1 ? 1 : curve(progress);
    for (const Track& track : t.tracks) {
      double value = eased == 1 ? track.to : track.from + (track.to - track.from) * eased;
      write(*t.target, track.prop, value, t.vars.autoAlpha);
    }
  }

  void runDelayedCall(Tween& t, double nowMs) const {
    if (nowMs < t.beginMs) return;
    t.done = true;
    if (!alive(t)) return;
    try {
      t.call();
    } catch (...) {
      Runtime::current().escaped(std::current_exception(), "a delayed call");
    }
  }

  // Moves one tween to the time; a target that has gone ends it without a word.
  void update(Tween& t, double nowMs) {
    if (!t.target) return runDelayedCall(t, nowMs);
    if (!alive(t)) {
      t.done = true;
      return;
    }
    if (nowMs < t.beginMs) return;
    if (!t.begun) begin(t);
    double progress = t.durationMs > 0 ? std::min(1.0, (nowMs - t.beginMs) / t.durationMs) : 1;
    if (!t.started) {
      t.started = true;
      fire(t.vars.onStart, "a tween's start handler");
      if (t.done || !alive(t)) return;
    }
    apply(t, progress);
    fire(t.vars.onUpdate, "a tween's update handler");
    if (progress < 1 || t.done || !alive(t)) return;
    t.done = true;
    fire(t.vars.onComplete, "a tween's completion handler");
  }

  TweenPtr add(TweenPtr t) {
    t->id = ++lastId;
    tweens.push_back(t);
    return t;
  }

  // Ends the given tweens, jumping to their ends and completing them when asked.
  void end(const std::vector<TweenPtr>& chosen, bool complete) {
    DeliveryScope scope;
    for (auto& t : chosen) {
      if (t->done) continue;
      if (complete) {
        update(*t, std::numeric_limits<double>::infinity());
      }
      t->done = true;
    }
    dropDone();
  }
};

TweenEngine::TweenEngine() : impl_(std::make_unique<Impl>()) {}

TweenEngine::~TweenEngine() = default;

TweenId TweenEngine::start(DisplayObject& target, double seconds, TweenVars vars, bool from) {
  DeliveryScope scope;
  auto t = std::make_shared<Impl::Tween>();
  t->life = target.life();
  t->target = &target;
  t->durationMs = std::max(0.0, seconds) * msPerSecond;
  t->beginMs = Runtime::current().now() + std::max(0.0, vars.delay) * msPerSecond;
  t->from = from;
  t->tracks = requested(target, vars);
  t->vars = std::move(vars);
  impl_->add(t);
  // A tween without delay takes its properties now; a from-tween also shows its start at once, delay
  // or not.
  if (from || t->vars.delay <= 0) impl_->begin(*t);
  if (from) impl_->apply(*t, 0);
  // With no time to take, the tween is over before the call returns.
  if (t->durationMs == 0 && t->vars.delay <= 0) impl_->update(*t, t->beginMs);
  impl_->dropDone();
  return t->id;
}

TweenId TweenEngine::delayedCall(const Object& owner, double seconds, std::function<void()> fn) {
  auto t = std::make_shared<Impl::Tween>();
  t->life = owner.life();
  t->beginMs = Runtime::current().now() + std::max(0.0, seconds) * msPerSecond;
  t->call = std::move(fn);
  return impl_->add(t)->id;
}

void TweenEngine::killTweensOf(const DisplayObject& target, bool complete) {
  std::vector<Impl::TweenPtr> chosen;
  for (auto& t : impl_->tweens) {
    if (impl_->runs(*t, target)) chosen.push_back(t);
  }
  impl_->end(chosen, complete);
}

void TweenEngine::kill(TweenId id) {
  for (auto& t : impl_->tweens) {
    if (t->id == id) t->done = true;
  }
  impl_->dropDone();
}

void TweenEngine::killAll(bool complete) {
  // Tweens that completion handlers start meanwhile keep running.
  auto chosen = impl_->tweens;
  impl_->end(chosen, complete);
}

bool TweenEngine::isTweening(const DisplayObject& target) const {
  return std::any_of(impl_->tweens.begin(), impl_->tweens.end(),
                     [&](const Impl::TweenPtr& t) { return impl_->runs(*t, target); });
}

std::size_t TweenEngine::count() const {
  return static_cast<std::size_t>(std::count_if(impl_->tweens.begin(), impl_->tweens.end(),
                                                [](const Impl::TweenPtr& t) { return !t->done; }));
}

void TweenEngine::step(double nowMs) {
  auto snapshot = impl_->tweens;  // handlers may start and kill tweens
  for (auto& t : snapshot) {
    if (t->done) continue;
    try {
      impl_->update(*t, nowMs);
    } catch (...) {
      Runtime::current().escaped(std::current_exception(), "a tweened frame's script");
    }
  }
  impl_->dropDone();
}

namespace tween {

TweenId to(DisplayObject& target, double seconds, TweenVars vars) {
  return Runtime::current().tweens().start(target, seconds, std::move(vars), false);
}

TweenId from(DisplayObject& target, double seconds, TweenVars vars) {
  return Runtime::current().tweens().start(target, seconds, std::move(vars), true);
}

void killTweensOf(const DisplayObject& target, bool complete) {
  if (Runtime::exists()) Runtime::current().tweens().killTweensOf(target, complete);
}

void kill(TweenId id) {
  if (Runtime::exists()) Runtime::current().tweens().kill(id);
}

void killAll(bool complete) {
  if (Runtime::exists()) Runtime::current().tweens().killAll(complete);
}

bool isTweening(const DisplayObject& target) {
  return Runtime::exists() && Runtime::current().tweens().isTweening(target);
}

TweenId delayedCall(const Object& owner, double seconds, std::function<void()> fn) {
  return Runtime::current().tweens().delayedCall(owner, seconds, std::move(fn));
}

}  // namespace tween
}  // namespace rt
