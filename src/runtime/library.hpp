#pragma once
// The art library: symbols read from SVG files, made by name, and the classes that symbols are bound to.
// Reading the files reads only their structure; asking for a symbol or making one rasterises nothing and
// parses no drawing. The runtime owns one library; it must outlive the clips that it makes.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/clip.hpp"
#include "runtime/error.hpp"
#include "runtime/symbol.hpp"

namespace rt {

// A fault found in the art: where it is and what is wrong.
struct ArtProblem {
  std::string where;  // file:line
  std::string what;
  std::string text() const { return where + ": " + what; }
};

struct ArtCheck {
  bool classes = false;   // every data-class must be bound (only once the game has bound its classes)
  bool drawings = false;  // every drawing must read in librsvg (parses them all: for tools and tests)
};

class Library {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;

  Library() = default;
  // Clips keep a pointer to the library that made them, to build their frames' children.
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // Reads every .svg file below the folder, in name order; problems are collected, not thrown.
  void loadFolder(const std::filesystem::path& folder);
  void loadFile(const std::filesystem::path& file);
  void loadText(std::string_view svg, std::string_view fileName);  // for tests
  // Problems met while reading: unknown attributes, bad numbers, names used twice, and the like.
  const std::vector<ArtProblem>& problems() const { return problems_; }
  // The problems read so far and those between symbols (missing symbols and masks, symbols that contain
  // themselves), once everything is read; with the options, unbound classes and unreadable drawings.
  std::vector<ArtProblem> check(ArtCheck options = {}) const;

  bool has(std::string_view symbol) const;
  const SymbolDef* find(std::string_view symbol) const;
  std::vector<std::string> symbolNames() const;  // in name order

  // Makes an instance of a symbol, of its bound class when it has one (a plain clip when that class is
  // not bound), and runs its first frame's scripts; throws ArtError when the symbol is missing.
  std::shared_ptr<Clip> create(std::string_view symbol) const;
  template <class T>
  std::shared_ptr<T> create(std::string_view symbol) const {
    auto made = std::dynamic_pointer_cast<T>(create(symbol));
    if (!made) throw ArtError("symbol " + std::string(symbol) + " is not of the class asked for");
    return made;
  }
  // Makes an instance without running its first frame's script (for children built by a timeline).
  std::shared_ptr<Clip> build(std::string_view symbol) const;
  std::shared_ptr<Clip> build(const std::shared_ptr<const SymbolDef>& def) const;

  // Binds a class name (the data-class of symbols) to a C++ type deriving from Clip.
  template <class T>
  static void bindClass(const std::string& className) {
    static_assert(std::is_base_of_v<Clip, T>, "symbols bind to clip classes");
    classes()[className] = [] { return std::static_pointer_cast<Clip>(rt::make<T>()); };
  }
  static bool classBound(std::string_view className);

  // Lets go of the parsed trees of drawings that no shape shows any more (those of screens that were
  // left); they are read again when next drawn. How many it let go.
  int letGoOfUnshownDrawings() const;

  // Sounds: names of the sound files (file stems of the .ogg files in the folder).
  void loadSounds(const std::filesystem::path& folder);
  bool hasSound(std::string_view name) const;
  std::filesystem::path soundFile(std::string_view name) const;  // empty when there is none
  std::vector<std::string> soundNames() const;

  // The symbol the library is making right now and the library making it, for Clip's constructor;
  // taken once.
  struct Building {
    std::shared_ptr<const SymbolDef> def;
    const Library* library = nullptr;
  };
  static std::optional<Building> takeBuilding();

 private:
  static std::map<std::string, Factory, std::less<>>& classes();
  void add(std::shared_ptr<const SymbolDef> def);
  std::map<std::string, std::shared_ptr<const SymbolDef>, std::less<>> symbols_;
  std::map<std::string, std::filesystem::path, std::less<>> sounds_;
  std::vector<ArtProblem> problems_;
};

template <class T>
T& Container::require(std::string_view name) const {
  T* found = child<T>(name);
  if (!found) throw ArtError(this->name() + " has no child " + std::string(name) + " of the kind asked for");
  return *found;
}

}  // namespace rt
