#pragma once

#include <cstddef>

namespace vorlenk {

// How the process's allocator hands memory back to the system. A workspace snapshot and a long page's
// lines are replaced whole on every change, and a list's rows are thousands of small blocks made and
// freed together. Where the build links mimalloc it serves every allocation of the process, in far
// fewer steps than the C library's allocator for blocks that small, and keeps an emptied page a short
// while for the blocks that follow before handing it back. The C library's allocator, left to its own
// judgement, raises its limits after the first large block is freed and keeps the space of every
// later one.
struct HeapTuning {
    // With the C library's allocator, blocks from this size on come straight from the system and go
    // back to it when freed.
    static constexpr std::size_t largeBlock = 128 * 1024;

    // With the C library's allocator, fixes the limit at largeBlock and the heap's trimming at the same
    // size for the rest of the process; true when the allocator took it, or when mimalloc serves the
    // process (its own settings stand). Call once, at the start, before other threads run.
    static bool apply();

    // Whether mimalloc serves the process's allocations.
    static bool mimallocServes();
};

} // namespace vorlenk
