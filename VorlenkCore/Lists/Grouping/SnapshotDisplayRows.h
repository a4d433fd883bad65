#pragma once

#include "VorlenkCore/Lists/Grouping/GroupedSharedRows.h"

#include <functional>
#include <vector>

namespace vorlenk {

// The rows of ContextParents::sharedRows and the sections of GroupedSharedRows::sections for tasks that all
// are rows of one snapshot, which holds each task once: a subtask's parent is known by the address of its
// row, so a big page hashes few ids. Equal to the two over the same rows, with parents resolved among the
// snapshot's live tasks.
struct SnapshotDisplayRows {
    // A subtask's parent among the snapshot's rows: the address of its row, null when it has no row that
    // could be listed, and whether it is a live task.
    struct Parent {
        const TaskItem* address = nullptr;
        bool isLive = false;
    };
    using FindParent = std::function<Parent(const TaskRows::Row&)>;
    // The shared row of a live task, given by its address.
    using LiveRow = std::function<TaskRows::Row(const TaskItem*)>;

    static std::vector<SharedDisplayRow> rows(const TaskRows& tasks, const FindParent& findParent,
                                              const LiveRow& liveRow);
    static std::vector<GroupedSharedRows> sections(const GroupedTasks& grouped, const FindParent& findParent,
                                                   const LiveRow& liveRow);
};

} // namespace vorlenk
