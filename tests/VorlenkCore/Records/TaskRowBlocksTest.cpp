#include "VorlenkCore/Records/TaskRowBlocks.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace vorlenk;

namespace {

TaskItem item(int i) {
    TaskItem t;
    t.id = ID<TaskItem>(QStringLiteral("task-%1").arg(i));
    t.title = QStringLiteral("Task number %1 with a title long enough to live on the heap").arg(i);
    return t;
}

} // namespace

// Rows made one after another across several blocks keep their addresses and their tasks while the later
// ones are made, and each outlives the maker and every other row of its block.
TEST(TaskRowBlocksTest, RowsKeepTheirPlaceAndOutliveTheirMaker) {
    constexpr int count = int(TaskRowBlocks::firstBlockRows + 2 * TaskRowBlocks::largestBlockRows + 3);
    std::vector<TaskRows::Row> rows;
    std::vector<const TaskItem*> addresses;
    {
        std::optional<TaskRowBlocks> blocks(std::in_place);
        for (int i = 0; i < count; ++i) {
            rows.push_back(blocks->make(item(i)));
            addresses.push_back(rows.back().get());
        }
        blocks.reset();
    }
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(rows[size_t(i)].get(), addresses[size_t(i)]);
        EXPECT_EQ(*rows[size_t(i)], item(i)) << i;
    }
    // One row of a block held alone keeps its task readable after the rest went.
    const TaskRows::Row kept = rows[TaskRowBlocks::firstBlockRows + 5];
    rows.clear();
    EXPECT_EQ(*kept, item(int(TaskRowBlocks::firstBlockRows) + 5));
}

// Rows of one block share one hold, and a block takes no more rows than its room, the largest at most.
TEST(TaskRowBlocksTest, ABlockHoldsItsRowsTogetherUpToItsRoom) {
    TaskRowBlocks blocks;
    std::vector<TaskRows::Row> rows;
    for (int i = 0; i < int(TaskRowBlocks::firstBlockRows + 1); ++i)
        rows.push_back(blocks.make(item(i)));
    const TaskRows::Row& first = rows.front();
    for (std::size_t i = 1; i < TaskRowBlocks::firstBlockRows; ++i)
        EXPECT_FALSE(first.owner_before(rows[i]) || rows[i].owner_before(first)) << i;
    const TaskRows::Row& next = rows.back();
    EXPECT_TRUE(first.owner_before(next) || next.owner_before(first));
    EXPECT_EQ(first.use_count(), long(TaskRowBlocks::firstBlockRows));
}
