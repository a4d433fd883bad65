#include "Platform/Memory/HeapTuning.h"

#include <cstdlib>
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The address sanitizer's allocator stands in for the C library's and ignores its tuning.
#if defined(__SANITIZE_ADDRESS__)
#define VORLENK_HEAP_IS_SANITIZERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORLENK_HEAP_IS_SANITIZERS 1
#endif
#endif

namespace vorlenk {
namespace {

// Only a large workspace keeps its blocks of a few megabytes in the heaps.
TEST(HeapTuning, OnlyALargeWorkspaceKeepsLargeBlocks) {
    struct Case {
        std::size_t liveTasks;
        bool keeps;
    };
    for (const Case& c : {Case{0, false}, Case{50000, false}, Case{HeapTuning::largeWorkspace - 1, false},
                          Case{HeapTuning::largeWorkspace, true}, Case{200000, true}}) {
        SCOPED_TRACE(c.liveTasks);
        EXPECT_EQ(HeapTuning::keepsLargeBlocksFor(c.liveTasks), c.keeps);
    }
}

#if defined(__GLIBC__)
// A block of a few megabytes comes from the heaps while they keep large blocks, and straight from the
// system (one more mapped block while it lives) once they no longer do.
TEST(HeapTuning, KeptLargeBlocksComeFromTheHeaps) {
#if defined(VORLENK_HEAP_IS_SANITIZERS)
    GTEST_SKIP() << "the sanitizer's allocator keeps no heaps of the C library";
#endif
    constexpr std::size_t size = 4 * 1024 * 1024;
    const auto mappedWith = [&](bool keep) {
        EXPECT_TRUE(HeapTuning::keepLargeBlocks(keep));
        const std::size_t before = mallinfo2().hblks;
        void* block = std::malloc(size);
        const std::size_t during = mallinfo2().hblks;
        std::free(block);
        return during - before;
    };
    EXPECT_EQ(mappedWith(true), 0U);
    EXPECT_EQ(mappedWith(false), 1U);
}
#endif

} // namespace
} // namespace vorlenk
