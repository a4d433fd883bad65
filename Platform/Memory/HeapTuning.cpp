#include "Platform/Memory/HeapTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vorlenk {

bool HeapTuning::apply() {
#if defined(__GLIBC__)
    // Setting either limit also turns off the allocator's raising of both as blocks are freed.
    return mallopt(M_MMAP_THRESHOLD, int(largeBlock)) == 1 &&
           mallopt(M_TRIM_THRESHOLD, int(largeBlock)) == 1 && mallopt(M_ARENA_MAX, heaps) == 1;
#else
    return false;
#endif
}

bool HeapTuning::keepWhileWorking() {
#if defined(__GLIBC__)
    return mallopt(M_TOP_PAD, int(keptAtTop)) == 1;
#else
    return false;
#endif
}

bool HeapTuning::keepLargeBlocks(bool keep) {
#if defined(__GLIBC__)
    return mallopt(M_MMAP_THRESHOLD, int(keep ? workingBlock : largeBlock)) == 1;
#else
    (void)keep;
    return false;
#endif
}

bool HeapTuning::handBack() {
#if defined(__GLIBC__)
    return malloc_trim(0) == 1;
#else
    return false;
#endif
}

} // namespace vorlenk
