#pragma once
// Drawings larger than about a screen, shown from square tiles of raster pixels, each cached on its own,
// so that only what can be seen is rasterised and held: the first frame of a large backdrop paints only
// its part on screen, and a pan brings in only the tiles that come into view. Tiles land pixel for pixel
// side by side, and each keeps its own opaque area so that composing them stays a copy. While the size
// changes, tiles of a near size (or a whole raster of one) are scaled. Turned drawings are drawn whole as
// before. Used by the drawing of leaves only.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/render_raster.hpp"

namespace rt {

// A drawing at one scale recorded as Cairo's drawing commands, made when its first tile is painted.
// Each tile replays it, and Cairo leaves out the commands that lie outside the tile: librsvg walks the
// drawing once, not once for every tile (which cost several milliseconds a tile).
struct TileRecording {
  TileRecording() = default;
  ~TileRecording();
  TileRecording(const TileRecording&) = delete;
  TileRecording& operator=(const TileRecording&) = delete;
  cairo_surface_t* surface = nullptr;  // a recording surface, once made
};

// The recordings of the drawings whose tiles are being made, kept for a while after their last use
// (a pan makes a few tiles every so often). Owned by the renderer; used on one thread at a time.
class TileRecordings {
 public:
  // The recording of the drawing at this scale, made afresh for another version; marks it used now.
  std::shared_ptr<TileRecording> of(SourceKey drawing, std::uint64_t version, double sx, double sy,
                                    double nowMs);
  // Lets go of the recordings that were not used lately.
  void frameDone(double nowMs);
  void clear() { held_.clear(); }

 private:
  struct Key {
    std::uint64_t id;
    std::int64_t qx, qy;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Held {
    std::uint64_t version = 0;
    double usedAtMs = 0;
    std::shared_ptr<TileRecording> recording;
  };
  std::unordered_map<Key, Held, KeyHash> held_;
};

// Whether the drawing shows from tiles under this matrix: a piece of art larger than the frame tiles,
// not turned.
bool showsInTiles(const FrameContext& f, const Drawable& d, const Matrix& m, double sx, double sy);
// Shows the drawing from its tiles at scale (sx, sy), the matrix's: those that hold what is seen
// (`seenLocal`, in its own units), made where missing; while the size changes, tiles of a near size.
void drawTiled(FrameContext& f, const Drawable& d, DisplayObject& owner, const Matrix& m, double alpha,
               const Rect& seenLocal, double sx, double sy);
// Shows the tiles of the size at which the drawing last showed from tiles, when that size is near
// enough to stand in for (sx, sy), making those of them that are missing; false when there are none.
bool drawTileStandIn(FrameContext& f, const Drawable& d, DisplayObject& owner, const Matrix& m, double alpha,
                     const Rect& seenLocal, double sx, double sy);

}  // namespace rt
