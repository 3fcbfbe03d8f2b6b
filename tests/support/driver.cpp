/*
 * Turns one line of text into an action on the running game and answers with a Result that holds
 * either an error or JSON data. run() splits the line and picks the command; the commands find
 * their target through finder_, feed pointer, gesture or key input to the runtime, and move the
 * phone's clock so that the game can react. finger_ and fingerDown_ carry a press over to a later
 * release. The Seen_ counters remember how much of each of the phone's records events() has
 * already reported.
 */
#include "support/driver.hpp"

#include <charconv>
#include <cmath>

#include "desktop/bundled_site.hpp"
#include "runtime/clip.hpp"
#include "runtime/input.hpp"
#include "runtime/stage.hpp"
#include "runtime/text.hpp"
#include "support/banner_cover.hpp"
#include "support/screenshot.hpp"

namespace sim {
namespace {

// The words are views into the line, so they are valid only as long as its text is. Runs of
// spaces, tabs and carriage returns count as one gap, so "tap  a\r" gives "tap" and "a".
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < line.size()) {
    std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    std::size_t end = line.find_first_of(" \t\r", start);
    out.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    at = end == std::string_view::npos ? line.size() : end;
  }
  return out;
}

// The whole text has to be a finite number: "12" passes, while "12ms", "inf" and an empty text
// give nothing.
std::optional<double> number(std::string_view text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

nlohmann::json rect(const rt::Rect& r) {
  return nlohmann::json::array({r.x, r.y, r.width, r.height});
}

}  // namespace

// The site may be null, in which case date() refuses.
Driver::Driver(SimPhone& phone, rt::Runtime& runtime, desktop::BundledSite* site, std::uint64_t seed)
    : phone_(phone), runtime_(runtime), site_(site), finder_(runtime), monkeyRandom_(seed) {}

// Takes stage coordinates and converts them for the runtime, which gets them as finger 0. finger_
// keeps the stage point, so release() can lift where the last press or move was.
void Driver::pointer(PointerStep what, rt::Point p) {
  rt::Point px = finder_.toScreen(p);
  if (what == Down) runtime_.pointerDown(0, px.x, px.y);
  if (what == Move) runtime_.pointerMove(0, px.x, px.y);
  if (what == Up) runtime_.pointerUp(0, px.x, px.y);
  finger_ = p;
}

// A target that reads as a point is used as it is and never looked up as a name. Otherwise the
// object must be found and must also offer a point to press. The caller may use the point only
// when the error is empty.
Driver::Aimed Driver::aimAt(std::string_view target) {
  if (auto point = Finder::parsePoint(target)) return {*point, ""};
  std::string why;
  rt::DisplayObject* object = finder_.find(target, &why);
  if (!object) return {{}, why};
  Finder::Aim aim = finder_.aim(*object);
  if (!aim.point) return {{}, aim.problem};
  return {*aim.point, ""};
}

void Driver::pressAndLift(rt::Point p) {
  pointer(Down, p);
  // Time passes between down and up, so the game can run with the finger down before it is lifted.
  phone_.advance(frameMs);
  pointer(Up, p);
}

Driver::Result Driver::wait(double ms) {
  // Written as a negation so that NaN fails too. run() passes -1 for a missing or unreadable
  // number, which ends here as well.
  if (!(ms >= 0)) return Result::fail("wait needs a number of milliseconds");
  phone_.advance(ms);
  return {};
}

Driver::Result Driver::tap(std::string_view target) {
  Aimed aimed = aimAt(target);
  if (!aimed.error.empty()) return Result::fail(aimed.error);
  pressAndLift(aimed.point);
  phone_.settle();
  // A tap uses the same finger as press(), so its lift also ends an earlier press, and a release()
  // after it is refused.
  fingerDown_ = false;
  return {true, "", {{"x", aimed.point.x}, {"y", aimed.point.y}}};
}

Driver::Result Driver::press(std::string_view target) {
  Aimed aimed = aimAt(target);
  if (!aimed.error.empty()) return Result::fail(aimed.error);
  pointer(Down, aimed.point);
  // The finger stays down and no time passes here; wait, move and release carry the gesture on.
  fingerDown_ = true;
  return {true, "", {{"x", aimed.point.x}, {"y", aimed.point.y}}};
}

Driver::Result Driver::move(std::string_view target) {
  rt::Point to;
  if (auto point = Finder::parsePoint(target)) {
    to = *point;
  } else {
    std::string why;
    rt::DisplayObject* object = finder_.find(target, &why);
    if (!object) return Result::fail(why);
    // Unlike tap and press, a move goes to the middle of the object's bounds and does not ask
    // whether a press would reach it, so a drag can end over something covered.
    rt::Rect b = object->getBounds(nullptr);
    to = {b.x + b.width / 2, b.y + b.height / 2};
  }
  pointer(Move, to);
  return {true, "", {{"x", to.x}, {"y", to.y}}};
}

Driver::Result Driver::release() {
  if (!fingerDown_) return Result::fail("no finger is down");
  // Lifts at the point of the last pointer step, so a drag ends where move() left it.
  pointer(Up, finger_);
  fingerDown_ = false;
  return {};
}

Driver::Result Driver::pinch(std::string_view target, double factor, double degrees) {
  Aimed aimed = aimAt(target);
  if (!aimed.error.empty()) return Result::fail(aimed.error);
  rt::Point px = finder_.toScreen(aimed.point);
  runtime_.gesture(rt::GesturePhase::Begin, px.x, px.y, 1, 0);
  phone_.advance(frameMs);
  // The whole change comes in this one update. Begin and End carry the neutral values, factor 1
  // and no turn, and all three phases stay at the same screen point.
  runtime_.gesture(rt::GesturePhase::Update, px.x, px.y, factor, degrees);
  phone_.advance(frameMs);
  runtime_.gesture(rt::GesturePhase::End, px.x, px.y, 1, 0);
  phone_.settle();
  return {};
}

Driver::Result Driver::key(std::string_view name) {
  // An unknown name returns before any event is sent. A known key goes down and up with no time
  // between, and the game then settles.
  rt::Key key;
  if (name == "back") {
    key = rt::Key::Back;
  } else if (name == "left") {
    key = rt::Key::Left;
  } else if (name == "right") {
    key = rt::Key::Right;
  } else {
    return Result::fail("no key called " + std::string(name));
  }
  runtime_.key(key, true);
  runtime_.key(key, false);
  phone_.settle();
  return {};
}

Driver::Result Driver::background() {
  runtime_.setActive(false);
  phone_.settle();
  return {};
}

Driver::Result Driver::foreground() {
  runtime_.setActive(true);
  phone_.settle();
  return {};
}

Driver::Result Driver::date(std::string text) {
  // Without a bundled site there is nothing whose date could be replaced.
  if (!site_) return Result::fail("the game asks a real site for the date");
  site_->overrideDate(std::move(text));
  return {};
}

Driver::Result Driver::network(bool on) {
  phone_.setOnline(on);
  phone_.settle();
  return {};
}

// Goes one level deep: the children are described without their own children, so the answer for a
// large container stays short. The symbol is null for objects that are not clips or have none,
// while the frame and text fields appear only on objects that have them.
nlohmann::json Driver::describe(rt::DisplayObject& object, bool withChildren) {
  nlohmann::json out{{"name", object.name()},     {"x", object.x()},
                     {"y", object.y()},           {"scaleX", object.scaleX()},
                     {"scaleY", object.scaleY()}, {"rotation", object.rotation()},
                     {"alpha", object.alpha()},   {"visible", object.visible()},
                     {"shown", object.shown()},   {"bounds", rect(object.getBounds(nullptr))}};
  auto* clip = dynamic_cast<rt::Clip*>(&object);
  out["symbol"] = clip && clip->symbol() ? nlohmann::json(clip->symbolName()) : nlohmann::json(nullptr);
  if (clip) {
    out["frame"] = clip->currentFrame();
    out["totalFrames"] = clip->totalFrames();
  }
  if (auto* field = dynamic_cast<rt::TextField*>(&object)) out["text"] = field->text();
  if (withChildren) {
    nlohmann::json children = nlohmann::json::array();
    if (auto* box = dynamic_cast<rt::Container*>(&object)) {
      for (auto& child : box->children()) children.push_back(describe(*child, false));
    }
    out["children"] = children;
  }
  return out;
}

Driver::Result Driver::get(std::string_view path) {
  std::string why;
  rt::DisplayObject* object = finder_.find(path, &why);
  if (!object) return Result::fail(why);
  return {true, "", describe(*object, true)};
}

Driver::Result Driver::state() const {
  // The hook is empty until something sets it, and calling an empty std::function would throw.
  if (!hooks.state) return Result::fail("the game has no state to show yet");
  return {true, "", hooks.state()};
}

// Opening a screen changes the game: not const, though the game is reached through references.
Driver::Result Driver::open(std::string_view screen) {  // NOLINT(readability-make-member-function-const)
  if (!hooks.open) return Result::fail("the game cannot open " + std::string(screen) + " yet");
  return hooks.open(screen);
}

// Reports what has happened since the last call and moves the counters on, so a second call
// straight after the first gives empty lists. `exited` is a plain flag and is repeated each time.
Driver::Result Driver::events() {
  nlohmann::json out;
  // With 5 items in the list and 3 seen, this returns items 3 and 4 and sets the counter to 5.
  auto since = [](auto& list, std::size_t& seen) {
    nlohmann::json items = nlohmann::json::array();
    for (std::size_t i = seen; i < list.size(); ++i) items.push_back(list[i]);
    seen = list.size();
    return items;
  };
  out["sounds"] = since(phone_.audio.played, soundsSeen_);
  nlohmann::json views = nlohmann::json::array(), actions = nlohmann::json::array();
  auto& entries = phone_.tracker.entries;
  // Views and actions share one record and one counter. Each list keeps its own order, but the
  // order between a view and an action is lost in the answer.
  for (std::size_t i = trackerSeen_; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (e.isView()) {
      views.push_back(e.screen);
    } else {
      // Two strings in braces make a JSON array here, [category, action]; a label is added as a
      // third element only when there is one.
      nlohmann::json action{e.category, e.action};
      if (!e.label.empty()) action.push_back(e.label);
      actions.push_back(action);
    }
  }
  trackerSeen_ = entries.size();
  out["views"] = views;
  out["actions"] = actions;
  out["requests"] = since(phone_.web.requests, requestsSeen_);
  out["opened"] = since(phone_.opened, openedSeen_);
  nlohmann::json pictures = nlohmann::json::array();
  auto& taken = phone_.photos.pictures;
  for (std::size_t i = picturesSeen_; i < taken.size(); ++i) {
    // A picture without a file is reported by its name instead.
    pictures.push_back(taken[i].file.empty() ? taken[i].name : taken[i].file.string());
  }
  picturesSeen_ = taken.size();
  out["pictures"] = pictures;
  out["log"] = since(phone_.logLines, logSeen_);
  out["exited"] = phone_.exited;
  return {true, "", out};
}

Driver::Result Driver::shot(const std::string& file) {
  // Checked first, so that no picture is rendered for nothing.
  if (file.empty()) return Result::fail("shot needs a file name");
  if (!savePng(*screenshot(runtime_), file)) return Result::fail("cannot write " + file);
  return {true, "", {{"file", file}}};
}

Driver::Result Driver::covered() {
  nlohmann::json list = nlohmann::json::array();
  for (const CoveredControl& c : controlsUnderBanner(runtime_)) {
    list.push_back({{"path", c.path},
                    {"bounds", {c.bounds.x, c.bounds.y, c.bounds.width, c.bounds.height}},
                    {"covered", c.covered},
                    {"painted", c.painted}});
  }
  nlohmann::json data{{"controls", list}};
  // The key is there only while the banner shows, which lets a caller tell "no banner" from "a
  // banner that covers nothing"; the list of controls is empty in both cases.
  if (auto strip = bannerStrip(runtime_)) data["strip"] = {strip->x, strip->y, strip->width, strip->height};
  return {true, "", data};
}

Driver::Result Driver::run(std::string_view line) {
  std::vector<std::string_view> w = words(line);
  if (w.empty()) return Result::fail("empty command");
  std::string_view verb = w[0];
  // A missing word reads as an empty text, so each command makes its own complaint about it.
  auto arg = [&](std::size_t i) { return i < w.size() ? w[i] : std::string_view(); };
  // The text after the verb with its inner spaces kept, for a command whose argument may be
  // several words: "date a  b" gives "a  b". The verb is the first word, so the first match in the
  // line is the verb itself.
  auto rest = [&] {
    auto start = line.find(verb) + verb.size();
    auto text = line.substr(start);
    auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
  };
  if (verb == "wait") return wait(number(arg(1)).value_or(-1));
  if (verb == "tap") return tap(arg(1));
  if (verb == "press") return press(arg(1));
  if (verb == "move") return move(arg(1));
  if (verb == "release") return release();
  if (verb == "pinch") {
    // Both numbers must be given and readable: "pinch box 2" is refused because the degrees are
    // missing.
    auto factor = number(arg(2)), degrees = number(arg(3));
    if (!factor || !degrees) return Result::fail("pinch needs a target, a factor and degrees");
    return pinch(arg(1), *factor, *degrees);
  }
  if (verb == "key") return key(arg(1));
  if (verb == "background") return background();
  if (verb == "foreground") return foreground();
  if (verb == "date") return date(rest());
  if (verb == "network") {
    if (arg(1) != "on" && arg(1) != "off") return Result::fail("network on or network off");
    return network(arg(1) == "on");
  }
  if (verb == "open") return open(arg(1));
  if (verb == "get") return get(arg(1));
  if (verb == "state") return state();
  if (verb == "events") return events();
  if (verb == "shot") return shot(std::string(arg(1)));
  if (verb == "covered") return covered();
  // A fraction is cut off by the cast, and a missing or unreadable number becomes -1.
  if (verb == "monkey") return monkey(static_cast<int>(number(arg(1)).value_or(-1)));
  return Result::fail("no command " + std::string(verb));
}

}  // namespace sim
