#include "runtime/memory.hpp"

#include <cstdlib>  // tells which C library this is
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rt {
namespace {

// Blocks from this size on are mapped apart: every raster but the smallest, while the many small blocks
// of parsed drawings and text stay in the heap.
constexpr int kMappedFromBytes = 128 * 1024;

}  // namespace

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
  // Setting the threshold also keeps the allocator from raising it later.
  mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace rt
