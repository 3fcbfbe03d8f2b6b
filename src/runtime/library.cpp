#include "runtime/library.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>
#include <stop_token>
#include <thread>
#include <utility>

#include "runtime/art_loader.hpp"
#include "runtime/svg.hpp"

namespace rt {
namespace {

// The symbol being made: Clip's constructor takes it before it builds its own children, so one slot
// serves however deeply symbols nest.
thread_local std::optional<Library::Building> building;
thread_local int buildDepth = 0;
// Deeper nesting than this means a symbol that holds itself.
constexpr int kDeepestNesting = 64;
// Instances made inside the making of another (by its scripts) are read ahead with it.
thread_local int createDepth = 0;
// Drawings are read ahead on at most this many threads.
constexpr unsigned kMostReaders = 7;

class NestingGuard {
 public:
  explicit NestingGuard(const SymbolDef& def) {
    if (buildDepth >= kDeepestNesting) {
      throw ArtError("symbol " + def.name + " (" + def.where + ") nests too deeply: does it hold itself?");
    }
    ++buildDepth;
  }
  ~NestingGuard() {
    --buildDepth;
    building.reset();
  }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
};

// Calls `fn` for every child of the symbol, and of the clips drawn in place inside it.
void eachChild(const SymbolDef& def, const std::function<void(const SymbolDef&, const ChildDef&)>& fn) {
  for (auto& child : def.children) {
    fn(def, child);
    if (child.inner) eachChild(*child.inner, fn);
  }
}

void eachInner(const SymbolDef& def, const std::function<void(const SymbolDef&)>& fn) {
  fn(def);
  for (auto& child : def.children) {
    if (child.inner) eachInner(*child.inner, fn);
  }
}

// A problem's file and line, to list problems in the order of the art.
std::pair<std::string_view, int> place(const ArtProblem& problem) {
  std::string_view where = problem.where;
  auto colon = where.rfind(':');
  if (colon == std::string_view::npos) return {where, 0};
  return {where.substr(0, colon), std::atoi(problem.where.c_str() + colon + 1)};
}

// The drawings that the object and its shown descendants show, not yet read.
void unreadDrawings(const DisplayObject& object, std::vector<std::shared_ptr<const SvgPiece>>& out) {
  if (!object.visible()) return;
  if (auto* shape = dynamic_cast<const SvgShape*>(&object)) {
    if (!shape->piece().parsed()) out.push_back(shape->piecePtr());
  } else if (auto* box = dynamic_cast<const Container*>(&object)) {
    for (const auto& child : box->children()) unreadDrawings(*child, out);
  }
}

// A few threads that read the drawings of new instances while the game goes on, so that the frame that
// first shows them finds them read, or waits only for the last of them, rather than reading them one
// after another. A drawing asked for while a thread reads it waits for that reading (each piece
// serialises its own); one asked for before its turn is read there and then, and skipped later.
class ReadAhead {
 public:
  static ReadAhead& threads() {
    static ReadAhead readAhead;
    return readAhead;
  }
  void read(std::vector<std::shared_ptr<const SvgPiece>> pieces) {
    std::lock_guard hold(mutex_);
    for (auto& piece : pieces) queue_.push_back(std::move(piece));
    wake_.notify_all();
  }
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

 private:
  ReadAhead() {
    unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < std::min(kMostReaders, cores - 1); ++i)
      threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
  }
  ~ReadAhead() {
    {
      std::lock_guard hold(mutex_);
      queue_.clear();
    }
    for (auto& thread : threads_) thread.request_stop();
  }
  void serve(const std::stop_token& stop) {
    for (;;) {
      std::shared_ptr<const SvgPiece> next;
      {
        std::unique_lock hold(mutex_);
        if (!wake_.wait(hold, stop, [this] { return !queue_.empty(); })) return;
        next = std::move(queue_.front());
        queue_.pop_front();
      }
      next->bounds();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::shared_ptr<const SvgPiece>> queue_;
  std::vector<std::jthread> threads_;  // last: they stop and are joined before the queue goes
};

// Has the drawings that a new instance shows read ahead. Hidden ones (a doll's items) are read when they
// first show.
void readShownDrawings(const Clip& made) {
  std::vector<std::shared_ptr<const SvgPiece>> unread;
  unreadDrawings(made, unread);
  if (unread.empty()) return;
  // The very first on this thread, so that librsvg has set itself up before threads share it.
  static bool firstRead = true;
  if (std::exchange(firstRead, false)) unread.front()->bounds();
  ReadAhead::threads().read(std::move(unread));
}

}  // namespace

void Library::loadFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  std::vector<std::filesystem::path> files;
  for (auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (auto& file : files) loadFile(file);
}

void Library::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problems_.push_back({file.string() + ":1", "the file cannot be read"});
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  loadText(text.str(), file.string());
}

void Library::loadText(std::string_view svg, std::string_view fileName) {
  auto loaded = art::load(svg, std::string(fileName));
  problems_.insert(problems_.end(), loaded.problems.begin(), loaded.problems.end());
  for (auto& def : loaded.symbols) add(def);
}

void Library::add(std::shared_ptr<const SymbolDef> def) {
  auto [at, fresh] = symbols_.emplace(def->name, def);
  if (!fresh) {
    problems_.push_back({def->where, def->name + ": a second symbol of that name (the first is at " +
                                         at->second->where + ")"});
  }
}

std::vector<ArtProblem> Library::check(ArtCheck options) const {
  std::vector<ArtProblem> found = problems_;
  auto report = [&](const std::string& where, const std::string& what) { found.push_back({where, what}); };
  for (auto& [name, def] : symbols_) {
    eachChild(*def, [&](const SymbolDef& owner, const ChildDef& child) {
      if (child.kind == ChildDef::Kind::Instance && !child.symbol.empty() && !has(child.symbol)) {
        report(child.where, owner.name + ": an instance of " + child.symbol + ", which the art lacks");
      }
      if (options.drawings && child.piece) {
        if (auto fault = child.piece->problem())
          report(child.where, owner.name + ": the drawing does not read: " + *fault);
      }
    });
    if (options.classes) {
      eachInner(*def, [&](const SymbolDef& clip) {
        if (!clip.className.empty() && !classBound(clip.className)) {
          report(clip.where,
                 clip.name + ": bound to the class " + clip.className + ", which the game does not bind");
        }
      });
    }
  }
  // A symbol that holds itself, directly or through others, could never be made.
  std::set<std::string, std::less<>> done, open;
  std::function<void(const SymbolDef&)> visit = [&](const SymbolDef& def) {
    open.insert(def.name);
    eachChild(def, [&](const SymbolDef& owner, const ChildDef& child) {
      const SymbolDef* target = child.symbol.empty() ? nullptr : find(child.symbol);
      if (!target || done.count(target->name)) return;
      if (open.count(target->name)) {
        report(child.where, owner.name + ": holds " + target->name + ", which holds it in turn");
      } else {
        visit(*target);
      }
    });
    open.erase(def.name);
    done.insert(def.name);
  };
  for (auto& [name, def] : symbols_) {
    if (!done.count(name)) visit(*def);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const ArtProblem& a, const ArtProblem& b) { return place(a) < place(b); });
  return found;
}

bool Library::has(std::string_view symbol) const {
  return symbols_.count(symbol) > 0;
}

const SymbolDef* Library::find(std::string_view symbol) const {
  auto found = symbols_.find(symbol);
  return found == symbols_.end() ? nullptr : found->second.get();
}

std::vector<std::string> Library::symbolNames() const {
  std::vector<std::string> names;
  for (auto& [name, def] : symbols_) names.push_back(name);
  return names;
}

std::shared_ptr<Clip> Library::create(std::string_view symbol) const {
  struct Depth {
    Depth() { ++createDepth; }
    ~Depth() { --createDepth; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
  };
  std::shared_ptr<Clip> clip;
  {
    Depth making;
    clip = build(symbol);
    clip->runPendingScripts();
  }
  if (createDepth == 0) readShownDrawings(*clip);
  return clip;
}

std::shared_ptr<Clip> Library::build(std::string_view symbol) const {
  auto found = symbols_.find(symbol);
  if (found == symbols_.end()) throw ArtError("the art has no symbol " + std::string(symbol));
  return build(found->second);
}

std::shared_ptr<Clip> Library::build(const std::shared_ptr<const SymbolDef>& def) const {
  NestingGuard guard(*def);
  building = Building{def, this};
  auto bound = def->className.empty() ? classes().end() : classes().find(def->className);
  if (bound != classes().end()) return bound->second();
  return rt::make<Clip>();
}

std::optional<Library::Building> Library::takeBuilding() {
  auto taken = std::move(building);
  building.reset();
  return taken;
}

bool Library::classBound(std::string_view className) {
  return classes().count(className) > 0;
}

std::map<std::string, Library::Factory, std::less<>>& Library::classes() {
  static std::map<std::string, Factory, std::less<>> bound;
  return bound;
}

int Library::letGoOfUnshownDrawings() const {
  int let = 0;
  for (const auto& [name, def] : symbols_) {
    eachInner(*def, [&](const SymbolDef& symbol) {
      for (const ChildDef& child : symbol.children) {
        if (child.piece && child.piece->letGoIfUnshown()) ++let;
      }
    });
  }
  return let;
}

void Library::loadSounds(const std::filesystem::path& folder) {
  std::error_code error;
  for (auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".ogg") {
      sounds_[entry.path().stem().string()] = entry.path();
    }
  }
}

bool Library::hasSound(std::string_view name) const {
  return sounds_.count(name) > 0;
}

std::filesystem::path Library::soundFile(std::string_view name) const {
  auto found = sounds_.find(name);
  return found == sounds_.end() ? std::filesystem::path() : found->second;
}

std::vector<std::string> Library::soundNames() const {
  std::vector<std::string> names;
  for (auto& [name, file] : sounds_) names.push_back(name);
  return names;
}

}  // namespace rt
