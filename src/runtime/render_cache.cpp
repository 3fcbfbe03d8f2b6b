/*
 * Measures rasters and keeps them under a byte budget. The list holds the entries in order of use,
 * one index finds an entry by source and scale, and another lists the keys of each source; put and
 * erase change all three together with the byte count. Lookups move an entry to the front and mark
 * it with the current frame, which is what eviction relies on to spare rasters in use.
 */
#include "runtime/render_cache.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

Raster::Raster(int x0, int y0, int width, int height, double sx, double sy)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      x0(x0),
      y0(y0),
      width(width),
      height(height),
      sx(sx),
      sy(sy) {}
Raster::~Raster() {
  cairo_surface_destroy(surface);
}

std::uint64_t Raster::nextStamp() {
  static std::uint64_t last = 0;  // rasters are painted on the game's thread only
  // The first stamp is 1, so the default 0 never matches a painted raster.
  return ++last;
}

std::size_t Raster::bytes() const {
  return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * static_cast<std::size_t>(height);
}

void Raster::findOpaqueRows(int fromRow, int toRow) {
  // Rows outside the given range keep the spans they had, so a partly repainted raster needs only
  // its changed rows searched.
  opaqueRows.resize(static_cast<std::size_t>(height));
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  constexpr std::uint32_t kOpaque = 0xff000000;  // premultiplied: full alpha is the top byte alone
  for (int y = std::max(0, fromRow); y < std::min(height, toRow); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    RowSpan best;
    for (int x = 0; x < width;) {
      // Alpha is the top byte, so one comparison tests for full alpha whatever the colour.
      if (row[x] < kOpaque) {
        ++x;
        continue;
      }
      int start = x;
      while (x < width && row[x] >= kOpaque) ++x;
      // Strictly longer, so the leftmost of equal runs stays: runs [2, 5) and [8, 11) give [2, 5).
      if (x - start > best.x1 - best.x0) best = {start, x};
    }
    opaqueRows[static_cast<std::size_t>(y)] = best;
  }
}

bool Raster::covers(int ax, int ay, int bx, int by) const {
  return ax >= x0 && ay >= y0 && bx <= x0 + width && by <= y0 + height;
}

double RasterCache::quantised(double scale) {
  // A scale of 0.3333 becomes 1365 / 4096, about 0.33325.
  return std::round(scale * scaleSteps) / scaleSteps;
}

RasterCache::Key RasterCache::keyOf(SourceKey source, double sx, double sy) {
  // Whole steps make keys compare exactly, where nearly equal doubles would miss each other.
  return {source, std::llround(sx * scaleSteps), std::llround(sy * scaleSteps)};
}

std::size_t RasterCache::KeyHash::operator()(const Key& k) const {
  return SourceHash{}(k.source) ^
         (std::hash<std::int64_t>{}(k.qx) * 31 + std::hash<std::int64_t>{}(k.qy)) * 131;
}

std::size_t RasterCache::SourceHash::operator()(const SourceKey& k) const {
  // The unsigned cast keeps a negative row from spreading its sign over the column's bits.
  std::size_t place = std::hash<std::int64_t>{}((std::int64_t{k.column} << 32) ^ std::uint32_t(k.row));
  return (std::hash<std::uint64_t>{}(k.id) * 7 + static_cast<std::size_t>(k.kind)) ^ place * 1000003;
}

RasterPtr RasterCache::find(SourceKey source, double sx, double sy) {
  auto it = index_.find(keyOf(source, sx, sy));
  if (it == index_.end()) return nullptr;
  use(it->second);
  return it->second->raster;
}

void RasterCache::use(std::list<Entry>::iterator it) {
  // Splicing moves the node without invalidating iterators, so the index stays correct.
  lru_.splice(lru_.begin(), lru_, it);
  it->frame = frame_;
}

RasterPtr RasterCache::nearest(SourceKey source, double sx, double sy) {
  auto keys = bySource_.find(source);
  if (keys == bySource_.end()) return nullptr;
  std::optional<std::list<Entry>::iterator> best;
  double bestDistance = 0;
  for (const Key& key : keys->second) {
    auto it = index_.at(key);
    // Logarithms measure ratios: for a wanted scale of 1, rasters at 0.5 and 2 are equally far,
    // about 0.69 on each axis.
    double distance = std::abs(std::log(it->raster->sx / sx)) + std::abs(std::log(it->raster->sy / sy));
    if (!best || distance < bestDistance) best = it, bestDistance = distance;
  }
  // There is a best here because erase removes a source's key list once it is empty.
  use(*best);
  return (*best)->raster;
}

void RasterCache::put(SourceKey source, RasterPtr raster) {
  Key key = keyOf(source, raster->sx, raster->sy);
  // Erasing the old entry first keeps its bytes and its key from being counted twice.
  if (auto it = index_.find(key); it != index_.end()) erase(it->second);
  bytes_ += raster->bytes();
  lru_.push_front({key, std::move(raster), frame_});
  index_[key] = lru_.begin();
  bySource_[source].push_back(key);
  evictOverBudget();
}

void RasterCache::dropOtherVersions(SourceKey source, std::uint64_t version) {
  auto keys = bySource_.find(source);
  if (keys == bySource_.end()) return;
  // Collected first, since erase edits the very list being walked.
  std::vector<Key> drop;
  for (const Key& key : keys->second) {
    if (index_.at(key)->raster->version != version) drop.push_back(key);
  }
  for (const Key& key : drop) erase(index_.at(key));
}

void RasterCache::drop(SourceKey source) {
  while (true) {
    // Looked up afresh each time, because erasing the last key removes the source's list.
    auto keys = bySource_.find(source);
    if (keys == bySource_.end()) return;
    erase(index_.at(keys->second.front()));
  }
}

void RasterCache::setBudget(std::size_t bytes) {
  budget_ = bytes;
  evictOverBudget();
}

void RasterCache::frameDone() {
  // Evicts before the frame number advances; afterwards this frame's entries would no longer be
  // spared.
  evictOverBudget();
  ++frame_;
}

void RasterCache::evictOverBudget() {
  // Least recently used last: once the last was used by this frame, so were all the others.
  while (bytes_ > budget_ && !lru_.empty() && lru_.back().frame != frame_) erase(std::prev(lru_.end()));
}

void RasterCache::shrinkTo(std::size_t bytes, bool keepLastFrame) {
  // With the current frame at 10, entries last used in 9 or 10 are spared.
  auto spared = [&](const Entry& e) { return keepLastFrame && e.frame + 1 >= frame_; };
  while (bytes_ > bytes && !lru_.empty() && !spared(lru_.back())) erase(std::prev(lru_.end()));
}

void RasterCache::erase(std::list<Entry>::iterator it) {
  bytes_ -= it->raster->bytes();
  auto keys = bySource_.find(it->key.source);
  std::erase(keys->second, it->key);
  if (keys->second.empty()) bySource_.erase(keys);
  index_.erase(it->key);
  // The node goes last, since the steps above read its key and raster through the iterator.
  lru_.erase(it);
}

}  // namespace rt
