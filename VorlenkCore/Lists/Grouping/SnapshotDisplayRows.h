#pragma once

#include "VorlenkCore/Lists/Grouping/ContextParents.h"
#include "VorlenkCore/Lists/Grouping/GroupedSharedRows.h"

#include <functional>
#include <vector>

namespace vorlenk {

// The rows of ContextParents::sharedRows and the sections of GroupedSharedRows::sections for tasks that all
// are rows of one snapshot, which holds each task once: a subtask's listed parent is found by the address
// of its row, so a big page hashes no ids but those of the parents it resolves. Equal to the two over the
// same rows.
struct SnapshotDisplayRows {
    // The address of the row of a subtask's parent in the snapshot; null when the parent has no row that
    // could be listed.
    using ParentAddress = std::function<const TaskItem*(const TaskRows::Row&)>;

    static std::vector<SharedDisplayRow> rows(const TaskRows& tasks,
                                              const ContextParents::ResolveRow& resolve,
                                              const ParentAddress& parentAddress);
    static std::vector<GroupedSharedRows> sections(const GroupedTasks& grouped,
                                                   const ContextParents::ResolveRow& resolve,
                                                   const ParentAddress& parentAddress);
};

} // namespace vorlenk
