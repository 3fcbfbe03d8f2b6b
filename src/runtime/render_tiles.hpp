#pragma once
// Drawings larger than about a screen, shown from square tiles of raster pixels, each cached on its own,
// so that only what can be seen is rasterised and held: the first frame of a large backdrop paints only
// its part on screen, and a pan brings in only the tiles that come into view. Tiles land pixel for pixel
// side by side, and each keeps its own opaque area so that composing them stays a copy. While the size
// changes, tiles of a near size (or a whole raster of one) are scaled. Turned drawings are drawn whole as
// before. Used by the drawing of leaves only.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "runtime/render_raster.hpp"

namespace rt {

// A drawing at one scale recorded as Cairo's drawing commands, made when its first tile is painted.
// Each tile replays a recording, and Cairo leaves out the commands that lie outside the tile: librsvg
// walks the drawing once, not once for every tile (which cost several milliseconds a tile).
//
// A recording is replayed by one thread at a time: Cairo keeps its index of the commands in view on
// the recording itself, and the groups that the drawing composes apart are recordings within it. So
// threads painting tiles of one drawing side by side each take a recording of their own. Another is
// made (librsvg walking the drawing again) once the last walk is done, while more tiles wait than
// there are recordings: walks of one drawing go one at a time, through its one tree.
class TileRecording {
 public:
  TileRecording(std::function<void(cairo_t*)> paint, double sx, double sy);
  ~TileRecording();
  TileRecording(const TileRecording&) = delete;
  TileRecording& operator=(const TileRecording&) = delete;

  // A free recording, taken until it is given back; null when every one made is in use, or none is
  // made yet.
  cairo_surface_t* tryTake();
  // Whether one more recording is to be made now, while `tilesLeft` tiles still wait for one (with
  // `onlyFirst`, only while none is made); if so it counts as being made, and the caller makes it.
  bool startMaking(int tilesLeft, bool onlyFirst);
  // Makes a recording, free for the taking: librsvg walks the drawing, one walk of it at a time.
  void make();
  // Replays a taken recording into the context, which is set to the drawing's units.
  void replay(cairo_t* cr, cairo_surface_t* recording);
  void giveBack(cairo_surface_t* recording);
  // Paints with a free recording, or with one made for it: for a tile painted alone.
  void paint(cairo_t* cr);
  // The drawing as it paints, brought up to date for every frame that shows it.
  void setPaint(std::function<void(cairo_t*)> paint) { paint_ = std::move(paint); }

 private:
  // Counts a recording as being made (under the mutex).
  void countMaking() {
    ++made_;
    ++walking_;
  }
  std::function<void(cairo_t*)> paint_;
  double sx_, sy_;
  std::mutex mutex_;
  std::vector<cairo_surface_t*> free_;
  int made_ = 0, walking_ = 0;
};

// The recordings of the drawings whose tiles are being made, kept for a while after their last use
// (a pan makes a few tiles every so often). Owned by the renderer; used on one thread at a time.
class TileRecordings {
 public:
  // The recording of the drawing at this scale, made afresh for another version; marks it used now.
  std::shared_ptr<TileRecording> of(SourceKey drawing, std::uint64_t version, double sx, double sy,
                                    double nowMs, const std::function<void(cairo_t*)>& paint);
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
