#pragma once
// Drawn clips: containers with numbered and labelled frames. A clip made from a library symbol builds the
// children of its current frame from the symbol's timeline; a child that spans only some frames is built
// afresh whenever those frames are entered, and removed when they are left. A frame's script runs on
// entering it (a parent's before its children's); going to the frame already showing, or skipping over a
// frame, runs nothing. A clip's parent owns it; the library that made it must outlive it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/callback.hpp"
#include "runtime/display.hpp"
#include "runtime/graphics.hpp"
#include "runtime/symbol.hpp"

namespace rt {

class Library;

class Clip : public Container {
 public:
  // Builds from the library symbol being made, when the library makes this clip; otherwise an empty clip
  // of one frame. The children of the first frame exist once this constructor returns, so a derived
  // class's constructor can require<T>() them; its first frame's script runs only after construction.
  Clip();
  ~Clip() override;

  const SymbolDef* symbol() const { return def_.get(); }
  const std::string& symbolName() const;

  // The clip's own vector drawing, beneath its children.
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  int currentFrame() const { return frame_; }
  int totalFrames() const;
  const std::vector<FrameLabel>& labels() const;
  // The label on the current frame or the last one before it; "" when none.
  std::string currentLabel() const;
  // The label exactly on the current frame, or "".
  std::string currentFrameLabel() const;
  // The frame of a label; when several share the name the last wins; -1 when there is none.
  int frameOf(std::string_view label) const;

  // Frames outside 1..totalFrames are taken as the nearest end; an unknown label throws ArtError.
  bool isPlaying() const { return playing_; }
  void play();
  void stop();
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  // One frame on or back, then stopped; at either end the clip only stops.
  void nextFrame();
  void prevFrame();

  // A script for a frame (from 1); a later script for the same frame replaces it. The art's stops are
  // no scripts: a stop halts the playhead first, then the frame's script runs (and may play on).
  void addFrameScript(int frame, Action script);

  // Extents count for bounds and take no taps.
  const std::optional<Rect>& extent() const { return extent_; }
  void setExtent(std::optional<Rect> e);

  Rect contentBounds() const override;
  bool hitsOwnContent(Point local) const override;

  // The runtime's tick: a playing clip moves to its next frame, wrapping to 1 after the last. A clip
  // made during the current tick waits for the next one, so its first frame shows.
  void advance();
  // Runs the scripts of frames entered since the clip was made, parents first; the library calls it.
  void runPendingScripts();

 private:
  using Built = std::vector<std::shared_ptr<Clip>>;
  void enter(int frame);
  // Removes the children that the frame does not span and builds those it does that are not here yet;
  // returns the clips built, whose first frame's scripts are still to run.
  Built buildFrame(int frame);
  DisplayPtr makeChild(const ChildDef& def) const;
  void insertChild(std::size_t defIndex, const DisplayPtr& child);
  void linkMasks();
  void applyMotion(DisplayObject& child, const ChildDef& def, int frame) const;
  void runScript(int frame);
  bool stopsOn(int frame) const;
  int resolve(std::string_view label) const;
  int clampFrame(int frame) const;

  std::shared_ptr<const SymbolDef> def_;
  const Library* library_ = nullptr;
  Graphics graphics_;
  std::optional<Rect> extent_;
  int frame_ = 1;
  bool playing_ = false;
  bool scriptPending_ = false;
  std::optional<std::uint64_t> bornTick_;  // the runtime's tick count when the clip was made
  std::map<int, Action> scripts_;
  // Timeline children built and not yet left behind, by index into the symbol's child list. An entry
  // stays while its span lasts even when the game removed the child, so it is not built again.
  std::vector<std::pair<std::size_t, std::weak_ptr<DisplayObject>>> built_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace rt
