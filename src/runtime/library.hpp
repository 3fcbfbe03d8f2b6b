#pragma once
// The art library: symbols read from SVG files, made by name, and the classes that symbols are bound to.
// Reading the files reads only their structure; asking for a symbol or making one rasterises nothing.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip.hpp"
#include "runtime/error.hpp"
#include "runtime/symbol.hpp"

namespace rt {

// A fault found in the art: where it is and what is wrong.
struct ArtProblem {
  std::string where;  // file:line
  std::string what;
};

class Library {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;

  // Reads every .svg file below the folder; problems are collected, not thrown.
  void loadFolder(const std::filesystem::path& folder);
  void loadFile(const std::filesystem::path& file);
  void loadText(std::string_view svg, std::string_view fileName);  // for tests
  const std::vector<ArtProblem>& problems() const { return problems_; }
  // Checks references between symbols and to bound classes once everything is read.
  std::vector<ArtProblem> check() const;

  bool has(std::string_view symbol) const;
  const SymbolDef* find(std::string_view symbol) const;
  std::vector<std::string> symbolNames() const;

  // Makes an instance of a symbol, of its bound class when it has one; throws ArtError when missing.
  std::shared_ptr<Clip> create(std::string_view symbol) const;
  template <class T>
  std::shared_ptr<T> create(std::string_view symbol) const {
    auto made = std::dynamic_pointer_cast<T>(create(symbol));
    if (!made) throw ArtError("symbol " + std::string(symbol) + " is not of the class asked for");
    return made;
  }
  // Makes an instance without running its first frame's script (for children built by a timeline).
  std::shared_ptr<Clip> build(std::string_view symbol) const;

  // Binds a class name (the data-class of symbols) to a C++ type deriving from Clip.
  template <class T>
  static void bindClass(const std::string& className) {
    classes()[className] = [] { return std::static_pointer_cast<Clip>(rt::make<T>()); };
  }
  static bool classBound(std::string_view className);

  // Sounds: names of the sound files beside the art.
  void loadSounds(const std::filesystem::path& folder);
  bool hasSound(std::string_view name) const;
  std::filesystem::path soundFile(std::string_view name) const;

  // The symbol the library is making right now, for Clip's constructor; taken once.
  static std::shared_ptr<const SymbolDef> takeBuilding();

 private:
  static std::map<std::string, Factory, std::less<>>& classes();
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
