#pragma once
// The renderer's cache of rasters: drawings rasterised at a given scale, least recently used first out,
// within a budget of bytes. A raster may cover only part of its drawing (the part that could be seen).
// Owned by the renderer; rasters in use stay alive while a frame holds them, even once evicted.
//
// Rasters that the frame being made has used are not evicted to keep the budget: the frame holds them
// anyway, and a screen whose drawings outgrow the budget would otherwise rasterise them all again every
// frame. The cache may so exceed its budget by what one frame shows, until a later frame shows less.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/graphics.hpp"

namespace rt {

// A turned layer is made in the target's orientation, so that while it only moves it lands pixel for pixel.
// A drawing larger than a screen is cached a tile at a time, each under a key of its own.
enum class RasterKind : std::uint8_t { Svg, Text, Graphics, Layer, TurnedLayer, SvgTile };

// The pixels [x0, x1) of a row that are all fully opaque (none when x1 <= x0).
struct RowSpan {
  int x0 = 0, x1 = 0;
  bool empty() const { return x1 <= x0; }
};

// Pixels of a drawing at scale (sx, sy): pixel (i, j) covers the drawing's point
// ((x0 + i) / sx, (y0 + j) / sy).
struct Raster {
  Raster(int x0, int y0, int width, int height, double sx, double sy);
  ~Raster();
  Raster(const Raster&) = delete;
  Raster& operator=(const Raster&) = delete;

  cairo_surface_t* surface;
  int x0, y0, width, height;
  double sx, sy;
  std::uint64_t version = 0;  // of the drawing when rasterised
  std::uint64_t stamp = 0;    // changes whenever the pixels do
  static std::uint64_t nextStamp();
  GraphicsCursor cursor;  // for drawings that are painted further in place
  // A turned layer's rotation and scale (no translation): pixel (i, j) covers the point that this
  // matrix takes to (x0 + i, y0 + j).
  Matrix orientation;
  // A rectangle of fully opaque pixels [ox0, ox1) x [oy0, oy1) in the raster's own pixels (empty: none),
  // which composing may copy instead of blending.
  int ox0 = 0, oy0 = 0, ox1 = 0, oy1 = 0;
  // Per row, the longest run of fully opaque pixels (empty: not looked for), so that what lies beneath a
  // layer of a shape that is not a rectangle need not be painted where the layer hides it.
  std::vector<RowSpan> opaqueRows;
  std::size_t bytes() const;
  // Finds the opaque rectangle, when most of the raster is one.
  void findOpaqueArea();
  // Finds the opaque runs of the rows [fromRow, toRow).
  void findOpaqueRows(int fromRow, int toRow);
  bool hasOpaqueArea() const { return ox1 > ox0 && oy1 > oy0; }
  // Whether it holds the pixel rectangle [x0, x1) x [y0, y1).
  bool covers(int x0, int y0, int x1, int y1) const;
};
using RasterPtr = std::shared_ptr<Raster>;

struct SourceKey {
  RasterKind kind;
  std::uint64_t id;
  std::int32_t column = 0, row = 0;  // of a tile in its drawing's grid
  friend bool operator==(const SourceKey&, const SourceKey&) = default;
};

class RasterCache {
 public:
  // Scales are kept to this many steps per unit, so that the same size finds the same raster.
  static constexpr double scaleSteps = 4096;
  static double quantised(double scale);

  // Ends a frame: evicts down to the budget what it did not use, and starts the next one.
  void frameDone();
  // The raster of the source at exactly this scale, or null; marks it used by this frame.
  RasterPtr find(SourceKey source, double sx, double sy);
  // The raster of the source whose scale lies nearest (by ratio) to the given one, or null; marks it
  // used by this frame.
  RasterPtr nearest(SourceKey source, double sx, double sy);
  // Adds or replaces the source's raster at its scale, then evicts down to the budget what this frame
  // has not used.
  void put(SourceKey source, RasterPtr raster);
  // Drops the source's rasters of other versions of the drawing.
  void dropOtherVersions(SourceKey source, std::uint64_t version);
  // Drops all of the source's rasters.
  void drop(SourceKey source);

  // Sets the budget and evicts down to it what this frame has not used.
  void setBudget(std::size_t bytes);
  std::size_t budget() const { return budget_; }
  // Evicts least recently used rasters until at most `bytes` remain, used by this frame or not; with
  // `keepLastFrame`, never what the last frame or this one used.
  void shrinkTo(std::size_t bytes, bool keepLastFrame = false);
  std::size_t bytes() const { return bytes_; }
  std::size_t entries() const { return lru_.size(); }

 private:
  struct Key {
    SourceKey source;
    std::int64_t qx, qy;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct SourceHash {
    std::size_t operator()(const SourceKey& k) const;
  };
  struct Entry {
    Key key;
    RasterPtr raster;
    std::uint64_t frame = 0;  // the last that used it
  };
  static Key keyOf(SourceKey source, double sx, double sy);
  void use(std::list<Entry>::iterator it);
  void evictOverBudget();
  void erase(std::list<Entry>::iterator it);

  std::list<Entry> lru_;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  std::unordered_map<SourceKey, std::vector<Key>, SourceHash> bySource_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace rt
