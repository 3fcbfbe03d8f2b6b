/*
 * Reads attributes into clip, child and text definitions for the loader and checks them. Values
 * are parsed through attempt, which turns a parse failure into a problem and lets the caller fall
 * back to a default, so one bad value does not stop the file. validate and markRead record which
 * elements were looked at, and reportUnread later reports data- attributes on the rest. finishClip
 * runs when a clip's children are complete, since it settles the frame count and compares the
 * children with each other.
 */
#include "runtime/art_reading.hpp"

#include <algorithm>
#include <map>

#include "runtime/art_values.hpp"

namespace rt::art {
namespace {

struct RoleRules {
  const char* called;
  std::set<std::string_view> allowed;
};

// validate looks roles up with at(), which throws for a missing one, so a new Role needs an entry
// here. A new attribute needs its key both in this table and in kKnown.
const std::map<Role, RoleRules>& rules() {
  static const std::map<Role, RoleRules> table = {
      {Role::Symbol, {"a symbol", {"symbol", "class", "frames", "labels", "stops", "whole"}}},
      {Role::Clip,
       {"a clip drawn in place",
        {"name", "class", "frames", "labels", "stops", "whole", "span", "keys", "mask", "extent"}}},
      {Role::Instance, {"an instance", {"use", "name", "span", "keys", "mask", "whole"}}},
      {Role::Text, {"a text field", {"field", "name", "span", "keys", "mask"}}},
      {Role::Extent, {"an extent", {"extent"}}},
      {Role::Drawing, {"a drawing", {"span", "keys", "mask"}}},
  };
  return table;
}

const std::set<std::string_view> kKnown = {"symbol", "class", "frames", "labels", "stops", "whole", "name",
                                           "use",    "span",  "keys",   "mask",   "field", "extent"};

// Frame ranges include both ends: 1 to 5 and 5 to 9 overlap, because the later start 5 is not
// beyond the earlier end 5.
bool overlap(const ChildDef& a, const ChildDef& b) {
  return std::max(a.firstFrame, b.firstFrame) <= std::min(a.lastFrame, b.lastFrame);
}

// An SVG property as the element has it, from its attribute or its style.
std::optional<std::string> property(pugi::xml_node node, std::string_view name) {
  // The style attribute is asked first, as in CSS, where it outranks the attribute of the same
  // name. Rules in a <style> sheet are not consulted.
  if (auto style = node.attribute("style")) {
    if (auto value = styleProperty(style.value(), name)) return value;
  }
  if (auto attribute = node.attribute(std::string(name).c_str())) return std::string(attribute.value());
  return std::nullopt;
}

// The property as the element inherits it.
std::optional<std::string> inherited(pugi::xml_node node, std::string_view name) {
  // Climbs from the element itself and stops at the document node, which is not an element. The
  // climb does not end at a symbol, so a font set on the outermost <svg> reaches its text fields.
  for (; node && node.type() == pugi::node_element; node = node.parent()) {
    if (auto value = property(node, name)) return value;
  }
  return std::nullopt;
}

// Runs of white space become one space and both ends are trimmed: " a \n b " gives "a b". A space
// is added only after a character that is not one, which also drops the leading ones.
std::string collapsed(std::string_view text) {
  std::string out;
  for (char c : text) {
    bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (!space) {
      out += c;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string innerText(pugi::xml_node node) {
  std::string text;
  for (auto child : node.children()) {
    text += child.type() == pugi::node_element ? innerText(child) : std::string(child.value());
  }
  return text;
}

// Plain text: each <tspan> is a line of its own.
std::string plainText(pugi::xml_node node) {
  // "Hi <tspan>A</tspan><tspan>B</tspan>" gives the lines Hi, A and B. An element starts a new
  // line only if the current one has text, and always leaves an empty one behind. Lines empty
  // after collapsing are skipped, so an empty tspan makes no blank line.
  std::vector<std::string> lines{""};
  for (auto child : node.children()) {
    if (child.type() == pugi::node_element) {
      if (!collapsed(lines.back()).empty()) lines.emplace_back();
      lines.back() += innerText(child);
      lines.emplace_back();
    } else {
      lines.back() += child.value();
    }
  }
  std::string text;
  for (auto& line : lines) {
    std::string shown = collapsed(line);
    if (shown.empty()) continue;
    if (!text.empty()) text += "\n";
    text += shown;
  }
  return text;
}

struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, std::size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
};

// Prints the children but not the element itself, so nested tags and escaped characters stay as
// markup. plainText, in contrast, keeps only the text.
std::string markup(pugi::xml_node node) {
  StringWriter writer;
  for (auto child : node.children()) child.print(writer, "", pugi::format_raw);
  return std::string(trim(writer.text));
}

}  // namespace

// A missing attribute comes back as a null handle, which tests false and has an empty value.
// Callers can therefore tell an absent attribute from an empty one.
pugi::xml_attribute dataAttribute(pugi::xml_node node, std::string_view key) {
  return node.attribute(("data-" + std::string(key)).c_str());
}

bool hasData(pugi::xml_node node) {
  for (auto attribute : node.attributes()) {
    if (std::string_view(attribute.name()).substr(0, 5) == "data-") return true;
  }
  return false;
}

// Only ASCII passes, whatever the locale, and an empty name fails. The slash in the names that the
// loader makes for inner clips is not allowed in names from the art.
bool identifier(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

void Reader::problem(pugi::xml_node node, const std::string& owner, const std::string& message) {
  problems_.push_back({doc_.where(node), owner.empty() ? message : owner + ": " + message});
}

// Catches ArtValueError only; any other exception leaves the reader. An empty result means that
// the problem is already reported, so callers just choose a fallback.
template <class Read>
auto Reader::attempt(pugi::xml_node node, const std::string& owner, Read read)
    -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const ArtValueError& e) {
    problem(node, owner, e.what());
    return std::nullopt;
  }
}

// Marks the element first, so that whatever is wrong with it is reported here and not again by
// reportUnread. A misspelt data-frame is called unknown, while data-frames on an instance is known
// but does not belong there.
void Reader::validate(pugi::xml_node node, Role role, const std::string& owner) {
  markRead(node);
  const RoleRules& rule = rules().at(role);
  for (auto attribute : node.attributes()) {
    std::string_view name = attribute.name();
    if (name.substr(0, 5) != "data-") continue;
    std::string_view key = name.substr(5);
    if (!kKnown.count(key)) {
      problem(node, owner, "unknown attribute " + std::string(name));
    } else if (!rule.allowed.count(key)) {
      problem(node, owner, std::string(name) + " does not belong on " + rule.called);
    }
  }
}

// Covers the root and all below it. It is right only after all symbols are read, since until then
// their elements would count as unread too.
void Reader::reportUnread(pugi::xml_node root) {
  for (auto found : root.select_nodes("descendant-or-self::*")) {
    auto node = found.node();
    if (read_.count(node)) continue;
    for (auto attribute : node.attributes()) {
      std::string_view name = attribute.name();
      if (name.substr(0, 5) != "data-") continue;
      problem(node, "",
              std::string(name) + " is not read here: only symbols and what lies directly in them count");
    }
  }
}

// Returns whether a usable frame count was given. An unreadable data-frames is reported and then
// counts as not given, so finishClip works the number out. Labels and stops that do not parse
// leave the defaults of the definition.
bool Reader::readClipAttributes(pugi::xml_node node, SymbolDef& def) {
  const std::string& owner = def.name;
  if (auto name = dataAttribute(node, "class")) {
    def.className = name.value();
    if (!identifier(def.className)) problem(node, owner, "a class name is letters, digits, _ and - only");
  }
  if (auto labels = dataAttribute(node, "labels")) {
    def.labels = attempt(node, owner, [&] { return art::labels(labels.value()); }).value_or(def.labels);
  }
  if (auto stops = dataAttribute(node, "stops")) {
    def.stops = attempt(node, owner, [&] { return art::frames(stops.value()); }).value_or(def.stops);
  }
  def.takesPressesWhole = flagAttribute(node, "whole", owner);
  auto frames = dataAttribute(node, "frames");
  if (!frames) return false;
  auto count = attempt(node, owner, [&] { return frameNumber(frames.value(), "data-frames"); });
  if (count) def.totalFrames = *count;
  return count.has_value();
}

void Reader::readChildLevel(pugi::xml_node node, ChildDef& def, const std::string& owner) {
  if (auto span = dataAttribute(node, "span")) {
    // Both ends are set together or not at all: a span that does not parse leaves the child's
    // default frames.
    if (auto read = attempt(node, owner, [&] { return art::span(span.value()); })) {
      def.firstFrame = read->first;
      def.lastFrame = read->last;
    }
  }
  if (auto keys = dataAttribute(node, "keys")) {
    def.keys = attempt(node, owner, [&] { return art::keys(keys.value()); }).value_or(def.keys);
  }
  if (auto mask = dataAttribute(node, "mask")) {
    def.masks = mask.value();
    if (!identifier(def.masks)) problem(node, owner, "data-mask names the instance that this child masks");
  }
}

// Without a given count the clip becomes as long as its contents need. A label on frame 5, a child
// ending on 12 and an open-ended child starting on 20 make 20 frames.
void Reader::finishClip(SymbolDef& def, bool framesGiven) {
  int needed = 1;
  for (auto& label : def.labels) needed = std::max(needed, label.frame);
  for (int stop : def.stops) needed = std::max(needed, stop);
  for (auto& child : def.children) {
    needed = std::max(needed, child.firstFrame);
    // INT_MAX stands for a child with no end of its own, which must not stretch the clip.
    if (child.lastFrame != INT_MAX) needed = std::max(needed, child.lastFrame);
    // Only the last keyframe is looked at, which relies on the keys being in frame order.
    if (!child.keys.empty()) needed = std::max(needed, child.keys.back().frame);
  }
  if (!framesGiven) def.totalFrames = needed;
  // Can report only when the count was given: a computed one already covers every label and stop.
  // With 10 frames given, a label on 12 is reported.
  auto beyond = [&](int frame, const std::string& what) {
    if (frame <= def.totalFrames) return;
    problems_.push_back({def.where, def.name + ": " + what + " lies on frame " + std::to_string(frame) +
                                        ", after the last frame " + std::to_string(def.totalFrames)});
  };
  for (auto& label : def.labels) beyond(label.frame, "the label " + label.name);
  for (int stop : def.stops) beyond(stop, "a stop");
  for (auto& child : def.children) checkFrames(def, child);
  checkNames(def);
}

void Reader::checkFrames(const SymbolDef& def, const ChildDef& child) {
  auto report = [&](const std::string& message) {
    problems_.push_back({child.where, def.name + ": " + message});
  };
  std::string last = std::to_string(def.totalFrames);
  if (child.firstFrame > def.totalFrames)
    report("a child begins on frame " + std::to_string(child.firstFrame) + ", after the last frame " + last);
  if (child.lastFrame != INT_MAX && child.lastFrame > def.totalFrames) {
    report("a child ends on frame " + std::to_string(child.lastFrame) + ", after the last frame " + last);
  }
  for (auto& key : child.keys) {
    // A keyframe must lie within both its child's span and the clip. The first test can fail even
    // when the frame count was computed.
    if (!child.spans(key.frame) || key.frame > def.totalFrames) {
      report("the keyframe on frame " + std::to_string(key.frame) + " lies outside the frames of its child");
    }
  }
}

// A name may be used again on other frames: arm on 1 to 5 and arm on 6 to 10 pass, but 1 to 6 and
// 6 to 10 clash on frame 6, the later of the two starts. Unnamed children never clash.
void Reader::checkNames(const SymbolDef& def) {
  const auto& children = def.children;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const ChildDef& child = children[i];
    // Looks only at earlier children, so a clashing pair is met once, and the break limits each
    // child to one such problem.
    for (std::size_t j = 0; j < i && !child.name.empty(); ++j) {
      if (children[j].name != child.name || !overlap(children[j], child)) continue;
      problems_.push_back(
          {child.where, def.name + ": two children are named " + child.name + " on frame " +
                            std::to_string(std::max(children[j].firstFrame, child.firstFrame))});
      break;
    }
    if (child.masks.empty()) continue;
    // The masked sibling has to share at least one frame with the mask, and a child cannot mask
    // itself. Children from layers count as siblings, since they lie in the same definition.
    bool found = std::any_of(children.begin(), children.end(), [&](const ChildDef& other) {
      return &other != &child && other.name == child.masks && overlap(other, child);
    });
    if (!found) {
      problems_.push_back({child.where, def.name + ": data-mask names " + child.masks +
                                            ", which no sibling on the same frames is called"});
    }
  }
}

bool Reader::flagAttribute(pugi::xml_node node, std::string_view key, const std::string& owner) {
  auto attribute = dataAttribute(node, key);
  if (!attribute) return false;
  // An absent flag is false, but one that is present and unreadable is reported and taken as true.
  return attempt(node, owner, [&] { return flag(attribute.value(), attribute.name()); }).value_or(true);
}

Matrix Reader::ownTransform(pugi::xml_node node, const std::string& owner) {
  auto text = node.attribute("transform");
  if (!text) return {};
  return attempt(node, owner, [&] { return transform(text.value()); }).value_or(Matrix{});
}

// The fallback serves both for an absent attribute and, after a problem is reported, for one that
// is not a number.
double Reader::numberAttribute(pugi::xml_node node, const char* name, double fallback,
                               const std::string& owner) {
  auto text = node.attribute(name);
  if (!text) return fallback;
  std::string_view value = text.value();
  value = value.substr(0, value.find_first_of(" ,"));  // of a list (as text x and y may be), the first
  return attempt(node, owner, [&] { return number(value, name); }).value_or(fallback);
}

Matrix Reader::useOffset(pugi::xml_node node, const std::string& owner) {
  return Matrix::translation(numberAttribute(node, "x", 0, owner), numberAttribute(node, "y", 0, owner));
}

double Reader::opacity(pugi::xml_node node, const std::string& owner) {
  auto text = property(node, "opacity");
  if (!text) return 1;
  // An unreadable opacity counts as 1, so the child still shows. Values outside the range are
  // clamped: 1.5 becomes 1.
  double value = attempt(node, owner, [&] { return number(*text, "opacity"); }).value_or(1);
  return std::clamp(value, 0.0, 1.0);
}

// Looks at the element alone. Hidden layers are accounted for by the visible flag that the loader
// passes down.
bool Reader::hidden(pugi::xml_node node) {
  auto visibility = property(node, "visibility");
  return property(node, "display") == "none" || visibility == "hidden" || visibility == "collapse";
}

std::optional<Rect> Reader::rectangle(pugi::xml_node node, const std::string& owner) {
  Rect box{numberAttribute(node, "x", 0, owner), numberAttribute(node, "y", 0, owner),
           numberAttribute(node, "width", 0, owner), numberAttribute(node, "height", 0, owner)};
  // A missing width or height reads as 0 and so ends up here too. Callers get no box and leave the
  // extent unset or as it was.
  if (box.empty()) {
    problem(node, owner, "an extent needs a width and a height above 0");
    return std::nullopt;
  }
  return box;
}

// A text field is not drawn from an SVG piece, so the font, size, weight, colour and alignment
// that SVG would inherit are gathered here from the element and its ancestors. Whatever is absent
// or unreadable keeps the default of TextFormat.
TextDef Reader::textField(pugi::xml_node node, const std::string& owner) {
  TextDef field;
  TextFormat& format = field.format;
  if (auto family = inherited(node, "font-family")) {
    std::string first(trim(split(*family, ',').front()));
    if (first.size() > 1 && (first.front() == '\'' || first.front() == '"'))
      first = first.substr(1, first.size() - 2);
    format.font = first;
  }
  if (auto size = inherited(node, "font-size")) {
    format.size = attempt(node, owner, [&] { return number(*size, "font-size"); }).value_or(format.size);
  }
  if (auto weight = inherited(node, "font-weight")) {
    // Numeric weights count as bold from 600: 700 is bold and 500 is not. Words such as normal
    // read as 0 and are not bold either.
    format.bold = *weight == "bold" || *weight == "bolder" || std::atoi(weight->c_str()) >= 600;
  }
  if (auto fill = inherited(node, "fill")) {
    format.color = attempt(node, owner, [&] { return colour(*fill); }).value_or(format.color);
  }
  if (auto anchor = inherited(node, "text-anchor")) {
    format.align = attempt(node, owner, [&] { return alignment(*anchor); }).value_or(format.align);
  }
  // The settings in data-field are applied after the SVG properties, so what they set wins, and
  // before the text is read, which depends on field.html. The lambda returns true because attempt
  // needs a value to wrap.
  attempt(node, owner, [&] {
    fieldSettings(dataAttribute(node, "field").value(), field);
    return true;
  });
  field.text = field.html ? markup(node) : plainText(node);
  for (auto inside : node.select_nodes(".//*")) {
    if (hasData(inside.node()))
      problem(inside.node(), owner, "the parts of a text field take no data- attributes");
    // The parts were reported just above if they carry data- attributes; the mark keeps
    // reportUnread from doing so again.
    markRead(inside.node());
  }
  return field;
}

// Turns the SVG anchor point into the top left corner of the field's box. With x 100, y 50, width
// 80 and font size 20, the corner is at 100, 30 for a start anchor, 60, 30 for middle and 20, 30
// for end.
Matrix Reader::textBoxOffset(pugi::xml_node node, const TextDef& field, const std::string& owner) {
  double x = numberAttribute(node, "x", 0, owner), y = numberAttribute(node, "y", 0, owner);
  auto anchor = inherited(node, "text-anchor").value_or("start");
  if (anchor == "middle") x -= field.width / 2;
  if (anchor == "end") x -= field.width;
  // The first baseline lies about one font size below the top of the box.
  return Matrix::translation(x, y - field.format.size);
}

}  // namespace rt::art
