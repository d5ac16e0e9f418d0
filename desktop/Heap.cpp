#include "Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace desktop {
namespace {

constexpr int kLargePageBytes = 2 << 20;
// More than the book ever needs. Only what is touched takes up memory.
constexpr int kHeapBytes = 128 << 20;

}  // namespace

void prepareHeap() {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapBytes);
    // The advice stays with the addresses, which later allocations share out.
    void* stretch = std::aligned_alloc(kLargePageBytes, kHeapBytes);
    if (stretch) madvise(stretch, kHeapBytes, MADV_HUGEPAGE);
    std::free(stretch);
}

}  // namespace desktop
