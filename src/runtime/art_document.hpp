#pragma once
// One art file as the loader reads it: its XML with line numbers, its elements by id and its style
// sheets, and the making of a standalone SVG document for each plain drawing in it. Internal to the
// library's loader.

#include <pugixml.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rt::art {

// How much of an ancestor's attributes reaches a drawing inside it.
enum class Reach {
  Paint,       // paint only: the ancestor lies outside the clip that holds the drawing
  ClipRoot,    // paint and clipping but no placement or visibility: that is the clip's own
  Everything,  // a layer inside the clip: its transform and opacity too
};

// What keeps a drawing from standing alone: ids it refers to that the file lacks, and other files.
struct PieceFaults {
  std::vector<std::string> missing;
  std::vector<std::string> external;
};

struct Wrap {
  pugi::xml_node node;
  Reach reach;
};

class ArtDocument {
 public:
  ArtDocument(std::string_view text, std::string fileName);
  ArtDocument(const ArtDocument&) = delete;
  ArtDocument& operator=(const ArtDocument&) = delete;

  const std::string& error() const { return error_; }  // empty when the XML reads
  const std::string& errorWhere() const { return errorWhere_; }
  pugi::xml_node root() const { return doc_.document_element(); }
  std::string where(pugi::xml_node node) const;  // file:line
  pugi::xml_node byId(std::string_view id) const;

  // A standalone SVG document of `nodes` (siblings, in order) inside wrappers that carry what `chain`
  // (the ancestors, outermost first) passes on, with the style sheets and every element that they refer
  // to. With `nodeIsClip` the single node is itself a clip, so its placement is left out.
  std::string piece(const std::vector<pugi::xml_node>& nodes, const std::vector<Wrap>& chain, bool nodeIsClip,
                    PieceFaults& faults) const;

 private:
  int lineOf(std::ptrdiff_t offset) const;
  std::vector<pugi::xml_node> referenced(const std::vector<pugi::xml_node>& nodes,
                                         const std::vector<Wrap>& chain, PieceFaults& faults) const;

  std::string text_;  // node offsets index this copy
  std::string fileName_;
  pugi::xml_document doc_;
  std::string error_, errorWhere_;
  std::vector<std::size_t> lineStarts_;
  std::map<std::string, pugi::xml_node, std::less<>> ids_;
  std::vector<pugi::xml_node> styles_;
};

}  // namespace rt::art
