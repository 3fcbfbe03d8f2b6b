#include "runtime/render_tiles.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "runtime/render_pixels.hpp"
#include "runtime/renderer_state.hpp"

namespace rt {
namespace {

// Tiles are squares of this many raster pixels on a grid from the drawing's top left pixel: large enough
// that replaying the drawing's recording for each tile costs little beside painting it, small enough
// that the tiles holding a screen's part of a drawing hold not much more than the screen.
constexpr int kTilePixels = 512;
// A drawing that moves has the tiles that it will show within this many frames, at its pace, made ahead
// while the frame's raster budget lasts, so that a pan seldom waits for a tile.
constexpr double kLeadFrames = 8;

// A tile first made where the drawing rests holds only what is seen of it and this many pixels more:
// the tiles along a screen's edges would otherwise paint nearly as much again that no one sees. A tile
// found too small later is made whole.
constexpr int kFirstTileMargin = 32;

// A recording unused for this long is let go of.
constexpr double kRecordingKeptMs = 2000;

cairo_surface_t* record(const std::function<void(cairo_t*)>& paint, double sx, double sy) {
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(recording);
  cairo_scale(cr, sx, sy);
  paint(cr);
  cairo_destroy(cr);
  return recording;
}

// The drawing as its tiles at this scale paint it: from a recording of it.
Drawable replaying(FrameContext& f, const Drawable& d, double sx, double sy) {
  if (!f.recordings) return d;
  Drawable tile = d;
  tile.recording = f.recordings->of(d.source, d.version, sx, sy, f.nowMs, d.paint);
  tile.paint = [recording = tile.recording](cairo_t* cr) { recording->paint(cr); };
  return tile;
}

// A drawing's tiles at one scale.
struct Grid {
  Grid(FrameContext& f, const Drawable& d, double sx, double sy)
      : d(replaying(f, d, sx, sy)), sx(sx), sy(sy), whole(pixelsOf(d.bounds, sx, sy, kEdgePixels)) {}
  Drawable d;  // painting a tile
  double sx, sy;
  Pixels whole;  // all of the drawing's pixels at this scale

  SourceKey key(int column, int row) const { return {RasterKind::SvgTile, d.source.id, column, row}; }
  Pixels pixels(int column, int row) const {
    int x0 = whole.x0 + column * kTilePixels, y0 = whole.y0 + row * kTilePixels;
    return Pixels{x0, y0, x0 + kTilePixels, y0 + kTilePixels}.meet(whole);
  }
  // The column and row of the tile that holds a pixel of the drawing.
  int column(int x) const { return (x - whole.x0) / kTilePixels; }
  int row(int y) const { return (y - whole.y0) / kTilePixels; }
};

struct Tile {
  int column = 0, row = 0;
  RasterPtr raster;  // null while it is missing
  Pixels part;       // what it is to hold: all of it, or what is seen of it with a margin
};

// The tiles of the grid that hold any of the pixels, with those that the cache has (marked used). A
// missing tile is to hold what is seen of it (with `partly`), else all of it; one cached that holds
// less than what is seen now is made again whole.
std::vector<Tile> tilesOver(FrameContext& f, const Grid& g, const Pixels& p, bool partly = false) {
  std::vector<Tile> tiles;
  Pixels in = p.meet(g.whole);
  if (in.empty()) return tiles;
  for (int row = g.row(in.y0); row <= g.row(in.y1 - 1); ++row) {
    for (int column = g.column(in.x0); column <= g.column(in.x1 - 1); ++column) {
      Pixels all = g.pixels(column, row), seen = all.meet(in);
      RasterPtr r = f.cache.find(g.key(column, row), g.sx, g.sy);
      bool fallsShort = r && !r->covers(seen.x0, seen.y0, seen.x1, seen.y1);
      if (r && (r->version != g.d.version || fallsShort)) r = nullptr;
      Pixels part = partly && !fallsShort ? all.meet(in.grown(kFirstTileMargin, kFirstTileMargin)) : all;
      tiles.push_back({column, row, std::move(r), part});
    }
  }
  return tiles;
}

double missingArea(const std::vector<Tile>& tiles) {
  double area = 0;
  for (const Tile& t : tiles) {
    if (!t.raster) area += t.part.area();
  }
  return area;
}

// Rasterises the tile and caches it, out of the frame's raster budget; false when no surface can be made.
bool make(FrameContext& f, const Grid& g, const DisplayObject& owner, Tile& t) {
  const Pixels& at = t.part;
  t.raster = rasterise(f, g.d, owner, g.sx, g.sy, at);
  if (!t.raster) return false;
  f.rasterBudget -= at.area();
  f.cache.put(g.key(t.column, t.row), t.raster);
  return true;
}

// Makes the missing tiles; false when one could not be made.
bool makeMissing(FrameContext& f, const Grid& g, const DisplayObject& owner, std::vector<Tile>& tiles) {
  return std::all_of(tiles.begin(), tiles.end(), [&](Tile& t) { return t.raster || make(f, g, owner, t); });
}

// Makes missing tiles while the frame's raster budget lasts; whether all of them are there.
bool makeWithinBudget(FrameContext& f, const Grid& g, const DisplayObject& owner, std::vector<Tile>& tiles) {
  return std::all_of(tiles.begin(), tiles.end(),
                     [&](Tile& t) { return t.raster || (f.rasterBudget > 0 && make(f, g, owner, t)); });
}

// Makes ahead the tiles that a drawing moving on the target at the pace of the last frame shows next,
// while the frame's raster budget lasts. Notes where the drawing is now.
void makeAhead(FrameContext& f, const Grid& g, DisplayObject& owner, const Matrix& m, const Pixels& seen) {
  RenderState& st = owner.renderState(true);
  std::optional<Point> before = st.tiledPlace;
  st.tiledPlace = Point{m.tx, m.ty};
  bool sameSize = st.tiledScaleX == g.sx && st.tiledScaleY == g.sy;
  if (!before || !sameSize || f.exact || f.rasterBudget <= 0) return;
  // What is seen of the drawing moves the other way to the drawing, in its raster pixels.
  Matrix back = m.inverted();
  double dx = st.tiledPlace->x - before->x, dy = st.tiledPlace->y - before->y;
  auto lead = [](double pixels) {
    return static_cast<int>(std::clamp(-pixels * kLeadFrames, double(-kTilePixels), double(kTilePixels)));
  };
  int ax = lead((back.a * dx + back.c * dy) * g.sx), ay = lead((back.b * dx + back.d * dy) * g.sy);
  if (ax == 0 && ay == 0) return;
  std::vector<Tile> ahead = tilesOver(f, g, Pixels{seen.x0 + ax, seen.y0 + ay, seen.x1 + ax, seen.y1 + ay});
  makeWithinBudget(f, g, owner, ahead);
}

}  // namespace

TileRecording::TileRecording(std::function<void(cairo_t*)> paint, double sx, double sy)
    : paint_(std::move(paint)), sx_(sx), sy_(sy) {}

TileRecording::~TileRecording() {
  for (cairo_surface_t* surface : free_) cairo_surface_destroy(surface);
}

cairo_surface_t* TileRecording::tryTake() {
  std::lock_guard lock(mutex_);
  if (free_.empty()) return nullptr;
  cairo_surface_t* recording = free_.back();
  free_.pop_back();
  return recording;
}

bool TileRecording::startMaking(int tilesLeft, bool onlyFirst) {
  std::lock_guard lock(mutex_);
  // Walks of one drawing wait for each other: another is begun once the last one is done, while more
  // tiles wait than there are recordings.
  bool begins = made_ == 0 || (!onlyFirst && walking_ == 0 && tilesLeft > made_);
  if (begins) countMaking();
  return begins;
}

void TileRecording::make() {
  cairo_surface_t* recording = record(paint_, sx_, sy_);  // the drawing serialises its own walks
  std::lock_guard lock(mutex_);
  free_.push_back(recording);
  --walking_;
}

void TileRecording::replay(cairo_t* cr, cairo_surface_t* recording) {
  // The context is set to the drawing's units; the recording holds the scale already, and only the
  // tile's place is left to apply, in whole pixels.
  cairo_matrix_t units;
  cairo_get_matrix(cr, &units);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, recording, units.x0, units.y0);
  cairo_paint(cr);
}

void TileRecording::giveBack(cairo_surface_t* recording) {
  std::lock_guard lock(mutex_);
  free_.push_back(recording);
}

void TileRecording::paint(cairo_t* cr) {
  cairo_surface_t* recording = tryTake();
  if (!recording) {
    {
      std::lock_guard lock(mutex_);
      countMaking();
    }
    make();
    recording = tryTake();
  }
  replay(cr, recording);
  giveBack(recording);
}

std::size_t TileRecordings::KeyHash::operator()(const Key& k) const {
  return std::hash<std::uint64_t>{}(k.id) ^
         (std::hash<std::int64_t>{}(k.qx) * 31 + std::hash<std::int64_t>{}(k.qy)) * 131;
}

std::shared_ptr<TileRecording> TileRecordings::of(SourceKey drawing, std::uint64_t version, double sx,
                                                  double sy, double nowMs,
                                                  const std::function<void(cairo_t*)>& paint) {
  Held& held = held_[{drawing.id, std::llround(sx * RasterCache::scaleSteps),
                      std::llround(sy * RasterCache::scaleSteps)}];
  if (!held.recording || held.version != version)
    held = {version, nowMs, std::make_shared<TileRecording>(paint, sx, sy)};
  held.recording->setPaint(paint);
  held.usedAtMs = nowMs;
  return held.recording;
}

void TileRecordings::frameDone(double nowMs) {
  std::erase_if(held_, [&](const auto& entry) { return nowMs - entry.second.usedAtMs > kRecordingKeptMs; });
}

bool showsInTiles(const FrameContext& f, const Drawable& d, const Matrix& m, double sx, double sy) {
  if (d.source.kind != RasterKind::Svg || !m.axisAligned()) return false;
  return pixelsOf(d.bounds, sx, sy, kEdgePixels).area() > f.tiledPixels;
}

void drawTiled(FrameContext& f, const Drawable& d, DisplayObject& owner, const Matrix& m, double alpha,
               const Rect& seenLocal, double sx, double sy) {
  Grid g(f, d, sx, sy);
  Pixels seen = g.whole.meet(pixelsOf(seenLocal, sx, sy, kEdgePixels));
  if (seen.empty()) return;
  bool rests = sizeRests(f, owner, sx, sy);
  // A drawing at rest where it showed before has its missing tiles made only where it is seen.
  RenderState& st = owner.renderState(true);
  bool stays =
      st.tiledPlace && *st.tiledPlace == Point{m.tx, m.ty} && st.tiledScaleX == sx && st.tiledScaleY == sy;
  std::vector<Tile> tiles = tilesOver(f, g, seen, stays || !st.tiledPlace);
  if (double missing = missingArea(tiles); missing > 0) {
    // As a drawing rasterised whole: a size that changes shows a raster of a near size, and so does one
    // that came to rest once the frame has spent its budget; a large part coming to rest is made over
    // several frames meanwhile.
    bool waits = !rests || f.rasterBudget <= 0 || (f.pending && missing > f.rasterBudget);
    bool made = waits && rests && f.pending && makeWithinBudget(f, g, owner, tiles);
    if (waits && !made && drawStandIn(f, d, owner, m, alpha, seenLocal, sx, sy)) return;
    if (!made && f.deferNew && f.rasterBudget <= 0) {
      f.settling = true;
      return;
    }
    if (!makeMissing(f, g, owner, tiles)) return;
  }
  makeAhead(f, g, owner, m, seen);
  for (const Tile& t : tiles) {
    if (f.uses) f.uses->push_back({g.key(t.column, t.row), sx, sy});
    emitRaster(f, t.raster, m, alpha, true);
  }
  st.tiledScaleX = sx, st.tiledScaleY = sy;
}

bool drawTileStandIn(FrameContext& f, const Drawable& d, DisplayObject& owner, const Matrix& m, double alpha,
                     const Rect& seenLocal, double sx, double sy) {
  RenderState& st = owner.renderState(true);
  if (st.tiledScaleX == 0 || (st.tiledScaleX == sx && st.tiledScaleY == sy)) return false;
  if (!nearScale(sx, sy, st.tiledScaleX, st.tiledScaleY)) return false;
  Grid g(f, d, st.tiledScaleX, st.tiledScaleY);
  std::vector<Tile> tiles = tilesOver(f, g, pixelsOf(seenLocal, g.sx, g.sy, kEdgePixels));
  if (tiles.empty() || !makeMissing(f, g, owner, tiles)) return false;
  f.settling = true;
  ++f.stats.scaled;
  // Scaled without filtering, as every stand-in is: each device pixel shows the one raster pixel under
  // its centre, which lies in exactly one tile, so tiles meet without a seam.
  for (const Tile& t : tiles) emitRaster(f, t.raster, m, alpha, false);
  return true;
}

}  // namespace rt
