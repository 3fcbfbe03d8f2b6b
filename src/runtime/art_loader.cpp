/*
 * Walks the elements of an art file and builds a SymbolDef for each outermost data-symbol element.
 * Every child element is sorted into an instance, a text field, an extent, a clip drawn in place,
 * a layer or a plain drawing, and its ChildDef is appended in file order. A Context carries what
 * surrounding layers add, in two forms: as matrix, alpha and visibility for children with a place
 * of their own, and as a chain of ancestors for drawings, whose pieces repeat those ancestors as
 * groups. Neighbouring plain drawings wait in a run that must be flushed before anything else is
 * appended. Mistakes in the art are collected as problems and reading goes on; only XML that does
 * not parse ends it early.
 */
#include "runtime/art_loader.hpp"

#include <algorithm>
#include <set>

#include "runtime/art_document.hpp"
#include "runtime/art_reading.hpp"
#include "runtime/art_values.hpp"

namespace rt::art {
namespace {

// Elements that draw nothing where they stand: what lies in them shows only where it is referred to.
const std::set<std::string_view> kNotDrawn = {
    "title",    "desc",   "metadata",       "defs",           "style",   "script",
    "clipPath", "mask",   "linearGradient", "radialGradient", "pattern", "filter",
    "marker",   "symbol", "font",           "font-face",      "cursor",  "view"};

// Paint on an instance would not reach into the drawings of its symbol.
const std::vector<std::string_view> kPaint = {"fill",  "stroke",    "stroke-width", "color",
                                              "class", "clip-path", "mask",         "filter"};

// One of these data- attributes turns any element into a clip with a SymbolDef of its own. Those
// in kChildLevel do so only on a group that holds structure; on a plain drawing they merely give
// it a child of its own.
const std::vector<std::string_view> kClipMaking = {"name", "class", "frames", "labels", "stops", "whole"};
const std::vector<std::string_view> kChildLevel = {"span", "keys", "mask"};

bool hasAny(pugi::xml_node node, const std::vector<std::string_view>& keys) {
  for (auto key : keys) {
    if (dataAttribute(node, key)) return true;
  }
  return false;
}

class Loader : Reader {
 public:
  Loader(const ArtDocument& doc, Loaded& out) : Reader(doc, out.problems), out_(out) {}

  // Only outermost symbols start a read; one nested in another is reported instead. reportUnread
  // has to come last, because it goes by the marks that the reading leaves.
  void readAll() {
    for (auto found : doc_.root().select_nodes("//*[@data-symbol]")) {
      auto node = found.node();
      if (!insideSymbol(node.parent())) symbol(node);
    }
    reportUnread(doc_.root());
  }

 private:
  struct Context {
    SymbolDef& def;
    // Wrappers for the pieces. A layer's transform and opacity reach drawings through this chain,
    // and instances, texts and inner clips through placement and alpha below. Using both for one
    // child would apply them twice.
    std::vector<Wrap> chain;  // what reaches the drawings: ancestors, outermost first
    Matrix placement;         // of the layers inside the clip
    double alpha = 1;
    bool visible = true;
    std::vector<pugi::xml_node> run;  // plain drawings side by side, to become one piece
  };

  static bool insideSymbol(pugi::xml_node node) {
    for (; node; node = node.parent()) {
      if (dataAttribute(node, "symbol")) return true;
    }
    return false;
  }

  // Builds the chain by climbing from the parent to the document element and inserting each
  // ancestor at the front. The symbol's own element follows as ClipRoot, so its paint and clipping
  // apply but its placement does not.
  void symbol(pugi::xml_node node) {
    auto def = std::make_shared<SymbolDef>();
    def->name = dataAttribute(node, "symbol").value();
    def->where = doc_.where(node);
    if (!identifier(def->name)) problem(node, def->name, "a symbol name is letters, digits, _ and - only");
    validate(node, Role::Symbol, def->name);
    Context context{*def, {}, {}, 1, true, {}};
    for (auto at = node.parent(); at && at != doc_.root().parent(); at = at.parent()) {
      if (std::string_view(at.name()) != "defs")
        context.chain.insert(context.chain.begin(), {at, Reach::Paint});
    }
    context.chain.push_back({node, Reach::ClipRoot});
    fillClip(node, context);
    out_.symbols.push_back(std::move(def));
  }

  // The order matters: the clip's attributes say whether a frame count was given, the walk and the
  // last flush complete the children, and finishClip then counts and checks frames over all of
  // them.
  void fillClip(pugi::xml_node node, Context& context) {
    bool framesGiven = readClipAttributes(node, context.def);
    walk(node, context);
    flush(context);
    finishClip(context.def, framesGiven);
  }

  void walk(pugi::xml_node container, Context& context) {
    for (auto node : container.children()) {
      if (node.type() == pugi::node_element) child(node, context);
    }
  }

  // Tests run from the most specific to the least, and the first match wins. For example, a rect
  // with data-extent alone widens the clip's extent, but with a data-name too it becomes a clip of
  // its own. Elements that fall through every test are plain drawings.
  void child(pugi::xml_node node, Context& context) {
    std::string_view tag = node.name();
    if (tag.find(':') != std::string_view::npos || kNotDrawn.count(tag)) return;
    if (dataAttribute(node, "symbol")) {
      // Marked as read so that reportUnread does not report the same element again.
      markRead(node);
      problem(node, context.def.name, "a symbol cannot stand inside another: place it with data-use");
      return;
    }
    std::string used = instanceSymbol(node);
    if (!used.empty()) return instance(node, used, context);
    if (tag == "text" && dataAttribute(node, "field")) return text(node, context);
    if (tag == "rect" && dataAttribute(node, "extent") && !hasAny(node, kClipMaking))
      return extent(node, context);
    bool structured = tag == "g" && hasStructure(node);
    if (hasAny(node, kClipMaking) || (structured && hasAny(node, kChildLevel)))
      return inlineClip(node, context);
    if (structured) return layer(node, context);
    drawing(node, context);
  }

  void instance(pugi::xml_node node, const std::string& used, Context& context) {
    flush(context);
    ChildDef def = placed(node, Role::Instance, context);
    def.symbol = used;
    // The x and y of a <use> act inside its transform. With scale(2) and x="10", the symbol's
    // origin lands at 20.
    if (std::string_view(node.name()) == "use") def.matrix = def.matrix * useOffset(node, context.def.name);
    def.takesPressesWhole = flagAttribute(node, "whole", context.def.name);
    for (auto paint : kPaint) {
      if (node.attribute(paint.data())) {
        problem(node, context.def.name, std::string(paint) + " on an instance does not reach into " + used);
      }
    }
    auto elements = node.children();
    if (std::any_of(elements.begin(), elements.end(),
                    [](auto c) { return c.type() == pugi::node_element; })) {
      problem(node, context.def.name,
              "an instance of " + used + " draws its symbol; what lies inside it is not read");
    }
    context.def.children.push_back(std::move(def));
  }

  void text(pugi::xml_node node, Context& context) {
    flush(context);
    ChildDef def = placed(node, Role::Text, context);
    def.kind = ChildDef::Kind::Text;
    // The field is read before its offset is computed, because textBoxOffset needs the field's
    // width and font size.
    def.text = textField(node, context.def.name);
    def.matrix = def.matrix * textBoxOffset(node, def.text, context.def.name);
    context.def.children.push_back(std::move(def));
  }

  // Adds no child and draws nothing, so the current run is not flushed and drawings on both sides
  // of an extent can still join into one piece. Several extents in a clip, also from its layers,
  // are united into one box.
  void extent(pugi::xml_node node, Context& context) {
    validate(node, Role::Extent, context.def.name);
    flagAttribute(node, "extent", context.def.name);
    auto box = rectangle(node, context.def.name);
    if (!box) return;
    Rect placedBox = (context.placement * ownTransform(node, context.def.name)).apply(*box);
    context.def.extent = context.def.extent ? context.def.extent->united(placedBox) : placedBox;
  }

  void inlineClip(pugi::xml_node node, Context& context) {
    flush(context);
    ChildDef def = placed(node, Role::Clip, context);
    auto inner = std::make_shared<SymbolDef>();
    inner->name = context.def.name + "/" +
                  (def.name.empty() ? "line " + def.where.substr(def.where.rfind(':') + 1) : def.name);
    inner->where = def.where;
    Context innerContext{*inner, {}, {}, 1, true, {}};
    // Every wrap is reduced to Paint. The layers' placement is already in def.matrix and def.alpha
    // through placed(), so the inner clip starts again with a default placement and alpha 1.
    for (auto& wrap : context.chain) innerContext.chain.push_back({wrap.node, Reach::Paint});
    std::string_view tag = node.name();
    if (tag != "rect" && dataAttribute(node, "extent")) {
      problem(node, context.def.name, "data-extent belongs on a <rect>, whose box it gives");
    }
    if (tag == "g") {
      innerContext.chain.push_back({node, Reach::ClipRoot});
      fillClip(node, innerContext);
    } else {
      // Other elements have no children to walk: the whole element becomes the clip's one shape,
      // or, for a rect flagged as an extent, the clip has a box and nothing to draw.
      bool framesGiven = readClipAttributes(node, *inner);
      if (tag == "rect" && flagAttribute(node, "extent", inner->name)) {
        inner->extent = rectangle(node, inner->name);
      } else {
        inner->children.push_back(shape({node}, innerContext.chain, true, inner->name));
      }
      finishClip(*inner, framesGiven);
    }
    def.inner = std::move(inner);
    context.def.children.push_back(std::move(def));
  }

  // A layer makes no child of its own: its children go into the surrounding clip's def. Flushes on
  // both sides keep drawings with different chains out of one piece. Alphas multiply, so 0.5
  // inside 0.5 gives 0.25. The layer is not marked as read, so a stray data- attribute on it is
  // reported at the end.
  void layer(pugi::xml_node node, Context& context) {
    flush(context);
    Context inner{context.def,
                  context.chain,
                  context.placement * ownTransform(node, context.def.name),
                  context.alpha * opacity(node, context.def.name),
                  context.visible && !hidden(node),
                  {}};
    inner.chain.push_back({node, Reach::Everything});
    walk(node, inner);
    flush(inner);
  }

  void drawing(pugi::xml_node node, Context& context) {
    validate(node, Role::Drawing, context.def.name);
    if (hidden(node)) {
      problem(node, context.def.name, "a hidden drawing never shows: give it a data-name to make it a clip");
      return;
    }
    // Span, keys and mask belong to one child, so a drawing that has any of them cannot share a
    // run with its neighbours.
    if (!hasAny(node, kChildLevel)) {
      context.run.push_back(node);
      return;
    }
    flush(context);
    ChildDef def = shape({node}, context.chain, false, context.def.name);
    readChildLevel(node, def, context.def.name);
    context.def.children.push_back(std::move(def));
  }

  // Turns the waiting run into one shape child. Calling it with an empty run does nothing, so
  // callers need not check.
  void flush(Context& context) {
    if (context.run.empty()) return;
    context.def.children.push_back(shape(context.run, context.chain, false, context.def.name));
    context.run.clear();
  }

  // The child's matrix and alpha stay at their defaults, since the wrappers inside the piece carry
  // the layers' transform and opacity. Problems are reported at the first node, which stands for
  // the whole run.
  ChildDef shape(const std::vector<pugi::xml_node>& nodes, const std::vector<Wrap>& chain, bool nodeIsClip,
                 const std::string& owner) {
    ChildDef def;
    def.kind = ChildDef::Kind::Shape;
    def.where = doc_.where(nodes.front());
    PieceFaults faults;
    std::string document = doc_.piece(nodes, chain, nodeIsClip, faults);
    for (auto& id : faults.missing)
      problem(nodes.front(), owner, "the drawing refers to #" + id + ", which the file lacks");
    for (auto& file : faults.external) {
      problem(nodes.front(), owner,
              "the drawing refers to " + file + ": a drawing reaches only its own file");
    }
    def.piece = std::make_shared<SvgPiece>(std::move(document), def.where);
    return def;
  }

  // The name, span, keys and mask of a child, and its place, opacity and visibility in the clip.
  ChildDef placed(pugi::xml_node node, Role role, const Context& context) {
    validate(node, role, context.def.name);
    ChildDef def;
    def.where = doc_.where(node);
    def.matrix = context.placement * ownTransform(node, context.def.name);
    def.alpha = context.alpha * opacity(node, context.def.name);
    // A hidden layer hides everything placed in it, even a child that sets itself visible.
    def.visible = context.visible && !hidden(node);
    if (auto name = dataAttribute(node, "name")) {
      def.name = name.value();
      if (!identifier(def.name))
        problem(node, context.def.name, "an instance name is letters, digits, _ and - only");
    }
    readChildLevel(node, def, context.def.name);
    return def;
  }

  // data-use wins on any element. Otherwise a <use> counts if its target has data-symbol:
  // href="#b1", where b1 has data-symbol="Button", gives Button. An empty result means no
  // instance, and such a <use> is drawn like any other drawing.
  std::string instanceSymbol(pugi::xml_node node) const {
    if (auto used = dataAttribute(node, "use")) return used.value();
    if (std::string_view(node.name()) != "use") return {};
    if (auto target = hrefTarget(node)) {
      if (auto name = dataAttribute(target, "symbol")) return name.value();
    }
    return {};
  }

  // Whether a group holds anything of our structure, and so is a layer rather than one drawing.
  bool hasStructure(pugi::xml_node node) const {
    for (auto child : node.children()) {
      if (child.type() != pugi::node_element || kNotDrawn.count(child.name())) continue;
      if (hasData(child) || !instanceSymbol(child).empty() || hasStructure(child)) return true;
    }
    return false;
  }

  pugi::xml_node hrefTarget(pugi::xml_node node) const {
    auto href = node.attribute("href") ? node.attribute("href") : node.attribute("xlink:href");
    std::string_view value = href.value();
    // A lone "#" is refused by the size test. References to other files give a null node here and
    // are reported when the piece is made.
    return value.size() > 1 && value.front() == '#' ? doc_.byId(value.substr(1)) : pugi::xml_node();
  }

  Loaded& out_;
};

}  // namespace

// On a parse error the result holds that one problem and no symbols. Otherwise the symbols come
// back together with any problems, so a caller has to look at both. The document lives only during
// this call, and no pugixml node is stored in the result.
Loaded load(std::string_view text, const std::string& fileName) {
  Loaded out;
  ArtDocument doc(text, fileName);
  if (!doc.error().empty()) {
    out.problems.push_back({doc.errorWhere(), doc.error()});
    return out;
  }
  Loader(doc, out).readAll();
  return out;
}

}  // namespace rt::art
