/*
 * Packs task rows into growing blocks, starting a new one when the current is full.
 */
#include "VorlenkCore/Records/TaskRowBlocks.h"

#include <algorithm>

namespace vorlenk {

TaskRows::Row TaskRowBlocks::make(TaskItem task) {
    if (!block_ || block_->size() == block_->capacity()) {
        const std::size_t rows = block_ ? std::min(block_->capacity() * 2, largestBlockRows) : firstBlockRows;
        block_ = std::make_shared<std::vector<TaskItem>>();
        block_->reserve(rows);
    }
    block_->push_back(std::move(task));
    // Points at one task but shares ownership of its whole block.
    return {block_, &block_->back()};
}

} // namespace vorlenk
