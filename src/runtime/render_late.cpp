#include "runtime/render_late.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "runtime/render_bands.hpp"
#include "runtime/render_pixels.hpp"
#include "runtime/render_tiles.hpp"

namespace rt {
namespace {

// Paints the rows [from, to) of the raster in the drawing's own units, beside other threads painting
// its other rows.
void paintRows(Raster& r, int from, int to, const std::function<void(cairo_t*)>& paint) {
  drawOnRows(r.surface, from, to, [&](cairo_t* cr, cairo_surface_t* /*rows*/) {
    cairo_translate(cr, -r.x0, -r.y0);
    cairo_scale(cr, r.sx, r.sy);
    paint(cr);
  });
}

// The jobs of one frame and who has taken which; each worker runs work() until none is left.
class SideBySide {
 public:
  explicit SideBySide(std::vector<LatePaint>& late) {
    std::unordered_map<std::uint64_t, double> pixels;  // of each drawing
    for (LatePaint& p : late) {
      if (p.painted) continue;
      jobs_.push_back(&p);
      pixels[p.drawing] +=
          double(p.raster->width) * (p.rows ? p.rows->second - p.rows->first : p.raster->height);
      ++unclaimed_[p.drawing];
      if (p.rows) ++bandsLeft_[p.raster.get()];
    }
    std::stable_sort(jobs_.begin(), jobs_.end(), [&](const LatePaint* a, const LatePaint* b) {
      double pa = pixels[a->drawing], pb = pixels[b->drawing];
      return pa != pb ? pa > pb : a->drawing < b->drawing;
    });
    claimed_.assign(jobs_.size(), false);
  }

  std::size_t jobs() const { return jobs_.size(); }

  void work() {
    std::unique_lock lock(mutex_);
    while (first_ < jobs_.size()) {
      cairo_surface_t* recording = nullptr;
      if (std::optional<std::size_t> job = claim(recording)) {
        lock.unlock();
        paint(*jobs_[*job], recording);
        lock.lock();
      } else if (TileRecording* making = recordingToMake()) {
        lock.unlock();
        making->make();
        lock.lock();
      } else {
        changed_.wait(lock);
        continue;
      }
      changed_.notify_all();
    }
  }

 private:
  // The first job that can go on now, taken, with the recording it replays (when it replays one).
  std::optional<std::size_t> claim(cairo_surface_t*& recording) {
    for (std::size_t i = first_; i < jobs_.size(); ++i) {
      LatePaint& p = *jobs_[i];
      if (claimed_[i]) continue;
      if (p.recording) {
        recording = p.recording->tryTake();
        if (!recording) continue;
      } else {
        if (drawingBusy_[p.drawing]) continue;
        drawingBusy_[p.drawing] = true;
      }
      claimed_[i] = true;
      while (first_ < jobs_.size() && claimed_[first_]) ++first_;
      --unclaimed_[p.drawing];
      return i;
    }
    return std::nullopt;
  }

  // A recording worth making of a drawing whose rasters wait for one, counted as being made: those of
  // drawings that have none yet first.
  TileRecording* recordingToMake() {
    for (bool onlyFirst : {true, false}) {
      for (std::size_t i = first_; i < jobs_.size(); ++i) {
        LatePaint& p = *jobs_[i];
        if (!claimed_[i] && p.recording && p.recording->startMaking(unclaimed_[p.drawing], onlyFirst))
          return p.recording.get();
      }
    }
    return nullptr;
  }

  void paint(LatePaint& p, cairo_surface_t* recording) {
    bool whole = true;  // all of the raster is painted now
    if (p.rows) {
      paintRows(*p.raster, p.rows->first, p.rows->second,
                [&](cairo_t* cr) { p.recording->replay(cr, recording); });
      p.recording->giveBack(recording);
      std::lock_guard lock(mutex_);
      whole = --bandsLeft_[p.raster.get()] == 0;
    } else if (p.recording) {
      paintPixels(*p.raster, [&](cairo_t* cr) { p.recording->replay(cr, recording); });
      p.recording->giveBack(recording);
    } else {
      paintPixels(*p.raster, p.paint);
    }
    if (whole) cairo_surface_mark_dirty(p.raster->surface);
    if (whole && p.completes) p.raster->findOpaqueArea();
    p.painted = true;
    if (!p.recording) {
      std::lock_guard lock(mutex_);
      drawingBusy_[p.drawing] = false;
    }
  }

  std::vector<LatePaint*> jobs_;
  std::mutex mutex_;
  std::condition_variable changed_;  // a job was done or a recording made
  std::vector<bool> claimed_;
  std::size_t first_ = 0;                                // the first job not claimed
  std::unordered_map<std::uint64_t, int> unclaimed_;     // jobs of each drawing not claimed yet
  std::unordered_map<std::uint64_t, bool> drawingBusy_;  // drawings painted by their own paint now
  std::unordered_map<const Raster*, int> bandsLeft_;     // of each raster painted in bands
};

}  // namespace

void paintSideBySide(BandWorkers& workers, std::vector<LatePaint>& late) {
  SideBySide side(late);
  if (side.jobs() == 0) return;
  workers.run(std::min(workers.threads(), static_cast<int>(side.jobs())), [&](int) { side.work(); });
}

void noteOpaqueAreas(Steps& steps, const std::vector<LatePaint>& late) {
  if (late.empty()) return;
  for (DrawStep& step : steps) {
    if (step.group) {
      noteOpaqueAreas(step.group->content, late);
      if (step.group->mask) noteOpaqueAreas(*step.group->mask, late);
      continue;
    }
    // As emit() has it: a raster landing pixel for pixel, unflipped, copies its opaque pixels.
    const Matrix& m = step.toDevice;
    if (m.a != 1 || m.d != 1 || m.b != 0 || m.c != 0) continue;
    for (const LatePaint& p : late) {
      const Raster& r = *p.raster;
      if (step.keep.get() != &r || !r.hasOpaqueArea()) continue;
      step.opaque = Rect{r.ox0 + m.tx, r.oy0 + m.ty, double(r.ox1 - r.ox0), double(r.oy1 - r.oy0)};
    }
  }
}

}  // namespace rt
