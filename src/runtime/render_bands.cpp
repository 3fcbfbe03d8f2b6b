/*
 * Shares numbered jobs between the calling thread and sleeping helpers, and lets each job draw on
 * its own rows of one image. A run publishes the job under the mutex and raises the round, which
 * wakes the helpers; everyone then takes indices until none is left, and the caller waits for the
 * last to finish.
 */
#include "runtime/render_bands.hpp"

#include <algorithm>
#include <cstddef>

namespace rt {

void drawOnRows(cairo_surface_t* target, int from, int to,
                const std::function<void(cairo_t*, cairo_surface_t*)>& draw) {
  int stride = cairo_image_surface_get_stride(target);
  cairo_surface_t* rows = cairo_image_surface_create_for_data(
      cairo_image_surface_get_data(target) + static_cast<std::ptrdiff_t>(from) * stride,
      cairo_image_surface_get_format(target), cairo_image_surface_get_width(target), to - from, stride);
  // Callers keep the target's coordinates: with from 100, y 100 lands on the band's row 0.
  cairo_surface_set_device_offset(rows, 0, -from);
  cairo_t* cr = cairo_create(rows);
  draw(cr, rows);
  cairo_destroy(cr);
  cairo_surface_finish(rows);
  cairo_surface_destroy(rows);
}

BandWorkers::BandWorkers(int helpers) {
  for (int i = 0; i < helpers; ++i) {
    threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
  }
}

BandWorkers::~BandWorkers() {
  for (std::jthread& t : threads_) t.request_stop();
  wake_.notify_all();
  threads_.clear();  // joins
}

int BandWorkers::helpersForThisMachine() {
  constexpr int kMostHelpers = 7;
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  // An unknown core count is reported as 0, and the clamp turns the resulting -1 into no helpers.
  return std::clamp(cores - 1, 0, kMostHelpers);
}

void BandWorkers::run(int n, const std::function<void(int)>& job) {
  if (threads_.empty() || n <= 1) {
    for (int i = 0; i < n; ++i) job(i);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    job_ = &job;
    jobs_ = n;
    next_ = finished_ = 0;
    ++round_;
  }
  wake_.notify_all();
  while (takeAndRun()) {
  }
  std::unique_lock lock(mutex_);
  // Having no index left to take is not enough: helpers may still be running jobs through the
  // caller's function, which must outlive them.
  done_.wait(lock, [this] { return finished_ == jobs_; });
  // A helper that wakes late finds no job and goes back to sleep.
  job_ = nullptr;
}

// Takes the next job of the round and runs it; false when none is left.
bool BandWorkers::takeAndRun() {
  const std::function<void(int)>* job = nullptr;
  int index = 0;
  {
    std::lock_guard lock(mutex_);
    if (!job_ || next_ >= jobs_) return false;
    job = job_;
    index = next_++;
  }
  (*job)(index);
  bool last = false;
  {
    std::lock_guard lock(mutex_);
    last = ++finished_ == jobs_;
  }
  if (last) done_.notify_all();
  return true;
}

void BandWorkers::serve(const std::stop_token& stop) {
  std::uint64_t seen = 0;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      // Comparing rounds means a helper that was busy during the notification still notices the
      // new round.
      if (!wake_.wait(lock, stop, [&] { return round_ != seen; })) return;
      seen = round_;
    }
    while (takeAndRun()) {
    }
  }
}

}  // namespace rt
