#pragma once
// The caching renderer. Plain drawings are rasterised when first shown, at the size at which they show,
// and kept in a cache of bounded size; a frame only composes cached bitmaps. While a drawing's size keeps
// changing its nearest cached bitmap is scaled (bilinear), and it is rasterised anew once the size rests.
// A frame drawn onto the same target as the last one composes only the pixels that changed; a subtree
// that only moves as a whole shows from one layer raster. Screen, gallery and tests share this one path. The
// runtime owns one; a capture without a runtime makes its own.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "runtime/bitmap.hpp"
#include "runtime/display.hpp"

namespace rt {

struct RenderStats {
  std::uint64_t frames = 0;
  std::uint64_t rasterised = 0;  // drawings rasterised (whole or in part)
  std::uint64_t scaled = 0;      // drawings shown from a raster of another size
  std::uint64_t layered = 0;     // subtrees shown from one raster of them all
  Rect lastArea;                 // device pixels composed in the last frame: where it changed
  std::size_t cacheBytes = 0;
  std::size_t cacheEntries = 0;
};

class Renderer {
 public:
  // Unless a budget is set, the cache holds this many screens' worth of pixels, sized to the target of
  // the last frame: the drawings and layers of one screen with room for what a scroll or a zoom brings
  // in, and no more than a phone spares for one app's pictures.
  static constexpr double budgetScreens = 9;
  static std::size_t budgetFor(int widthPx, int heightPx);

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws `root` with `matrix` (root's coordinates to target pixels) over what the target holds, or over
  // `clearArgb` with `clearFirst`. The root's own place, opacity, visibility and mask are not applied.
  void draw(DisplayObject& root, BitmapData& target, const Matrix& matrix, bool clearFirst,
            std::uint32_t clearArgb = 0xff000000);
  // The same for a picture taken of the scene: every drawing at its exact size, nothing left settling,
  // and pictures smoothed only with `smoothing`.
  void capture(DisplayObject& root, BitmapData& target, const Matrix& matrix, bool smoothing = true);
  // Whether a later frame would differ although the scene has not changed (a size came to rest and is
  // due to be rasterised afresh).
  bool settling() const;
  // Drops cached bitmaps down to half the budget, but none that the last frame showed (all, with `all`).
  void trim(bool all = false);
  // A fixed budget in bytes, whatever the target's size.
  void setBudget(std::size_t bytes);
  // Threads besides the caller that compose large frames in bands (by default one per further core, up
  // to seven); 0 composes every frame on the caller.
  void setHelpers(int helpers);
  const RenderStats& stats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
