#pragma once
// The loader's reading of single elements: our data- attributes by the role that the element plays
// (which of them belong where), SVG's own placement, opacity and visibility, text fields, and the frame
// checks of a finished clip. Every fault becomes a problem with its file, line and symbol. Internal to
// the library's loader.

#include <pugixml.hpp>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art_document.hpp"
#include "runtime/library.hpp"
#include "runtime/symbol.hpp"

namespace rt::art {

enum class Role { Symbol, Clip, Instance, Text, Extent, Drawing };

pugi::xml_attribute dataAttribute(pugi::xml_node node, std::string_view key);
bool hasData(pugi::xml_node node);
// Names of symbols, instances and classes: letters, digits, _ and -.
bool identifier(std::string_view name);

class Reader {
 public:
  Reader(const ArtDocument& doc, std::vector<ArtProblem>& problems) : doc_(doc), problems_(problems) {}

 protected:
  void problem(pugi::xml_node node, const std::string& owner, const std::string& message);
  // Reports data- attributes that are unknown or do not belong on the role, and marks them read.
  void validate(pugi::xml_node node, Role role, const std::string& owner);
  void markRead(pugi::xml_node node) { read_.insert(node); }
  // Reports the data- attributes below `root` that nothing read.
  void reportUnread(pugi::xml_node root);

  // data-class, data-frames, data-labels, data-stops; returns whether data-frames was given.
  bool readClipAttributes(pugi::xml_node node, SymbolDef& def);
  // data-span, data-keys, data-mask.
  void readChildLevel(pugi::xml_node node, ChildDef& def, const std::string& owner);
  // Works out the frame count when the art left it out, and checks frames, names and masks.
  void finishClip(SymbolDef& def, bool framesGiven);

  Matrix ownTransform(pugi::xml_node node, const std::string& owner);
  Matrix useOffset(pugi::xml_node node, const std::string& owner);  // a <use>'s x and y
  double opacity(pugi::xml_node node, const std::string& owner);
  static bool hidden(pugi::xml_node node);
  std::optional<Rect> rectangle(pugi::xml_node node, const std::string& owner);

  TextDef textField(pugi::xml_node node, const std::string& owner);
  // Where the field's box lies from the text's anchor point (x, y on the baseline).
  Matrix textBoxOffset(pugi::xml_node node, const TextDef& field, const std::string& owner);

  // Whether the element carries the flag attribute; a value other than empty or true is a problem.
  bool flagAttribute(pugi::xml_node node, std::string_view key, const std::string& owner);

  const ArtDocument& doc_;

 private:
  // Reads an attribute's value; a value that does not read becomes a problem and nothing.
  template <class Read>
  auto attempt(pugi::xml_node node, const std::string& owner, Read read) -> std::optional<decltype(read())>;
  double numberAttribute(pugi::xml_node node, const char* name, double fallback, const std::string& owner);
  void checkFrames(const SymbolDef& def, const ChildDef& child);
  void checkNames(const SymbolDef& def);

  std::vector<ArtProblem>& problems_;
  std::set<pugi::xml_node> read_;
};

}  // namespace rt::art
