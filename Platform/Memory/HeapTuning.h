#pragma once

#include <cstddef>

namespace vorlenk {

// How the process's allocator hands memory back to the system. A workspace snapshot and a long page's
// lines are replaced whole on every change: left to its own judgement the allocator raises its limits
// after the first such block is freed and keeps the space of every later one, so a window that has
// settled holds tens of megabytes it no longer uses.
struct HeapTuning {
    // Blocks from this size on come straight from the system and go back to it when freed.
    static constexpr std::size_t largeBlock = 128 * 1024;
    // The free space a heap keeps at its top when blocks there are freed, in a process that hands it back
    // at rest: a change on a long page frees the copies of its rows and makes them again a few
    // milliseconds later, and space handed back and asked for again is paid in page faults on every change.
    static constexpr std::size_t keptAtTop = 16 * 1024 * 1024;
    // While a window works on a large workspace, only blocks from this size on (the allocator's greatest)
    // come straight from the system. The blocks a change replaces whole there (its snapshot's list of
    // tasks, a list's members, a long page's rows) are megabytes each: each one mapped afresh and unmapped
    // a few milliseconds later costs a page fault for every page of it on every change, some 2 ms of a
    // change on 200,000 tasks, where a freed block of the heap is reused. The heaps then keep as much
    // again as those blocks, about 8 MB at 50,000 tasks, where a change is quick either way: only from
    // largeWorkspace live tasks on are they kept.
    static constexpr std::size_t workingBlock = 32 * 1024 * 1024;
    static constexpr std::size_t largeWorkspace = 100000;
    // The allocator's heaps, the main thread's among them. Left to itself it gives each worker thread a
    // heap of its own (up to eight per core), and each keeps the free space of what its thread once held:
    // the threads that build the widget snapshot and the notification plan after every change would each
    // keep megabytes. A start allocates on ten threads at once (the window on the main thread, the
    // engine's view loader and the eight parts of the workspace read), which queue for each other's locks:
    // on four heaps a start on 50,000 tasks read its workspace about a fifth more slowly than on eight.
    // Twelve reached the first frame a few milliseconds sooner still, but each heap more keeps its own
    // scattered free space as the worker threads change: a process on twelve held about 2 MB more once
    // settled, and over a thousand changes grew about 0.6 MB more than on eight.
    static constexpr int heaps = 8;

    // Fixes the limit at largeBlock (and the heap's trimming at the same size) and the number of heaps for
    // the rest of the process; true when the allocator took it. Call once, at the start, before other
    // threads run.
    static bool apply();

    // From now on the heaps keep keptAtTop free at their tops; true when the allocator took it. Only for a
    // process that hands the space back whenever it rests (handBack).
    static bool keepWhileWorking();

    // Whether a window working on a workspace of `liveTasks` keeps blocks below workingBlock in the heaps.
    static bool keepsLargeBlocksFor(std::size_t liveTasks) { return liveTasks >= largeWorkspace; }
    // From now on blocks below workingBlock (`keep`), or below largeBlock, come from the heaps; true when
    // the allocator took it. Only for a process that hands the space back whenever it rests (handBack).
    static bool keepLargeBlocks(bool keep);

    // Hands every free page of the heaps back to the system, what they keep at their tops included; true
    // when there was any. For a process at rest.
    static bool handBack();
};

} // namespace vorlenk
