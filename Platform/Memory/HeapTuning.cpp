#include "Platform/Memory/HeapTuning.h"

#include <cstdlib>

#if defined(VORLENK_MIMALLOC)
#include <mimalloc.h>
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vorlenk {

bool HeapTuning::apply() {
#if defined(VORLENK_MIMALLOC)
    // Its own delay stands: an emptied page handed back at once is faulted in again by the next blocks,
    // and a list's first frame took ~15 % longer that way.
    return mimallocServes();
#elif defined(__GLIBC__)
    // Setting either limit also turns off the allocator's raising of both as blocks are freed.
    return mallopt(M_MMAP_THRESHOLD, int(largeBlock)) == 1 && mallopt(M_TRIM_THRESHOLD, int(largeBlock)) == 1;
#else
    return false;
#endif
}

bool HeapTuning::mimallocServes() {
#if defined(VORLENK_MIMALLOC)
    // The library takes malloc over only when it is looked up before the C library's.
    void* block = std::calloc(1, 16);
    const bool served = mi_is_in_heap_region(block);
    std::free(block);
    return served;
#else
    return false;
#endif
}

} // namespace vorlenk
