#pragma once
// A few threads that compose a large part of a frame together, each in a band of rows of its own, so a
// frame where most of the screen changes (a zoom, a scroll) costs a fraction of the time. The renderer
// owns one; the threads sleep while there is nothing to compose.

#include <cairo.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

// Draws into the rows [from, to) of an image surface through a surface of their own over those rows,
// placed at them, so that threads may draw bands of one surface side by side: `draw` gets a context and
// the surface it draws on.
void drawOnRows(cairo_surface_t* target, int from, int to,
                const std::function<void(cairo_t*, cairo_surface_t*)>& draw);

class BandWorkers {
 public:
  // `helpers` threads besides the calling one; with none, everything runs on the caller.
  explicit BandWorkers(int helpers);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  // The number of bands worth splitting a large area into: a few per thread, so that a thread whose
  // bands hold little takes over bands of the others.
  static constexpr int kBandsPerThread = 2;
  int bands() const { return kBandsPerThread * threads(); }
  // The threads that run jobs, the caller's included.
  int threads() const { return static_cast<int>(threads_.size()) + 1; }
  // Runs job(0) ... job(n - 1), the caller taking its share, and returns when all are done. Jobs must
  // touch disjoint memory.
  void run(int n, const std::function<void(int)>& job);

  // Helpers for this machine: one per further core, at most seven.
  static int helpersForThisMachine();

 private:
  void serve(const std::stop_token& stop);
  bool takeAndRun();

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  const std::function<void(int)>* job_ = nullptr;
  int jobs_ = 0, next_ = 0, finished_ = 0;
  std::uint64_t round_ = 0;
  std::vector<std::jthread> threads_;
};

}  // namespace rt
