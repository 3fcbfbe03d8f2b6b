#pragma once
// A frame as a list of drawing steps: the renderer's walk records them, and they are then played onto
// the target. Comparing a frame's steps with the last frame's tells which pixels changed, so only those
// are composed again. Owned by the renderer; a step keeps the pixels it shows alive.

#include <cairo.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display.hpp"
#include "runtime/render_cache.hpp"

namespace rt {

// A turned window that a step is seen through: the device points of its corners.
struct ClipShape {
  std::array<Point, 4> corners;
  friend bool operator==(const ClipShape&, const ClipShape&) = default;
};

struct StepGroup;

struct DrawStep {
  // Pixels placed on the device by `toDevice` (translations already snapped where they land pixel for
  // pixel), at an opacity, smoothed or not.
  cairo_surface_t* pixels = nullptr;
  std::shared_ptr<const void> keep;  // keeps the pixels alive
  std::uint64_t stamp = 0;           // changes whenever the pixels do
  // Whether the stamp alone tells these pixels from all others (those of rasters), so that a frame
  // once played need not keep them alive to be told from the next.
  bool stampTells = false;
  Matrix toDevice;
  double alpha = 1;
  bool smooth = false;
  std::optional<Rect> opaque;  // device pixels of it that are fully opaque and may simply be copied
  // Per row of its pixels, a run that is fully opaque (none: not known); what lies beneath it there is
  // hidden. Kept alive with the pixels.
  const std::vector<RowSpan>* opaqueRows = nullptr;
  // Where it can be seen: whole device pixels, within any turned windows.
  Rect clip;
  std::vector<ClipShape> shapes;
  Rect bounds;  // the device pixels it may change
  // Or a group of steps composed apart, then painted with its glow, through its mask, at its opacity.
  std::unique_ptr<StepGroup> group;
};
using Steps = std::vector<DrawStep>;

struct StepGroup {
  Steps content;
  std::optional<Steps> mask;
  std::optional<Glow> glow;
  double scaleX = 1, scaleY = 1;  // of the glow
  double alpha = 1;
  // A group that the last frame showed alike is composed once over all of its step's bounds and then
  // painted from these pixels, while what lies under or over it changes.
  bool steady = false;
  std::shared_ptr<cairo_surface_t> composed;
};

// The device pixels (a rectangle around them) where two frames differ.
Rect damageBetween(const Steps& before, const Steps& now);
// Whether the first steps (one, or the tiles of one drawing) cover the area with opaque pixels that they
// copy, so the area needs no clearing.
bool coversOpaquely(const Steps& steps, const Rect& area);
// Marks the groups of `now` that `before` showed alike as steady, and hands them what was composed of
// them.
void carryComposedGroups(const Steps& before, Steps& now);
// Composes the groups that show within the area and are steady or glow (a glow spreads from all of its
// group, wherever the area ends), where they have not been composed yet.
void composeGroupsWhole(const Steps& steps, const Rect& area);
// A rough cost of playing each row of the area, in the time it takes to copy a pixel, so that the area
// can be cut into bands of rows that cost alike: a filtered or turned pixel costs many copied ones.
std::vector<double> rowCosts(const Steps& steps, const Rect& area);
// Makes the pixels of the steps readable straight from memory; before playing them, once a frame.
void flushSources(const Steps& steps);
// Lets go of the pixels that the steps need not keep once played: a frame kept to be compared with the
// next holds no rasters that the cache has let go of (at a change of screen, all of the last screen's).
void letGoOfRasters(Steps& steps);
// Plays the steps onto the context (at the identity matrix) within the area of whole device pixels.
// `target`, when given, is the surface the context draws straight onto, so opaque pixels may be copied.
void play(cairo_t* cr, cairo_surface_t* target, const Steps& steps, const Rect& area);

}  // namespace rt
