#include "engine/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace engine {

void prepareHeapForPictures() {
    constexpr int hugePage = 2 << 20, reserve = 96 * hugePage;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * reserve);
    // Only addresses are reserved. They stay in the heap, and the advice with them.
    if (void* block = std::aligned_alloc(hugePage, reserve)) {
        madvise(block, reserve, MADV_HUGEPAGE);
        std::free(block);
    }
}

} // namespace engine
