#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vorlenk {

// Makes the rows of a read of many tasks, laid side by side in blocks that hold them together: a list of
// fifty thousand such rows copied or let go after every commit counts on a few hundred holds, not on one
// per row scattered over the heap. A block lives until the last of its rows goes, so the older version of
// a task changed later stays in it until then. Rows made here may be handed to other threads once the
// maker is done; not thread-safe itself.
class TaskRowBlocks {
public:
    // The first block takes this many rows, and each next one twice as many up to the largest, so a read
    // of three tasks holds room for no more than a few.
    static constexpr std::size_t firstBlockRows = 16;
    static constexpr std::size_t largestBlockRows = 256;

    TaskRows::Row make(TaskItem task);

private:
    // Never grown past the room it was given, so the rows in it keep their addresses.
    std::shared_ptr<std::vector<TaskItem>> block_;
};

} // namespace vorlenk
