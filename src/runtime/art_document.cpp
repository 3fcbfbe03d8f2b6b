/*
 * Loads one art file into a pugixml tree and cuts standalone SVG documents out of it. The
 * constructor parses the text and fills the indexes of line starts, ids and style sheets, which
 * the const methods afterwards only read. A piece is assembled from copies: style sheets first,
 * then a defs block of whatever the drawing refers to, then nested groups standing in for the
 * ancestors, and the drawing innermost. References are followed until no new id turns up. Ids that
 * cannot be found and names of other files do not stop the work but go into the caller's
 * PieceFaults.
 */
#include "runtime/art_document.hpp"

#include <algorithm>
#include <set>

#include "runtime/art_values.hpp"

namespace rt::art {
namespace {

constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr std::string_view kXlinkNamespace = "http://www.w3.org/1999/xlink";

// Attributes of an outermost <svg> that size the page; a drawing has no page.
const std::set<std::string_view> kPageAttributes = {
    "viewBox",          "width", "height", "x", "y", "version", "preserveAspectRatio", "baseProfile",
    "enable-background"};
const std::vector<std::string_view> kPlacement = {"transform", "opacity", "display", "visibility"};
const std::vector<std::string_view> kClipping = {"clip-path", "mask", "filter"};

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Attributes of our own and of editors' private namespaces mean nothing to librsvg and would not even
// parse in a document that lacks those namespaces.
bool foreign(std::string_view name) {
  if (startsWith(name, "data-") || startsWith(name, "xmlns")) return true;
  // Of the prefixed names only xlink: and xml: stay: piece() declares the first on its root and
  // XML itself predefines the second. A name such as editor:label goes.
  auto colon = name.find(':');
  return colon != std::string_view::npos && name.substr(0, colon) != "xlink" &&
         name.substr(0, colon) != "xml";
}

bool foreignElement(std::string_view name) {
  return name.find(':') != std::string_view::npos;
}

// Strips a copy, never the loaded tree. The next sibling is fetched before each removal, because
// removing a node or attribute ends the life of its handle.
void sanitise(pugi::xml_node node) {
  for (auto attribute = node.first_attribute(); attribute;) {
    auto next = attribute.next_attribute();
    if (foreign(attribute.name())) node.remove_attribute(attribute);
    attribute = next;
  }
  for (auto child = node.first_child(); child;) {
    auto next = child.next_sibling();
    if (child.type() == pugi::node_element && foreignElement(child.name())) {
      node.remove_child(child);
    } else if (child.type() == pugi::node_element) {
      sanitise(child);
    }
    child = next;
  }
}

// For a group with transform, clip-path and fill, Paint lets only the fill through, ClipRoot adds
// the clip-path and Everything adds the transform. A style attribute passes here whole and is
// filtered by property in copyPassed.
bool passes(std::string_view name, Reach reach) {
  if (foreign(name) || name == "id") return false;
  if (reach == Reach::Everything) return true;
  if (std::find(kPlacement.begin(), kPlacement.end(), name) != kPlacement.end()) return false;
  return reach == Reach::ClipRoot || std::find(kClipping.begin(), kClipping.end(), name) == kClipping.end();
}

// Copies what an ancestor passes on to the drawings inside it.
void copyPassed(pugi::xml_node from, Reach reach, pugi::xml_node to) {
  // True only for the document element, whose parent is the document node. Its wrapper is a plain
  // group, so the page size must not come along.
  bool page = from.parent() == from.root();
  for (auto attribute : from.attributes()) {
    std::string_view name = attribute.name();
    if (!passes(name, reach) || (page && kPageAttributes.count(name))) continue;
    if (name == "style" && reach != Reach::Everything) {
      // A style can hide the same properties that passes() refuses as attributes. With
      // Reach::Paint, "opacity:0.5;fill:red" keeps only the fill, and a style left empty is not
      // written at all.
      auto dropped = kPlacement;
      if (reach == Reach::Paint) dropped.insert(dropped.end(), kClipping.begin(), kClipping.end());
      std::string style = withoutProperties(attribute.value(), dropped);
      if (!style.empty()) to.append_attribute("style") = style.c_str();
      continue;
    }
    to.append_attribute(attribute.name()) = attribute.value();
  }
}

// The ids that a text refers to: "#id" as a whole, or url(#id) anywhere in it.
void idsIn(std::string_view text, bool isHref, std::vector<std::string>& out) {
  if (isHref) {
    if (startsWith(text, "#")) out.emplace_back(text.substr(1));
    return;
  }
  // For url('#glow') the text after the bracket loses its quote and becomes #glow'), the search
  // for an end stops at index 5, and the four characters from index 1 give glow. Without a closing
  // character the rest of the text is taken.
  for (auto at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at + 4)) {
    auto rest = trim(text.substr(at + 4));
    if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) rest.remove_prefix(1);
    if (!startsWith(rest, "#")) continue;
    auto end = rest.find_first_of(")\"' ");
    out.emplace_back(rest.substr(1, end == std::string_view::npos ? end : end - 1));
  }
}

void idsOfAttributes(pugi::xml_node node, std::vector<std::string>& out) {
  for (auto attribute : node.attributes()) {
    std::string_view name = attribute.name();
    idsIn(attribute.value(), name == "href" || name == "xlink:href", out);
  }
}

void idsOfTree(pugi::xml_node node, std::vector<std::string>& out) {
  idsOfAttributes(node, out);
  if (std::string_view(node.name()) == "style") idsIn(node.child_value(), false, out);
  for (auto child : node.children()) {
    if (child.type() == pugi::node_element) idsOfTree(child, out);
  }
}

// Files that a drawing names: a piece stands alone and cannot reach them.
void externalReferences(pugi::xml_node node, std::vector<std::string>& out) {
  for (auto attribute : node.attributes()) {
    std::string_view name = attribute.name(), value = attribute.value();
    bool href = name == "href" || name == "xlink:href";
    if (href && !value.empty() && !startsWith(value, "#") && !startsWith(value, "data:"))
      out.emplace_back(value);
  }
  for (auto child : node.children()) {
    if (child.type() == pugi::node_element) externalReferences(child, out);
  }
}

// A node counts as within itself, so callers that compare members of one list must exclude equal
// nodes first.
bool within(pugi::xml_node node, pugi::xml_node ancestor) {
  for (auto at = node; at; at = at.parent()) {
    if (at == ancestor) return true;
  }
  return false;
}

// pugixml may hand over its output in several chunks, so each write appends.
struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, std::size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
};

}  // namespace

ArtDocument::ArtDocument(std::string_view text, std::string fileName)
    : text_(text), fileName_(std::move(fileName)) {
  // Line starts for lineOf: "ab\ncd" gives 0 and 3. They are filled before parsing so that a parse
  // error can already be given a line.
  lineStarts_.push_back(0);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    if (text_[i] == '\n') lineStarts_.push_back(i + 1);
  }
  // The encoding is stated so that pugixml does not convert the text. Its offsets then index
  // text_, on which the line numbers rest.
  auto result = doc_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    error_ = std::string("the XML does not read: ") + result.description();
    errorWhere_ = fileName_ + ":" + std::to_string(lineOf(result.offset));
    return;
  }
  // When an id occurs twice, emplace keeps the element met first and ignores the later one.
  for (auto node : doc_.select_nodes("//*[@id]"))
    ids_.emplace(node.node().attribute("id").value(), node.node());
  for (auto node : doc_.select_nodes("//*[local-name()='style']")) styles_.push_back(node.node());
}

int ArtDocument::lineOf(std::ptrdiff_t offset) const {
  auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(offset));
  return static_cast<int>(after - lineStarts_.begin());
}

std::string ArtDocument::where(pugi::xml_node node) const {
  return fileName_ + ":" + std::to_string(lineOf(node.offset_debug()));
}

pugi::xml_node ArtDocument::byId(std::string_view id) const {
  auto found = ids_.find(id);
  return found == ids_.end() ? pugi::xml_node() : found->second;
}

// Collects the elements to put in defs by working through a list of pending ids. The ids come from
// the drawings with all they hold, from the ancestors' attributes only, and from every style
// sheet, since each piece receives all the sheets.
std::vector<pugi::xml_node> ArtDocument::referenced(const std::vector<pugi::xml_node>& nodes,
                                                    const std::vector<Wrap>& chain,
                                                    PieceFaults& faults) const {
  std::vector<std::string> pending;
  for (auto node : nodes) idsOfTree(node, pending);
  for (auto& wrap : chain) idsOfAttributes(wrap.node, pending);
  for (auto style : styles_) idsOfTree(style, pending);
  std::set<std::string, std::less<>> seen;
  std::vector<pugi::xml_node> found;
  while (!pending.empty()) {
    std::string id = std::move(pending.back());
    pending.pop_back();
    // Each id is handled once. This ends the loop when two elements refer to each other, and
    // reports a missing id only once per piece.
    if (!seen.insert(id).second) continue;
    pugi::xml_node target = byId(id);
    if (!target) {
      faults.missing.push_back(id);
      continue;
    }
    // A target inside the drawing is copied with it, and its own references are already pending,
    // because idsOfTree walked the whole drawing.
    bool inside = std::any_of(nodes.begin(), nodes.end(), [&](auto node) { return within(target, node); });
    bool around = std::any_of(nodes.begin(), nodes.end(), [&](auto node) { return within(node, target); });
    if (inside || around) continue;
    found.push_back(target);
    idsOfTree(target, pending);
  }
  // An element inside another that is copied anyway comes along with it.
  std::erase_if(found, [&](pugi::xml_node node) {
    return std::any_of(found.begin(), found.end(),
                       [&](auto other) { return other != node && within(node, other); });
  });
  // File order makes the piece independent of the order in which the references were found.
  std::sort(found.begin(), found.end(), [](auto a, auto b) { return a.offset_debug() < b.offset_debug(); });
  return found;
}

std::string ArtDocument::piece(const std::vector<pugi::xml_node>& nodes, const std::vector<Wrap>& chain,
                               bool nodeIsClip, PieceFaults& faults) const {
  pugi::xml_document out;
  auto svg = out.append_child("svg");
  svg.append_attribute("xmlns") = kSvgNamespace.data();
  svg.append_attribute("xmlns:xlink") = kXlinkNamespace.data();
  for (auto style : styles_) svg.append_copy(style);
  auto targets = referenced(nodes, chain, faults);
  for (auto node : nodes) externalReferences(node, faults.external);
  if (!targets.empty()) {
    auto defs = svg.append_child("defs");
    for (auto target : targets) sanitise(defs.append_copy(target));
  }
  pugi::xml_node parent = svg;
  // The chain is outermost first, so each group nests in the one before and a nearer ancestor's
  // paint overrides a farther one's, as in the file.
  for (auto& wrap : chain) {
    auto group = parent.append_child("g");
    copyPassed(wrap.node, wrap.reach, group);
    parent = group;
  }
  for (auto node : nodes) {
    auto copy = parent.append_copy(node);
    sanitise(copy);
    // The single node is the clip itself. Its placement is already in the ChildDef, so it is taken
    // off the copy, both as attributes and inside the style.
    if (nodeIsClip) {
      for (auto name : kPlacement) copy.remove_attribute(name.data());
      if (auto style = copy.attribute("style")) style = withoutProperties(style.value(), kPlacement).c_str();
    }
  }
  StringWriter writer;
  out.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
  return writer.text;
}

}  // namespace rt::art
