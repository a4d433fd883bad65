#include "Platform/Memory/ResidentMemory.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace vorlenk {
namespace {

// The process's own reading: some megabytes at once, and a block filled afterwards adds about its size
// (the allocator may hand back or reuse a little meanwhile, so at least half of it).
TEST(ResidentMemory, CountsTheProcessAndGrowsWithAFilledBlock) {
    const std::optional<std::size_t> before = ResidentMemory::bytes();
    ASSERT_TRUE(before.has_value());
    EXPECT_GT(*before, std::size_t(1024 * 1024));

    constexpr std::size_t size = 64 * 1024 * 1024;
    const std::vector<char> block(size, 'x');
    const std::optional<std::size_t> after = ResidentMemory::bytes();
    ASSERT_TRUE(after.has_value());
    EXPECT_GE(*after, *before + size / 2);
    EXPECT_EQ(block.back(), 'x');
}

} // namespace
} // namespace vorlenk
